#pragma once

#include "DensityImage.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

// One button of the tab bar: the icon above the label.
class TabBarButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TabBarButton(const QString &label, QWidget *parent = nullptr);
    DensityImage densityIcon() const { return m_icon; }
    void setDensityIcon(const DensityImage &icon);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DensityImage m_icon;
};

// The button bar of the tab navigator: one button per tab, one of them always selected
// while there are tabs. A tap only asks for the tab (tabClicked); the navigator selects it.
// Its background honours the "backgroundAlpha" style (0 to 1) that the skin sets.
class TabBar : public QWidget
{
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    static constexpr int BAR_HEIGHT = 49;

    int addTab(const QString &label, const DensityImage &icon = DensityImage());
    void clear();
    int count() const { return int(m_buttons.size()); }
    QString label(int index) const;
    DensityImage icon(int index) const;
    void setIcon(int index, const DensityImage &icon);
    TabBarButton *button(int index) const;

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    double backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(double alpha);

    QSize sizeHint() const override;

signals:
    void tabClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutButtons();

    QList<TabBarButton *> m_buttons;
    int m_selected = -1;
    double m_backgroundAlpha = 1.0;
};
