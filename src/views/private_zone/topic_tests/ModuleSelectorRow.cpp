/*
 * Fills a list row for one module. The constructor builds the fixed parts once, and setData puts
 * in the values, which it can do again for another record. The row shares ownership of the record
 * through m_data, so the record lives at least as long as the row holds it.
 */
#include "ModuleSelectorRow.h"

#include "Module.h"
#include "StudyHost.h"
#include "views/shared/ListRowControls.h"
#include "components/VerticalStackedBarChart.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ListRowControls;
using LayoutMetrics::pixels;

ModuleSelectorRow::ModuleSelectorRow(const DensityImage &iconRightArrow, QWidget *parent)
    : QWidget(parent)
    , bcModuleScore(new VerticalStackedBarChart)
    , lblName(makeNameLabel(QStringLiteral("lblName")))
    , lblQuestionCount(makeDetailLabel(QStringLiteral("lblQuestionCount")))
    , lblAllModulesIncludesStatement(makeDetailLabel(QStringLiteral("lblAllModulesIncludesStatement")))
    , imgItemRight(makeArrow(iconRightArrow))
{
    bcModuleScore->setObjectName(QStringLiteral("bcModuleScore"));
    bcModuleScore->setFixedSize(pixels(14), pixels(44));
    lblAllModulesIncludesStatement->setText(ALL_MODULES_INCLUDES_STATEMENT);

    layOutListRow(this, bcModuleScore, {lblName, lblQuestionCount, lblAllModulesIncludesStatement}, imgItemRight);
}

// Reads the record once and does not watch it, so later changes to the module show only after
// another setData. A null record is stored too, but the labels and the chart then keep what they
// had.
void ModuleSelectorRow::setData(const std::shared_ptr<Module> &value)
{
    m_data = value;
    if (!value)
        return;
    using App = StudyHost;
    lblName->setText(value->name());
    lblQuestionCount->setText(QString::number(value->numberOfQuestionsCorrectlyAnswered())
                              + QStringLiteral(" correct out of ") + QString::number(value->questionCount())
                              + QStringLiteral(" questions"));
    // Decided by the name, as the summary row is known by it.
    lblAllModulesIncludesStatement->setVisible(value->name() == Module::ALL_MODULES_NAME);
    // With 30 correct, 12 incorrect and 8 never seen out of 50, the label above reads "30 correct
    // out of 50 questions" and the chart gets 30, 12 and 8.
    bcModuleScore->setBarChartElements(
        {BarChartElement(value->numberOfQuestionsCorrectlyAnswered(), QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN),
         BarChartElement(value->numberOfQuestionsIncorrectlyAnswered(), QStringLiteral("Incorrect"), App::BAR_CHART_COLOR_RED),
         BarChartElement(value->numberOfQuestionsNeverSeen(), QStringLiteral("Never seen"), App::BAR_CHART_COLOR_NEUTRAL)});
    bcModuleScore->refresh();
}
