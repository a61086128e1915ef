#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the Other Apps screen.
class OtherAppsHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit OtherAppsHelpView(QWidget *parent = nullptr);

    static inline const QString THIS_APP_TEXT = QStringLiteral(
        "This app covers the multiple-choice part of the [TEST_GROUP_NAME] theory test. The list shows our other "
        "apps: hazard perception practice, and the theory tests of other vehicle groups.");

    QLabel *lblThisApp;
    QLabel *lblStore;
};
