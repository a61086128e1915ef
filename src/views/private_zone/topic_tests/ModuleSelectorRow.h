#pragma once

#include <QWidget>

#include <memory>

class DensityImage;
class Module;
class QLabel;
class VerticalStackedBarChart;

// Renders one row of the module list: "All modules" (with what it includes) or one module,
// each with the learner's counts and bar.
class ModuleSelectorRow : public QWidget
{
    Q_OBJECT
public:
    explicit ModuleSelectorRow(const DensityImage &iconRightArrow, QWidget *parent = nullptr);

    static inline const QString ALL_MODULES_INCLUDES_STATEMENT =
        QStringLiteral("Includes the questions of every module in this topic.");

    std::shared_ptr<Module> data() const { return m_data; }
    void setData(const std::shared_ptr<Module> &value);

    VerticalStackedBarChart *bcModuleScore;
    QLabel *lblName;
    QLabel *lblQuestionCount;
    QLabel *lblAllModulesIncludesStatement;
    QLabel *imgItemRight;

private:
    std::shared_ptr<Module> m_data;
};
