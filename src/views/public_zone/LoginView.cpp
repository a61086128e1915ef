#include "LoginView.h"

#include "LoginHelpView.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "views/shared/ScreenControls.h"
#include "SignIn.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/WebRequest.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatCheckBoxSkin.h"
#include "skins/FlatPalette.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

namespace {

QLabel *fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    LayoutMetrics::setTextSize(label, LayoutMetrics::TEXT_SMALL, true);
    FlatPalette::setTextColor(label, FlatPalette::captionText());
    return label;
}

void styleInput(QLineEdit *input)
{
    LayoutMetrics::setTextSize(input, LayoutMetrics::TEXT_BODY);
    input->setMinimumHeight(pixels(38));
    input->setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid %4; border-radius: %2px; padding: 0 %3px;"
                                        " background: white; color: %6; }"
                                        "QLineEdit:focus { border-color: %5; }")
                             .arg(qMax(1, pixels(1)))
                             .arg(pixels(4))
                             .arg(pixels(8))
                             .arg(FlatPalette::standard().disabled.name(), FlatPalette::blue().up.name(),
                                  FlatPalette::bodyText().name()));
}

} // namespace

LoginView::LoginView(QWidget *parent)
    : View(parent)
    , scroller1(new QScrollArea)
    , txtUsername(new QLineEdit)
    , txtPassword(new QLineEdit)
    , chkRememberUsername(new QCheckBox(QStringLiteral("Remember my username")))
    , btnLogin(new QPushButton(QStringLiteral("Login")))
    , btnHelp(makeHelpButton())
    , btnBack(makeBackButton())
    , httpGetUserAccounts(new WebRequest(this))
    , httpCreateUserDevice(new WebRequest(this))
    , app(PLVRMultipleChoiceQuestions::app())
    , m_signIn(new SignIn(app, *httpGetUserAccounts, *httpCreateUserDevice,
                          [this] { return chkRememberUsername->isChecked(); }, this))
{
    setTitle(QStringLiteral("Login"));

    setUpControls();
    createContent();
    createActionBar();
    connectControls();
}

void LoginView::setUpControls()
{
    txtUsername->setObjectName(QStringLiteral("txtUsername"));
    txtUsername->setPlaceholderText(QStringLiteral("Your username"));
    txtUsername->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    styleInput(txtUsername);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setPlaceholderText(QStringLiteral("Your password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase
                                     | Qt::ImhNoPredictiveText);
    styleInput(txtPassword);
    chkRememberUsername->setObjectName(QStringLiteral("chkRememberUsername"));
    setSkin<FlatCheckBoxSkin>(chkRememberUsername);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    setSkin<FlatButtonSkinGreen>(btnLogin);
}

void LoginView::createContent()
{
    auto *intro = makeParagraph(QStringLiteral("Log in with the username and password of your account on our web site."),
                                QStringLiteral("lblIntro"));
    // In a scroller, so that a window too small for the form can still reach all of it.
    using namespace LayoutMetrics;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("loginContent"));
    setBackground(content, FlatPalette::screenBackground());
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(pixels(MARGIN), pixels(MARGIN), pixels(MARGIN), pixels(MARGIN));
    layout->setSpacing(pixels(GAP));
    layout->addWidget(intro);
    layout->addSpacing(pixels(SPACING - GAP));
    layout->addWidget(fieldLabel(QStringLiteral("Username")));
    layout->addWidget(txtUsername);
    layout->addSpacing(pixels(SPACING - GAP));
    layout->addWidget(fieldLabel(QStringLiteral("Password")));
    layout->addWidget(txtPassword);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(chkRememberUsername, 0, Qt::AlignLeft);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(btnLogin);
    layout->addStretch(1);
    fillWithScroller(this, scroller1, content);
}

void LoginView::createActionBar()
{
    setRightContent({btnHelp});
    if (app && !app->isLEGACY_NAVIGATION)
        setLeftContent({btnBack});
    else {
        btnBack->setParent(this); // not in the bar at all: it takes no room there
        btnBack->hide();
    }
}

void LoginView::connectControls()
{
    // Whatever escapes a step of the sign-in ends it as a failed one.
    const auto failed = [this] { signInFailed(); };
    connect(btnLogin, &QPushButton::clicked, this,
            guarded("LoginView::btnLogin", [this] { btnLogin_clickHandler(); }, failed));
    connect(txtPassword, &QLineEdit::returnPressed, btnLogin, &QPushButton::click);
    connect(btnHelp, &QPushButton::clicked, this, &LoginView::btnHelp_clickHandler);
    connect(btnBack, &QPushButton::clicked, this, &LoginView::btnBack_clickHandler);
    connect(httpGetUserAccounts, &WebRequest::resultReceived, this,
            guarded("LoginView: accounts reply", [this](int status, const QString &body) {
                httpGetUserAccounts_resultHandler(status, body);
            }, failed));
    connect(httpGetUserAccounts, &WebRequest::faultOccurred, this,
            guarded("LoginView: accounts fault", [this](const QString &text) { httpGetUserAccounts_faultHandler(text); },
                    failed));
    connect(httpCreateUserDevice, &WebRequest::resultReceived, this,
            guarded("LoginView: registration reply", [this](int status, const QString &body) {
                httpCreateUserDevice_resultHandler(status, body);
            }, failed));
    connect(httpCreateUserDevice, &WebRequest::faultOccurred, this,
            guarded("LoginView: registration fault",
                    [this](const QString &text) { httpCreateUserDevice_faultHandler(text); }, failed));
}

LoginView::~LoginView()
{
    // The application may already be on its way out, so it is asked for afresh.
    abandonSignIn(PLVRMultipleChoiceQuestions::app());
}

void LoginView::viewCreated()
{
    setTabBarVisible(false);
}

void LoginView::viewActivated()
{
    chkRememberUsername->setChecked(app->rememberUsername);
    if (app->rememberUsername)
        txtUsername->setText(app->username);
    setTabBarVisible(true);
}

void LoginView::viewDeactivated()
{
    // Nothing else leaves this screen while the busy dialog covers it: it is being discarded or
    // another tab was chosen for the learner, and a sign-in finishing later must not open the
    // study tabs from a screen no longer shown.
    abandonSignIn(app);
}

void LoginView::abandonSignIn(PLVRMultipleChoiceQuestions *application)
{
    m_signIn->abandon(application);
}

void LoginView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LoginHelpView>());
}

void LoginView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void LoginView::btnLogin_clickHandler()
{
    m_signIn->start(txtUsername->text(), txtPassword->text());
}

void LoginView::httpGetUserAccounts_resultHandler(int statusCode, const QString &body)
{
    m_signIn->accountsReplied(statusCode, body);
}

void LoginView::httpGetUserAccounts_faultHandler(const QString &)
{
    m_signIn->accountsFailed();
}

void LoginView::goToPrivateZone()
{
    m_signIn->complete();
}

void LoginView::createUserDevice()
{
    m_signIn->registerDevice();
}

std::optional<qint32> LoginView::readDeviceId(const QString &body)
{
    return SignIn::readDeviceId(body);
}

void LoginView::httpCreateUserDevice_resultHandler(int statusCode, const QString &body)
{
    m_signIn->registrationReplied(statusCode, body);
}

void LoginView::httpCreateUserDevice_faultHandler(const QString &)
{
    m_signIn->registrationFailed();
}

void LoginView::signInFailed()
{
    m_signIn->fail();
}
