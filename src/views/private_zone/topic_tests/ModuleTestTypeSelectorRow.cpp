#include "ModuleTestTypeSelectorRow.h"

#include "ModuleTestType.h"
#include "StudyHost.h"
#include "views/shared/ListRowControls.h"
#include "components/VerticalStackedBarChart.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ListRowControls;
using LayoutMetrics::pixels;
using App = StudyHost;

ModuleTestTypeSelectorRow::ModuleTestTypeSelectorRow(const DensityImage &iconRightArrow, QWidget *parent)
    : QWidget(parent)
    , lblText(makeNameLabel(QStringLiteral("lblText")))
    , lblNumberOfQuestions(makeDetailLabel(QStringLiteral("lblNumberOfQuestions")))
    , grpIncludes(new QWidget)
    , bcIncludesUnseen(makeIncludesChart(QStringLiteral("bcIncludesUnseen")))
    , bcIncludesUsedHelp(makeIncludesChart(QStringLiteral("bcIncludesUsedHelp")))
    , bcIncludesIncorrect(makeIncludesChart(QStringLiteral("bcIncludesIncorrect")))
    , bcIncludesCorrect(makeIncludesChart(QStringLiteral("bcIncludesCorrect")))
    , imgItemRight(makeArrow(iconRightArrow))
{
    grpIncludes->setObjectName(QStringLiteral("grpIncludes"));
    auto *includes = new QHBoxLayout(grpIncludes);
    includes->setContentsMargins(0, 0, 0, 0);
    includes->setSpacing(pixels(3));
    for (VerticalStackedBarChart *chart : {bcIncludesUnseen, bcIncludesUsedHelp, bcIncludesIncorrect, bcIncludesCorrect})
        includes->addWidget(chart);

    layOutListRow(this, grpIncludes, {lblText, lblNumberOfQuestions}, imgItemRight);
}

VerticalStackedBarChart *ModuleTestTypeSelectorRow::makeIncludesChart(const QString &objectName)
{
    auto *chart = new VerticalStackedBarChart;
    chart->setObjectName(objectName);
    chart->setFixedSize(pixels(8), pixels(28));
    return chart;
}

void ModuleTestTypeSelectorRow::showIncludes(VerticalStackedBarChart *chart, bool included, quint32 color)
{
    chart->setBarChartElements({BarChartElement(included ? 1 : 0, QString(), color)});
    chart->refresh();
}

void ModuleTestTypeSelectorRow::setData(const std::shared_ptr<ModuleTestType> &value)
{
    if (m_data)
        disconnect(m_data.get(), nullptr, this, nullptr);
    m_data = value;
    if (m_data)
        connect(m_data.get(), &ModuleTestType::propertyChange, this, [this] { redraw(); });
    redraw();
}

void ModuleTestTypeSelectorRow::redraw()
{
    if (!m_data)
        return;
    lblText->setText(m_data->text());
    const int count = m_data->numberOfQuestions();
    lblNumberOfQuestions->setText(QString::number(count) + QStringLiteral(" question") + ScreenControls::plural(count));
    showIncludes(bcIncludesUnseen, m_data->includesQuestionsUnseen(), App::BAR_CHART_COLOR_NEUTRAL);
    showIncludes(bcIncludesUsedHelp, m_data->includesQuestionsNotScoredAsUsedHelpFeature(), App::BAR_CHART_COLOR_AMBER);
    showIncludes(bcIncludesIncorrect, m_data->includesQuestionsIncorrectlyAnswered(), App::BAR_CHART_COLOR_RED);
    showIncludes(bcIncludesCorrect, m_data->includesQuestionsCorrectlyAnswered(), App::BAR_CHART_COLOR_GREEN);
}
