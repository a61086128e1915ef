/*
 * Builds the help text of the Mock Tests tab as three paragraphs, each made once in the
 * constructor through the base class's addParagraph and kept in a public label pointer.
 */
#include "views/private_zone/mock_tests/SAMockTestsHomeHelpView.h"

#include "StudyHost.h"
#include "TextPlaceholders.h"

#include <QLabel>

SAMockTestsHomeHelpView::SAMockTestsHomeHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    // The group name goes in before the paragraph is made, so the label is created with its final
    // text. One replaceFirst call is enough because the text has the marker once; a second mention
    // would need a second call.
    lblMockTestsHelp = addParagraph(
        TextPlaceholders::replaceFirst(
            QStringLiteral("A mock test is timed like the real [TEST_GROUP_NAME] theory test, with questions from "
                           "every topic. The time left shows at the top of the screen; tap it to pause. The help "
                           "features of practice tests are not available."),
            QStringLiteral("[TEST_GROUP_NAME]"), StudyHost::TEST_GROUP_NAME),
        QStringLiteral("lblMockTestsHelp"));
    lblCaseStudyHelp = addParagraph(
        QStringLiteral("The last questions of a mock test belong to a case study: a short scenario that each of "
                       "them refers to. Each new mock test takes the case study you have not seen for longest."),
        QStringLiteral("lblCaseStudyHelp"));
    lblHistoryHelp = addParagraph(
        QStringLiteral("The bar counts the mock tests you have passed in green and those you have not passed in "
                       "red. Below it are your most recent mock tests, newest first, with a tick for a pass and a "
                       "cross otherwise."),
        QStringLiteral("lblHistoryHelp"));
}
