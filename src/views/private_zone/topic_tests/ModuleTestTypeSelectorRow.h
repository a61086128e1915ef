#pragma once

#include <QWidget>

#include <memory>

class DensityImage;
class ModuleTestType;
class QLabel;
class VerticalStackedBarChart;

// Renders one kind of test of the test-type list: its name, how many questions it offers, and
// four small bars that show which questions it draws on (unseen, answered with help, answered
// incorrectly, answered correctly): filled when it includes them, empty when not.
class ModuleTestTypeSelectorRow : public QWidget
{
    Q_OBJECT
public:
    explicit ModuleTestTypeSelectorRow(const DensityImage &iconRightArrow, QWidget *parent = nullptr);

    std::shared_ptr<ModuleTestType> data() const { return m_data; }
    void setData(const std::shared_ptr<ModuleTestType> &value);

    QLabel *lblText;
    QLabel *lblNumberOfQuestions;
    QWidget *grpIncludes;
    VerticalStackedBarChart *bcIncludesUnseen;
    VerticalStackedBarChart *bcIncludesUsedHelp;
    VerticalStackedBarChart *bcIncludesIncorrect;
    VerticalStackedBarChart *bcIncludesCorrect;
    QLabel *imgItemRight;

    // One of the small bars, as the row and the screen's legend draw it.
    static VerticalStackedBarChart *makeIncludesChart(const QString &objectName);
    static void showIncludes(VerticalStackedBarChart *chart, bool included, quint32 color);

private:
    void redraw();

    std::shared_ptr<ModuleTestType> m_data;
};
