#include "SAHomeView.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "User.h"
#include "platform/Guard.h"

#include "skins/FlatButtonSkins.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SAHomeView::SAHomeView(QWidget *parent)
    : View(parent)
    , lblSummary(new QLabel)
    , btnLogout(new QPushButton(QStringLiteral("Logout")))
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Progress"));
    btnLogout->setObjectName(QStringLiteral("btnLogout"));
    setSkin<FlatButtonNoIconSkin>(btnLogout);
    setLeftContent({btnLogout});
    connect(btnLogout, &QPushButton::clicked, this, guarded("SAHomeView::btnLogout", [this] { btnLogout_clickHandler(); }));
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addStretch();
}

void SAHomeView::viewCreated()
{
    loadData();
}

void SAHomeView::viewActivated()
{
    if (app->refreshProgressTabOnNextView) {
        loadData();
        app->refreshProgressTabOnNextView = false;
    }
}

void SAHomeView::btnLogout_clickHandler()
{
    app->setCurrentUser(nullptr);
    app->showPublicTabs();
}

void SAHomeView::loadData()
{
    ++m_loads;
    const auto user = app->currentUser();
    if (!user)
        return;
    lblSummary->setText(QStringLiteral("%1\n\nCorrectly answered: %2 of %3\nMock tests passed: %4 of %5")
                            .arg(user->displayName())
                            .arg(user->numberOfQuestionsCorrectlyAnswered())
                            .arg(user->numberOfQuestionsInAllTopics())
                            .arg(user->numberOfMockTestsPassed())
                            .arg(user->numberOfMockTestsTaken()));
    if (app->syncEnabled && app->syncOnLogin) {
        app->syncOnLogin = false;
        app->startSync();
    }
}
