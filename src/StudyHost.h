#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>

class Dialogs;
class LessonTopic;
class Module;
class ObjectContext;
class QWidget;
class TestParameters;
class TestType;
class Topic;
class User;
class VideoDownloadQueue;

// What the study screens need of the application: the shared database, the learner and the
// selections handed from screen to screen, the settings they change, the dialogs, the tab sets,
// the orientation, the download queue and the edition's constants. Reached through app().
class StudyHost
{
public:
    using Callback = std::function<void()>;

    // Edition.
    static constexpr bool SHOW_MODULE_SELECTOR = true;
    // Off unless built with PLVR_SHOW_LESSON_VIDEOS.
    static constexpr bool SHOW_LESSON_VIDEOS = PLVR_SHOW_LESSON_VIDEOS != 0;
    static inline const QString TEST_GROUP_NAME = QStringLiteral("LGV");
    // The data layer's folder of the shipped data.
    static const QString &FOLDER_ASSETS;

    static constexpr quint32 BAR_CHART_COLOR_NEUTRAL = 0xE0E0E0;
    static constexpr quint32 BAR_CHART_COLOR_RED = 0xFF0000;
    static constexpr quint32 BAR_CHART_COLOR_GREEN = 0x33CC33;
    static constexpr quint32 BAR_CHART_COLOR_AMBER = 0xFFFF00;

    // Null until the application's creation has completed.
    static StudyHost *app();

    virtual ~StudyHost() = default;

    // The edition's choice, read by the screens; a test may flip it (a topic leading straight
    // to its test types).
    bool showModuleSelector = SHOW_MODULE_SELECTOR;
    QString VIDEO_SERVICE_BASE_URL;

    // Shared handles, made on first read.
    virtual ObjectContext &ctx() = 0;
    virtual VideoDownloadQueue &downloadQueue() = 0;
    virtual double scaleFactor() = 0;

    // Null while nobody is signed in; setting it gives the record the password typed at sign-in.
    virtual std::shared_ptr<User> currentUser() const = 0;
    virtual void setCurrentUser(std::shared_ptr<User> user) = 0;

    // The setters announce a change.
    virtual std::shared_ptr<TestType> currentTestType() const = 0;
    virtual void setCurrentTestType(const std::shared_ptr<TestType> &value) = 0;
    virtual std::shared_ptr<Topic> currentTopic() const = 0;
    virtual void setCurrentTopic(const std::shared_ptr<Topic> &value) = 0;
    virtual std::shared_ptr<Module> currentModule() const = 0;
    virtual void setCurrentModule(const std::shared_ptr<Module> &value) = 0;
    virtual std::shared_ptr<LessonTopic> currentLessonTopic() const = 0;
    virtual void setCurrentLessonTopic(const std::shared_ptr<LessonTopic> &value) = 0;
    virtual std::shared_ptr<TestParameters> currentTestParameters() const = 0;
    virtual void setCurrentTestParameters(const std::shared_ptr<TestParameters> &value) = 0;

    // As typed at the last sign-in; in memory only.
    QString username;
    QString password;
    bool syncEnabled = true;
    bool syncOnLogin = false;

    bool refreshProgressTabOnNextView = false;
    bool refreshPracticeTabOnNextView = false;
    bool refreshLearnTabOnNextView = false;

    // Persisted settings: a screen that changes one calls savePersistedData().
    bool showFiftyFiftyFirstUseMessage = true;
    bool showRevealFirstUseMessage = true;
    virtual qint32 quickTestNumberOfQuestions() const = 0;
    virtual void setQuickTestNumberOfQuestions(qint32 value) = 0;
    virtual bool quickTestIncludeMyQuestions() const = 0;
    virtual void setQuickTestIncludeMyQuestions(bool value) = 0;
    bool onlyShowOfflineLessonVideos = false;
    virtual void savePersistedData() = 0;

    // Dialogs: one open at a time.
    virtual void alert(const QString &message, const QString &buttonText = QStringLiteral("OK"), Callback callback = {}) = 0;
    virtual void confirm(const QString &message, Callback callbackYes = {}, Callback callbackNo = {}) = 0;
    virtual void query(const QString &message, const QString &option1Text, const QString &option2Text,
                       Callback callbackOption1, Callback callbackOption2) = 0;
    virtual Dialogs &dialogs() = 0;
    // Height of the action bar of the view's tab; 0 when onlyWhenVisible and the bar is hidden.
    virtual int actionBarHeightFor(QWidget *view, bool onlyWhenVisible) const = 0;

    // Synchronises the learner's progress with the web service; one callback at the end.
    virtual void startSync(std::function<void()> onSuccess = {}, std::function<void(const QString &)> onError = {}) = 0;

    // Tab sets.
    virtual void showPrivateTabs() = 0;
    virtual void showPublicTabs() = 0;
    virtual void showTopicTestsTab() = 0;

    virtual void forceLandscapeOrientation() = 0;
    virtual void allowAnyOrientation() = 0;

    virtual void incrementRateBoxEventCounter() = 0;
    virtual void showRateBoxUI() = 0;

protected:
    explicit StudyHost(QString videoServiceBaseUrl)
        : VIDEO_SERVICE_BASE_URL(std::move(videoServiceBaseUrl))
    {
    }
};
