#pragma once

#include "views/shared/HelpViewBase.h"

#include <QString>

class QLabel;

// Help for the Progress tab. The synchronisation paragraph shows only while synchronisation
// is on.
class SAHomeHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit SAHomeHelpView(QWidget *parent = nullptr);

    const QString testGroupName;
    QLabel *lblProgressHelp;
    QLabel *lblQuickTestHelp;
    QLabel *lblTopicTestsHelp;
    QLabel *lblSyncHelp;
    QLabel *lblLogoutHelp;
};
