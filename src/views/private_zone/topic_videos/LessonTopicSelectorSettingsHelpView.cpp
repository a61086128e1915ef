#include "LessonTopicSelectorSettingsHelpView.h"

#include <QLabel>

LessonTopicSelectorSettingsHelpView::LessonTopicSelectorSettingsHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblOnlyShowOfflineVideosHelp = addParagraph(
        QStringLiteral("Tick the box to see only the videos you have downloaded to this device, for when you have no "
                       "access to the Internet. The Learn tab then lists only the topics with at least one downloaded "
                       "video, and each topic lists only its downloaded videos.\n\nUntick the box to see every video "
                       "again; the videos you have not downloaded stream from the Internet."),
        QStringLiteral("lblOnlyShowOfflineVideosHelp"));
}
