#pragma once

#include "platform/ViewNavigator.h"

#include <memory>

class PLVRMultipleChoiceQuestions;
class QLabel;
class QVBoxLayout;
class SchemaUpgrades;

// The first screen of the Home tab: the home picture, and on every activation the check that
// the working database has the version this build needs, upgrading it once when it has not.
class HomeView : public View
{
    Q_OBJECT
public:
    explicit HomeView(QWidget *parent = nullptr);
    ~HomeView() override;

    void upgradeDatabase();
    void upgradeFailed();

    QLabel *imgHome;
    QVBoxLayout *layout1;
    SchemaUpgrades *schemaUpgrades() const { return m_schemaUpgrades.get(); }

    static inline const QString UPGRADE_FAILED_MESSAGE =
        QStringLiteral("Database upgrades failed - please delete this app from your device and reinstall again");

protected:
    void viewActivated() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void upgradeCompleted();
    void scaleImage();

    PLVRMultipleChoiceQuestions *app;
    std::unique_ptr<SchemaUpgrades> m_schemaUpgrades;
};
