#include "OtherAppsHelpView.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "TextPlaceholders.h"

OtherAppsHelpView::OtherAppsHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblThisApp = addParagraph(TextPlaceholders::replaceFirst(THIS_APP_TEXT, QStringLiteral("[TEST_GROUP_NAME]"),
                                                             PLVRMultipleChoiceQuestions::TEST_GROUP_NAME),
                              QStringLiteral("lblThisApp"));
    lblStore = addParagraph(QStringLiteral("Tap an app to open its page in your browser, where you can read more "
                                           "about it and install it."),
                            QStringLiteral("lblStore"));
}
