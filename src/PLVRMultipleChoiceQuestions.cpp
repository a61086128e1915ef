/*
 * Builds the main window around a tab navigator, swaps it between the signed-out and signed-in tab
 * sets, and holds the state the screens share. start() runs the start-up steps in order; the last
 * one publishes the window to app(), reads the platform and the stored settings, and only then
 * opens the public tabs. Tab sets are built through clearTabs() and addTab(), which keep two icon
 * lists in step with the navigator so that a selection change can swap pictures by index. Dialogs,
 * synchronisation and orientation are passed on to member objects that do the work.
 */
#include "PLVRMultipleChoiceQuestions.h"

#include "LessonTopic.h"
#include "Module.h"
#include "TestType.h"
#include "Topic.h"
#include "User.h"
#include "VideoDownloadQueue.h"
#include "dpi/CustomDPIProvider.h"
#include "dpi/NotchedIPhone.h"
#include "platform/ActionBar.h"
#include "platform/DeviceInfo.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "platform/TabbedViewNavigator.h"
#include "skins/BottomTabBarSkin.h"
#include "views/private_zone/progress/SAHomeView.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeView.h"
#include "views/private_zone/topic_tests/TopicSelectorView.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorView.h"
#include "views/public_zone/HomeView.h"
#include "views/public_zone/LandingView.h"
#include "views/public_zone/LoginView.h"
#include "views/public_zone/OtherAppsView.h"
#include "views/public_zone/SignUpView.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QResizeEvent>

PLVRMultipleChoiceQuestions *PLVRMultipleChoiceQuestions::s_app = nullptr;
PLVRMultipleChoiceQuestions *PLVRMultipleChoiceQuestions::s_guardHandlerOwner = nullptr;

QString PLVRMultipleChoiceQuestions::webSiteHost()
{
    return QStringLiteral(PLVR_WEB_SITE_HOST);
}

// webSiteHost() is static, so it can be called here while the base class and the members are still
// being built.
PLVRMultipleChoiceQuestions::PLVRMultipleChoiceQuestions()
    : StudyHost(QStringLiteral("https://%1/Learning/Educational Videos/API/1.0/").arg(webSiteHost()))
    , WEB_SERVICE_BASE_URL(QStringLiteral("https://%1/Remoting/").arg(webSiteHost()))
    , WEB_SITE_GO_URL(QStringLiteral("https://%1/go/?link=").arg(webSiteHost()))
    , m_navigator(new TabbedViewNavigator(this))
    , m_dialogs(*this)
    , m_synchronisation(*this)
{
    setWindowTitle(QStringLiteral("LGV Theory Test"));
    // Every screen and dialog inherits the body size; other sizes of the scale are set where used.
    setFont(LayoutMetrics::font(font(), LayoutMetrics::TEXT_BODY));
    m_navigator->setSkin(std::make_unique<BottomTabBarSkin>());
    // Must run before the first tab set opens, because addTab() copies these pictures into the
    // lists for the tabs.
    createTabIcons();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // One pause per trip to the background: Inactive then Hidden is still one trip.
        const bool wasActive = m_applicationActive;
        // The flag starts true, so the first move away from Active counts even if Active itself
        // was never reported.
        m_applicationActive = state == Qt::ApplicationActive;
        if (wasActive && !m_applicationActive)
            guard("application deactivated", [this] { applicationDeactivated(); });
    });
    // A failure the guard caught leaves no busy dialog up, and says so where nothing else does.
    s_guardHandlerOwner = this;
    setGuardFailureHandler([this](bool hasOwnReaction) {
        hideBusyIndicator();
        if (!hasOwnReaction)
            alert(COULD_NOT_MESSAGE);
    });
}

PLVRMultipleChoiceQuestions::~PLVRMultipleChoiceQuestions()
{
    // The handler captures this window, so it must not outlive it. If a later instance has
    // installed its own handler, that one stays.
    if (s_guardHandlerOwner == this) {
        setGuardFailureHandler({});
        s_guardHandlerOwner = nullptr;
    }
    // Screens may still reach the application as they are deactivated: let them go while
    // everything they could touch is still here.
    closeAllPopups();
    // The navigator is a child widget, which Qt deletes only in the QWidget destructor, after
    // m_ctx, m_dialogs and the other members are gone. Clearing it here lets the screens go
    // earlier than that.
    m_navigator->clear();
    // Comes after the clearing above, so app() still returns this window while the screens are
    // leaving.
    if (s_app == this)
        s_app = nullptr;
}

void PLVRMultipleChoiceQuestions::installDPIProvider()
{
    // Laid out for 160 DPI and scaled to the density class the provider chooses.
    RuntimeDPI::setProvider([] {
        // Read on each call and not at installation, so the result follows what the device reports
        // at that moment.
        const DeviceInfo &device = DeviceInfo::current();
        return CustomDPIProvider(device.os, device.screenResolutionX, device.screenResolutionY, device.screenDPI).runtimeDPI();
    });
}

PLVRMultipleChoiceQuestions *PLVRMultipleChoiceQuestions::app()
{
    return s_app;
}

// Lets code that knows only the StudyHost interface reach the application without including this
// class. It is null whenever PLVRMultipleChoiceQuestions::app() is null.
StudyHost *StudyHost::app()
{
    return PLVRMultipleChoiceQuestions::app();
}

const QString &StudyHost::FOLDER_ASSETS = DAL::FOLDER_ASSETS;

void PLVRMultipleChoiceQuestions::createTabIcons()
{
    // The tab icons are compiled-in pictures named TAB_<TAB>[_SELECTED]_<DPI>DPI.
    auto icon = [](const char *name) {
        const QString base = QStringLiteral(":/embedded/TAB_%1_%2DPI.png").arg(QLatin1String(name));
        // The first arg() used up %1, so %2 is the lowest marker left and takes the density: HOME
        // at 320 gives :/embedded/TAB_HOME_320DPI.png.
        return DensityImage(base.arg(160), base.arg(240), base.arg(320), base.arg(480));
    };
    iconHome = icon("HOME");
    iconHomeSelected = icon("HOME_SELECTED");
    iconLogin = icon("LOGIN");
    iconLoginSelected = icon("LOGIN_SELECTED");
    iconSignUp = icon("SIGN_UP");
    iconSignUpSelected = icon("SIGN_UP_SELECTED");
    iconOtherApps = icon("OTHER_APPS");
    iconOtherAppsSelected = icon("OTHER_APPS_SELECTED");
    iconSAHome = icon("SA_HOME");
    iconSAHomeSelected = icon("SA_HOME_SELECTED");
    iconSALearn = icon("SA_LEARN");
    iconSALearnSelected = icon("SA_LEARN_SELECTED");
    iconSATopicTests = icon("SA_TOPIC_TESTS");
    iconSATopicTestsSelected = icon("SA_TOPIC_TESTS_SELECTED");
    iconSAMockTests = icon("SA_MOCK_TESTS");
    iconSAMockTestsSelected = icon("SA_MOCK_TESTS_SELECTED");
}

void PLVRMultipleChoiceQuestions::start()
{
    preinitialize();
    contentCreationComplete();
    creationComplete();
}

void PLVRMultipleChoiceQuestions::preinitialize()
{
    // The settings record is stored whole under its alias; nothing to register beyond that.
}

void PLVRMultipleChoiceQuestions::contentCreationComplete()
{
    // The padding is global to ActionBar and is set before creationComplete() adds the first tabs.
    if (isIphoneWithNotch())
        ActionBar::setGlobalPaddingTop(iPhoneNotchActionBarPaddingTop());
}

void PLVRMultipleChoiceQuestions::creationComplete()
{
    // Set before anything else here, since screens opened by showPublicTabs() may call app().
    s_app = this;
    m_orientation.setWindow(this);
    const QString version = DeviceInfo::current().version;
    // Both flags stay false when the version text holds neither mark. They must be known before
    // showPublicTabs(), which uses isANDROID to choose the tabs.
    isIOS = version.contains(QLatin1String("IOS"));
    isANDROID = version.contains(QLatin1String("AND"));
    loadPersistedData();
    // UniqueConnection keeps a second creationComplete() from connecting the handler twice; Qt
    // honours it for member functions like this one but not for lambdas.
    connect(m_navigator, &TabbedViewNavigator::selectedIndexChanged, this,
            &PLVRMultipleChoiceQuestions::tabbedNavigator_changeHandler, Qt::UniqueConnection);
    showPublicTabs();
}

void PLVRMultipleChoiceQuestions::applicationDeactivated()
{
    // MockTestPausable is a plain class without Qt meta-object data, hence dynamic_cast. With no
    // active view, or a screen that has no countdown, the cast gives null and nothing happens.
    if (auto *pausable = dynamic_cast<MockTestPausable *>(m_navigator->activeView()))
        pausable->pauseMockTest();
}

// Empties the navigator and both icon lists together, so that a tab's index is also its index in
// each list.
void PLVRMultipleChoiceQuestions::clearTabs()
{
    m_navigator->clear();
    iconsNormal.clear();
    iconsSelected.clear();
}

void PLVRMultipleChoiceQuestions::addTab(const QString &label, ViewFactory firstView, const DensityImage &icon,
                                         const DensityImage &selectedIcon)
{
    // The first tab of a set starts out selected, so it is given its selected picture straight
    // away.
    const bool first = m_navigator->length() == 0;
    // Both lists grow before the navigator gets the tab, so a selection change reported from
    // within its addTab() would already find the icons.
    iconsNormal.append(icon);
    iconsSelected.append(selectedIcon);
    m_navigator->addTab(label, std::move(firstView), first ? selectedIcon : icon);
}

void PLVRMultipleChoiceQuestions::showPublicTabs()
{
    clearTabs();
    addTab(QStringLiteral("Home"), ViewNavigator::factory<HomeView>(), iconHome, iconHomeSelected);
    // Login has to stay at index 1: SignIn selects that index when the study tabs fail to open.
    addTab(QStringLiteral("Login"), ViewNavigator::factory<LoginView>(), iconLogin, iconLoginSelected);
    if (isANDROID) {
        addTab(QStringLiteral("Sign Up"), ViewNavigator::factory<SignUpView>(), iconSignUp, iconSignUpSelected);
        addTab(QStringLiteral("Other Apps"), ViewNavigator::factory<OtherAppsView>(), iconOtherApps, iconOtherAppsSelected);
    }
}

void PLVRMultipleChoiceQuestions::showPrivateTabs()
{
    clearTabs();
    addTab(QStringLiteral("Progress"), ViewNavigator::factory<SAHomeView>(), iconSAHome, iconSAHomeSelected);
    if (showLessonVideos)
        addTab(QStringLiteral("Learn"), ViewNavigator::factory<LessonTopicSelectorView>(), iconSALearn, iconSALearnSelected);
    addTab(QStringLiteral("Practice"), ViewNavigator::factory<TopicSelectorView>(), iconSATopicTests, iconSATopicTestsSelected);
    addTab(QStringLiteral("Mock Tests"), ViewNavigator::factory<SAMockTestsHomeView>(), iconSAMockTests, iconSAMockTestsSelected);
}

void PLVRMultipleChoiceQuestions::showTopicTestsTab()
{
    // Follows the order in showPrivateTabs(): with Learn the tabs are Progress 0, Learn 1,
    // Practice 2; without it Practice moves to 1. The private tabs must be open, and
    // showLessonVideos must still have the value they were built with.
    m_navigator->setSelectedIndex(showLessonVideos ? 2 : 1);
}

void PLVRMultipleChoiceQuestions::showWelcomeMessages()
{
    clearTabs();
    // The flag starts true, so unless something turns it off the public tabs open here and the
    // Info tab is not added.
    if (isLEGACY_NAVIGATION) {
        showPublicTabs();
        return;
    }
    addTab(QStringLiteral("Info"), ViewNavigator::factory<LandingView>(), iconHome, iconHomeSelected);
}

void PLVRMultipleChoiceQuestions::tabbedNavigator_changeHandler(int oldIndex, int newIndex)
{
    // The range checks let a report without an old or new tab, such as index -1, pass without
    // effect, as well as an index for which no icon is held.
    if (oldIndex >= 0 && oldIndex < iconsNormal.size())
        m_navigator->setTabIcon(oldIndex, iconsNormal.at(oldIndex));
    if (newIndex >= 0 && newIndex < iconsSelected.size())
        m_navigator->setTabIcon(newIndex, iconsSelected.at(newIndex));
}

QString PLVRMultipleChoiceQuestions::getAppVersion() const
{
    return QCoreApplication::applicationVersion();
}

ObjectContext &PLVRMultipleChoiceQuestions::ctx()
{
    if (!m_ctx)
        m_ctx = std::make_unique<ObjectContext>(); // a failure leaves nothing held
    return *m_ctx;
}

VideoDownloadQueue &PLVRMultipleChoiceQuestions::downloadQueue()
{
    if (!m_downloadQueue)
        m_downloadQueue = std::make_unique<VideoDownloadQueue>();
    return *m_downloadQueue;
}

double PLVRMultipleChoiceQuestions::scaleFactor()
{
    // -1 marks a value not yet computed. The result is kept, for example 320 / 160.0 = 2.0, so the
    // DPI provider must be installed before the first call; a later change of density is not
    // picked up.
    if (m_scaleFactor == -1)
        m_scaleFactor = RuntimeDPI::runtimeDPI() / 160.0;
    return m_scaleFactor;
}

void PLVRMultipleChoiceQuestions::setCurrentUser(std::shared_ptr<User> user)
{
    // The record gets whatever the shared password holds now, so that field must be filled in
    // before this call. A null user means signing out.
    if (user)
        user->setPassword(password);
    // Signing out ends every download, so no request carries the old learner's credentials.
    if (!user && m_downloadQueue)
        m_downloadQueue->removeAllVideosFromQueue();
    // Replaced only after the queue is emptied, so anything the removal sets off still sees the
    // outgoing user. Unlike the setters below, this one emits no propertyChange.
    m_currentUser = user;
}

template<typename T>
void PLVRMultipleChoiceQuestions::announce(const char *name, std::shared_ptr<T> &field, const std::shared_ptr<T> &value)
{
    // Compares pointers, not contents: setting the same object again after editing it in place
    // announces nothing.
    if (field == value)
        return;
    // Keeps the previous object alive until the listeners have been told, even if the field held
    // its last reference.
    const std::shared_ptr<T> old = field;
    field = value;
    // Skips wrapping both pointers in QVariant when nobody listens. The SIGNAL text must match the
    // declared signal in normalised form, where const QString & is written QString; otherwise the
    // count is 0 and no change is announced.
    if (receivers(SIGNAL(propertyChange(QString, QVariant, QVariant))) > 0)
        emit propertyChange(QLatin1String(name), QVariant::fromValue(old), QVariant::fromValue(value));
}

void PLVRMultipleChoiceQuestions::setCurrentTestType(const std::shared_ptr<TestType> &value)
{
    announce("currentTestType", m_currentTestType, value);
}

void PLVRMultipleChoiceQuestions::setCurrentTopic(const std::shared_ptr<Topic> &value)
{
    announce("currentTopic", m_currentTopic, value);
}

void PLVRMultipleChoiceQuestions::setCurrentModule(const std::shared_ptr<Module> &value)
{
    announce("currentModule", m_currentModule, value);
}

void PLVRMultipleChoiceQuestions::setCurrentLessonTopic(const std::shared_ptr<LessonTopic> &value)
{
    announce("currentLessonTopic", m_currentLessonTopic, value);
}

void PLVRMultipleChoiceQuestions::setCurrentTestParameters(const std::shared_ptr<TestParameters> &value)
{
    announce("currentTestParameters", m_currentTestParameters, value);
}

void PLVRMultipleChoiceQuestions::setQuickTestNumberOfQuestions(qint32 value)
{
    if (value == m_quickTestNumberOfQuestions)
        return;
    const qint32 old = m_quickTestNumberOfQuestions;
    // Changes memory only; the value reaches the settings store when savePersistedData() is next
    // called.
    m_quickTestNumberOfQuestions = value;
    emit propertyChange(QStringLiteral("quickTestNumberOfQuestions"), old, value);
}

void PLVRMultipleChoiceQuestions::setQuickTestIncludeMyQuestions(bool value)
{
    if (value == m_quickTestIncludeMyQuestions)
        return;
    m_quickTestIncludeMyQuestions = value;
    // The early return has ruled out equal values, so the old value can only be !value.
    emit propertyChange(QStringLiteral("quickTestIncludeMyQuestions"), !value, value);
}

WebParameters PLVRMultipleChoiceQuestions::getParameters() const
{
    // With nobody signed in the device id goes out as -1, the same value SignIn takes to mean a
    // device not yet registered.
    return {
        {QStringLiteral("username"), username},
        {QStringLiteral("password"), password},
        {QStringLiteral("userDeviceId"), QString::number(m_currentUser ? m_currentUser->deviceId() : -1)},
        {QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch())},
    };
}

void PLVRMultipleChoiceQuestions::savePersistedData()
{
    // The record is built afresh and saved whole, so a new setting must be copied both here and in
    // loadPersistedData(), or it is saved at its default.
    ApplicationSettings s;
    // rememberUsername itself is not stored. An empty name stands for false, and
    // loadPersistedData() derives the flag from that.
    s.username = rememberUsername ? username : QString();
    s.showNarrativeFirstUseMessage = showNarrativeFirstUseMessage;
    s.showFiftyFiftyFirstUseMessage = showFiftyFiftyFirstUseMessage;
    s.showRevealFirstUseMessage = showRevealFirstUseMessage;
    s.quickTestNumberOfQuestions = m_quickTestNumberOfQuestions;
    s.quickTestIncludeMyQuestions = m_quickTestIncludeMyQuestions;
    s.onlyShowOfflineLessonVideos = onlyShowOfflineLessonVideos;
    SettingsStore::save(ApplicationSettings::TYPE_ALIAS, s.toVariantMap());
}

void PLVRMultipleChoiceQuestions::loadPersistedData()
{
    const auto stored = SettingsStore::load(ApplicationSettings::TYPE_ALIAS, ApplicationSettings::TYPE_ALIAS);
    // With nothing stored the defaults of the members stand, such as 10 questions for a quick
    // test.
    if (!stored)
        return;
    const ApplicationSettings s = ApplicationSettings::fromVariantMap(*stored);
    username = s.username;
    rememberUsername = !username.isEmpty();
    showNarrativeFirstUseMessage = s.showNarrativeFirstUseMessage;
    showFiftyFiftyFirstUseMessage = s.showFiftyFiftyFirstUseMessage;
    showRevealFirstUseMessage = s.showRevealFirstUseMessage;
    // Written to the fields and not through the setters, so restoring the settings emits no
    // propertyChange.
    m_quickTestNumberOfQuestions = s.quickTestNumberOfQuestions;
    m_quickTestIncludeMyQuestions = s.quickTestIncludeMyQuestions;
    onlyShowOfflineLessonVideos = s.onlyShowOfflineLessonVideos;
}

void PLVRMultipleChoiceQuestions::startSync(std::function<void()> onSuccess, std::function<void(const QString &)> onError)
{
    m_synchronisation.startSync(std::move(onSuccess), std::move(onError));
}

void PLVRMultipleChoiceQuestions::alert(const QString &message, const QString &buttonText, PopupCallback callback)
{
    m_dialogs.alert(message, buttonText, std::move(callback));
}

void PLVRMultipleChoiceQuestions::confirm(const QString &message, PopupCallback callbackYes, PopupCallback callbackNo)
{
    m_dialogs.confirm(message, std::move(callbackYes), std::move(callbackNo));
}

void PLVRMultipleChoiceQuestions::query(const QString &message, const QString &option1Text, const QString &option2Text,
                                        PopupCallback callbackOption1, PopupCallback callbackOption2)
{
    m_dialogs.query(message, option1Text, option2Text, std::move(callbackOption1), std::move(callbackOption2));
}

void PLVRMultipleChoiceQuestions::showBusyIndicator(const QString &message, const QString &buttonText, PopupCallback callback)
{
    m_dialogs.showBusyIndicator(message, buttonText, std::move(callback));
}

void PLVRMultipleChoiceQuestions::hideBusyIndicator()
{
    m_dialogs.hideBusyIndicator();
}

void PLVRMultipleChoiceQuestions::closeAllPopups()
{
    m_dialogs.closeAllPopups();
}

bool PLVRMultipleChoiceQuestions::isIphoneWithNotch() const
{
    return NotchedIPhone::isIphoneWithNotch(DeviceInfo::current().os);
}

qint32 PLVRMultipleChoiceQuestions::iPhoneNotchActionBarPaddingTop() const
{
    const DeviceInfo &device = DeviceInfo::current();
    return NotchedIPhone::iPhoneNotchActionBarPaddingTop(device.os, device.screenDPI);
}

void PLVRMultipleChoiceQuestions::forceLandscapeOrientation()
{
    m_orientation.setAspectRatio(StageAspectRatio::Landscape);
    // Remains in force after the calling screen has gone, so such a screen has to be paired with a
    // call to allowAnyOrientation().
    m_orientation.setAutoOrients(false);
}

void PLVRMultipleChoiceQuestions::allowAnyOrientation()
{
    m_orientation.allowAnyOrientation();
}

QWidget *PLVRMultipleChoiceQuestions::activeView() const
{
    return m_navigator->activeView();
}

int PLVRMultipleChoiceQuestions::actionBarHeightFor(QWidget *view, bool onlyWhenVisible) const
{
    // A null view, a widget that is not a View and a screen outside any navigator all give 0.
    auto *screen = qobject_cast<View *>(view);
    if (!screen || !screen->navigator())
        return 0;
    ActionBar *bar = screen->navigator()->actionBar();
    if (!bar || (onlyWhenVisible && !screen->actionBarVisible()))
        return 0;
    // A hidden bar is laid out at height 0, so take the height it has when shown.
    return bar->sizeHint().height();
}

void PLVRMultipleChoiceQuestions::setApplicationFilters(const QList<ColorMatrix> &filters)
{
    if (filters.isEmpty()) {
        m_navigator->setGraphicsEffect(nullptr);
        return;
    }
    // The widget owns the effect and deletes the one it replaces, so nothing is freed here. It
    // covers the navigator and its contents, not the window's other children.
    m_navigator->setGraphicsEffect(new ColorMatrixEffect(filters));
}

qreal PLVRMultipleChoiceQuestions::layoutScale() const
{
    // scaleFactor() is not const because it stores its result on first use, hence the cast.
    return const_cast<PLVRMultipleChoiceQuestions *>(this)->scaleFactor();
}

void PLVRMultipleChoiceQuestions::resizeEvent(QResizeEvent *event)
{
    // The navigator is in no layout, so it must be fitted to the window by hand. rect() already
    // has the new size when this event arrives.
    m_navigator->setGeometry(rect());
    QWidget::resizeEvent(event);
}
