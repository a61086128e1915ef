#include "SignedInApp.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "TestType.h"
#include "User.h"
#include "platform/DeviceInfo.h"
#include "platform/ModalPopup.h"
#include "platform/RuntimeDPI.h"
#include "platform/TabbedViewNavigator.h"
#include "SettingsStore.h"
#include "platform/ViewNavigator.h"
#include "popups/Dialogs.h"
#include "popups/Popups.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QWindow>
#include <QTest>

#include <algorithm>
#include <stdexcept>

SignedInApp::SignedInApp()
    : SignedInApp(Options())
{
}

SignedInApp::SignedInApp(const Options &options)
    : m_options(options)
    , m_storage(std::make_unique<TestStorage>())
{
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    RuntimeDPI::setRuntimeDPI(options.runtimeDPI);
    SettingsStore::setFile(m_storage->path() + QStringLiteral("/settings.ini"));
    DeviceInfo device = DeviceInfo::current();
    device.version = options.runtimeVersion;
    DeviceInfo::setCurrent(device);
    StudyBank::install(*m_storage, options.mockTestDurationSeconds, options.extraSql);

    startApp();
    // What an offline sign-in leaves: the typed credentials, the stored learner with a
    // registered device, the learner's test type.
    auto learner = User::create(ctx(), USER_ID, QStringLiteral("Sam Learner"), USERNAME, PASSWORD,
                                StudyBank::TEST_TYPE_ID);
    if (!learner)
        throw std::runtime_error("the study bank has no test type for the learner");
    learner->setDeviceId(77);
    learner->updateDeviceID(ctx());
    signIn();
}

void SignedInApp::restartApp()
{
    m_app.reset();
    startApp();
    signIn();
}

void SignedInApp::startApp()
{
    m_app = std::make_unique<PLVRMultipleChoiceQuestions>();
    // Nothing listens there: a synchronisation a test sets off fails at once.
    m_app->WEB_SERVICE_BASE_URL = QStringLiteral("https://127.0.0.1:1/Remoting/");
    m_app->VIDEO_SERVICE_BASE_URL = QStringLiteral("https://127.0.0.1:1/Learning/Educational Videos/API/1.0/");
    m_app->resize(320, 568);
    m_app->show();
    m_app->start();
}

void SignedInApp::signIn()
{
    m_app->username = USERNAME;
    m_app->password = PASSWORD;
    m_app->setCurrentUser(User::getByID(ctx(), USER_ID));
    m_app->setCurrentTestType(TestType::getByID(ctx(), StudyBank::TEST_TYPE_ID));
    if (m_options.showPrivateTabs)
        m_app->showPrivateTabs();
}

SignedInApp::~SignedInApp()
{
    m_app.reset();
    m_storage.reset();
    SettingsStore::setFile(QString());
    DeviceInfo::resetCurrent();
}

ObjectContext &SignedInApp::ctx()
{
    return m_app->ctx();
}

std::shared_ptr<User> SignedInApp::user() const
{
    return m_app->currentUser();
}

void SignedInApp::reloadUser()
{
    m_app->setCurrentUser(User::getByID(ctx(), USER_ID));
}

std::shared_ptr<TestParameters> SignedInApp::startRun(const QString &mode, const QuestionList &questions)
{
    auto run = std::make_shared<TestParameters>();
    run->user = m_app->currentUser();
    run->testType = m_app->currentTestType();
    run->mode = mode;
    run->questionsFullList = questions;
    run->questions = questions;
    run->questionIndex = 0;
    if (mode == TestMode::MOCK_TEST && run->testType)
        run->timeAllowedInSeconds = run->testType->mockTestDurationSeconds();
    m_app->setCurrentTestParameters(run);
    return run;
}

AlertPopup *SignedInApp::openAlert()
{
    AlertPopup *alert = m_app->dialogs().alertPopup();
    return alert && alert->isOpen() ? alert : nullptr;
}

void SignedInApp::doubleTap(QWidget *button, int gapMs)
{
    for (QWidget *w = button->parentWidget(); w; w = w->parentWidget())
        if (auto *scroller = qobject_cast<QScrollArea *>(w)) {
            QCoreApplication::processEvents();
            scroller->ensureWidgetVisible(button, 0, 0);
            break;
        }
    // Delivered as the window system does: each tap reaches whatever lies under the finger then.
    QWidget *window = button->window();
    QWindow *handle = window->windowHandle();
    const QPoint at = handle->mapFromGlobal(button->mapToGlobal(button->rect().center()));
    // A slide long enough that a loaded machine still taps the second time while it runs.
    const int duration = ViewNavigator::transitionDuration();
    ViewNavigator::setTransitionDuration(std::max(duration, 1000));
    ViewNavigator::setTransitionsEnabled(true);
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    QTest::qWait(gapMs);
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    ViewNavigator::setTransitionsEnabled(false);
    ViewNavigator::setTransitionDuration(duration);
    const auto sliding = [this] {
        for (ViewNavigator *nav : m_app->findChildren<ViewNavigator *>())
            if (nav->isTransitioning())
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!sliding(), 5000);
}

void SignedInApp::focusChoosesNothing(QListWidget *list)
{
    ViewNavigator *tab = m_app->navigator()->selectedNavigator();
    View *screen = tab->activeView();
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(list, &focusOut);
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(list, &focusIn);
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(list->selectedItems().isEmpty());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(tab->activeView(), screen);
    }
}

void SignedInApp::backgroundTrip()
{
    for (Qt::ApplicationState state : {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);
}
