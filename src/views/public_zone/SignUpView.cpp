#include "SignUpView.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "views/shared/ScreenControls.h"
#include "SignUpHelpView.h"
#include "SystemBrowser.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatPalette.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

SignUpView::SignUpView(QWidget *parent)
    : View(parent)
    , scroller1(new QScrollArea)
    , layout1(nullptr)
    , lblIntro(makeParagraph(QStringLiteral("To use this app you need an account on our web site. Signing up takes "
                                            "a minute and gives you one login for the app on all your devices."),
                             QStringLiteral("lblIntro")))
    , lblAfterSignUp(makeParagraph(QStringLiteral("Once you have signed up, come back to the app and log in on the "
                                                  "Login tab with your new username and password."),
                                   QStringLiteral("lblAfterSignUp")))
    , btnSignUp(new QPushButton(QStringLiteral("Sign up on our web site")))
    , btnHelp(makeHelpButton())
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Sign Up"));
    btnSignUp->setObjectName(QStringLiteral("btnSignUp"));
    btnSignUp->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonSkinGreen>(btnSignUp);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("signUpContent"));
    setBackground(content, FlatPalette::screenBackground());
    layout1 = new QVBoxLayout(content);
    const int margin = pixels(LayoutMetrics::MARGIN);
    layout1->setContentsMargins(margin, margin, margin, margin);
    layout1->setSpacing(pixels(LayoutMetrics::SPACING));
    layout1->addWidget(lblIntro);
    layout1->addWidget(btnSignUp);
    layout1->addWidget(lblAfterSignUp);
    layout1->addStretch(1);

    fillWithScroller(this, scroller1, content);

    setRightContent({btnHelp});
    connect(btnSignUp, &QPushButton::clicked, this, &SignUpView::btnSignUp_clickHandler);
    connect(btnHelp, &QPushButton::clicked, this, &SignUpView::btnHelp_clickHandler);
}

QUrl SignUpView::signUpUrl() const
{
    return QUrl(app->WEB_SITE_GO_URL + QStringLiteral("SIGN_UP_") + PLVRMultipleChoiceQuestions::TEST_GROUP_ALIAS);
}

void SignUpView::btnSignUp_clickHandler()
{
    SystemBrowser::openUrl(signUpUrl());
}

void SignUpView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<SignUpHelpView>());
}
