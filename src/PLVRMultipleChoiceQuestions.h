#pragma once

#include "ApplicationSettings.h"
#include "DAL.h"
#include "MockTestPausable.h"
#include "StudyHost.h"
#include "SyncHost.h"
#include "Synchronisation.h"
#include "ObjectContext.h"
#include "SchemaUpgrades.h"
#include "platform/DensityImage.h"
#include "platform/OrientationController.h"
#include "platform/ViewNavigator.h"
#include "platform/WebRequest.h"
#include "popups/Dialogs.h"
#include "popups/PopupHost.h"

#include <QList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class LessonTopic;
class Module;
class TabbedViewNavigator;
class TestParameters;
class TestType;
class Topic;
class User;
class VideoDownloadQueue;

// The application object: the window with its tab sets, the state the screens share, the
// persisted settings, the dialogs and the synchronisation. Reached through app().
class PLVRMultipleChoiceQuestions : public QWidget, public PopupHost, public SyncHost, public StudyHost
{
    Q_OBJECT
public:
    // Edition (the constants the study screens read are StudyHost's).
    static constexpr qint32 TEST_GROUP_ID = 22;
    static inline const QString TEST_GROUP_ALIAS = QStringLiteral("LORRY");
    static constexpr qint32 DATABASE_VERSION = SchemaUpgrades::DATABASE_VERSION;
    // Whether the study tabs include Learn; a test may flip it.
    bool showLessonVideos = SHOW_LESSON_VIDEOS;
    // The application's identifier; it names the app's folders (Paths::setApplicationIdentifier).
    static inline const QString APPLICATION_ID = QStringLiteral("plvr-lgv");
    // The web site's host is an edition setting (a build option).
    static QString webSiteHost();
    QString WEB_SERVICE_BASE_URL;
    QString WEB_SITE_GO_URL;

    // The alert of a failure whose behaviour names none.
    static inline const QString COULD_NOT_MESSAGE =
        QStringLiteral("Sorry, that could not be done.\n\nPlease try again.");

    static constexpr quint32 BAR_CHART_COLOR_PURPLE = 0xCC00CC;

    PLVRMultipleChoiceQuestions();
    ~PLVRMultipleChoiceQuestions() override;

    // Null until creation has completed.
    static PLVRMultipleChoiceQuestions *app();
    // The density class comes from CustomDPIProvider; main installs it once for the process.
    static void installDPIProvider();

    // The start-up events in the order the shell reports them; start() runs all three.
    void start();
    void preinitialize();
    void contentCreationComplete();
    void creationComplete();
    // The application went to the background.
    void applicationDeactivated();

    // Tab sets.
    void showPublicTabs() override;
    void showPrivateTabs() override;
    void showTopicTestsTab() override;
    void showWelcomeMessages();
    TabbedViewNavigator *navigator() const { return m_navigator; }

    QString getAppVersion() const;
    void incrementRateBoxEventCounter() override {}
    void showRateBoxUI() override {}

    // Platform and navigation flags.
    bool isANDROID = false;
    bool isIOS = false;
    bool isLEGACY_NAVIGATION = true;

    // Tab icons.
    DensityImage iconHome, iconHomeSelected, iconLogin, iconLoginSelected, iconSignUp, iconSignUpSelected,
        iconOtherApps, iconOtherAppsSelected, iconSAHome, iconSAHomeSelected, iconSALearn, iconSALearnSelected,
        iconSATopicTests, iconSATopicTestsSelected, iconSAMockTests, iconSAMockTestsSelected;

    // Shared handles, made on first read. ctx() throws what opening the database throws and
    // holds nothing then, so the next read tries again.
    ObjectContext &ctx() override;
    VideoDownloadQueue &downloadQueue() override;
    double scaleFactor() override;

    // The signed-in user; setting it gives the record the password typed at sign-in.
    std::shared_ptr<User> currentUser() const override { return m_currentUser; }
    void setCurrentUser(std::shared_ptr<User> user) override;

    std::shared_ptr<TestType> currentTestType() const override { return m_currentTestType; }
    void setCurrentTestType(const std::shared_ptr<TestType> &value) override;
    std::shared_ptr<Topic> currentTopic() const override { return m_currentTopic; }
    void setCurrentTopic(const std::shared_ptr<Topic> &value) override;
    std::shared_ptr<Module> currentModule() const override { return m_currentModule; }
    void setCurrentModule(const std::shared_ptr<Module> &value) override;
    std::shared_ptr<LessonTopic> currentLessonTopic() const override { return m_currentLessonTopic; }
    void setCurrentLessonTopic(const std::shared_ptr<LessonTopic> &value) override;
    std::shared_ptr<TestParameters> currentTestParameters() const override { return m_currentTestParameters; }
    void setCurrentTestParameters(const std::shared_ptr<TestParameters> &value) override;

    // Whether the user name typed at sign-in is stored with the settings.
    bool rememberUsername = false;

    // Mirror of the persisted settings.
    bool showNarrativeFirstUseMessage = true;
    qint32 quickTestNumberOfQuestions() const override { return m_quickTestNumberOfQuestions; }
    void setQuickTestNumberOfQuestions(qint32 value) override;
    bool quickTestIncludeMyQuestions() const override { return m_quickTestIncludeMyQuestions; }
    void setQuickTestIncludeMyQuestions(bool value) override;

    // The pairs that open every web-service request.
    WebParameters getParameters() const override;

    void savePersistedData() override;

    // Synchronises the learner's progress with the web service; one callback at the end.
    void startSync(std::function<void()> onSuccess = {}, std::function<void(const QString &)> onError = {}) override;
    Synchronisation &synchronisation() { return m_synchronisation; }
    QString webServiceBaseUrl() const override { return WEB_SERVICE_BASE_URL; }

    // Dialogs: one open at a time.
    void alert(const QString &message, const QString &buttonText = QStringLiteral("OK"),
               PopupCallback callback = {}) override;
    void confirm(const QString &message, PopupCallback callbackYes = {}, PopupCallback callbackNo = {}) override;
    void query(const QString &message, const QString &option1Text, const QString &option2Text,
               PopupCallback callbackOption1, PopupCallback callbackOption2) override;
    void showBusyIndicator(const QString &message, const QString &buttonText, PopupCallback callback = {});
    void showBusyIndicator(const QString &message) override { showBusyIndicator(message, QString()); }
    void hideBusyIndicator() override;
    void closeAllPopups();
    Dialogs &dialogs() override { return m_dialogs; }

    // Orientation and the notched-iPhone test.
    bool isIphoneWithNotch() const;
    qint32 iPhoneNotchActionBarPaddingTop() const;
    void forceLandscapeOrientation() override;
    void allowAnyOrientation() override;
    OrientationController &orientation() { return m_orientation; }

    // PopupHost
    QWidget *popupWindow() const override { return const_cast<PLVRMultipleChoiceQuestions *>(this); }
    QWidget *activeView() const override;
    int actionBarHeightFor(QWidget *view, bool onlyWhenVisible) const override;
    void setApplicationFilters(const QList<ColorMatrix> &filters) override;
    qreal layoutScale() const override;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadPersistedData();
    void clearTabs();
    void addTab(const QString &label, ViewFactory firstView, const DensityImage &icon = DensityImage(),
                const DensityImage &selectedIcon = DensityImage());
    void tabbedNavigator_changeHandler(int oldIndex, int newIndex);
    void createTabIcons();
    template<typename T>
    void announce(const char *name, std::shared_ptr<T> &field, const std::shared_ptr<T> &value);

    static PLVRMultipleChoiceQuestions *s_app;
    // The instance whose failure handler the guard runs (the latest made).
    static PLVRMultipleChoiceQuestions *s_guardHandlerOwner;

    TabbedViewNavigator *m_navigator;
    OrientationController m_orientation;
    Dialogs m_dialogs;
    Synchronisation m_synchronisation;
    std::unique_ptr<ObjectContext> m_ctx;
    std::unique_ptr<VideoDownloadQueue> m_downloadQueue;
    double m_scaleFactor = -1;
    bool m_applicationActive = true;

    std::shared_ptr<User> m_currentUser;
    std::shared_ptr<TestType> m_currentTestType;
    std::shared_ptr<Topic> m_currentTopic;
    std::shared_ptr<Module> m_currentModule;
    std::shared_ptr<LessonTopic> m_currentLessonTopic;
    std::shared_ptr<TestParameters> m_currentTestParameters;
    qint32 m_quickTestNumberOfQuestions = 10;
    bool m_quickTestIncludeMyQuestions = false;

    QList<DensityImage> iconsNormal;
    QList<DensityImage> iconsSelected;
};
