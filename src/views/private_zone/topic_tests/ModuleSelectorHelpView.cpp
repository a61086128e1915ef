/*
 * Fills the help screen of the module list with two paragraphs, one on choosing a module and one
 * on the bar colours, which must match those ModuleSelectorRow gives its chart.
 */
#include "ModuleSelectorHelpView.h"

ModuleSelectorHelpView::ModuleSelectorHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    addParagraph(QStringLiteral("Choose All modules to practise the whole topic, or one module to concentrate on one "
                                "part of it. Next you choose the kind of test to take."),
                 QStringLiteral("lblModules"));
    addParagraph(QStringLiteral("The bar of each row shows the questions you answered correctly (green) and "
                                "incorrectly (red) at your last attempt, and those you have never seen (grey)."),
                 QStringLiteral("lblBars"));
}
