/*
 * Lets the learner step the size of a quick test and tick the My Questions choice, while StudyHost
 * holds both values. The constructor sets up the controls, lays them out, connects them and then
 * fills them by a first refresh. From then on a change takes one path: a handler writes the new
 * value to StudyHost, saves the persisted data and calls refreshQuickTestUI, which reads the
 * values back. The screen keeps no copy of the settings, so it shows what StudyHost holds.
 */
#include "views/private_zone/progress/SAQuickTestSettingsView.h"

#include "ButtonIcons.h"
#include "StudyHost.h"
#include "views/private_zone/progress/SAQuickTestSettingsHelpView.h"
#include "User.h"
#include "platform/DensityImage.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatCheckBoxSkin.h"
#include "views/shared/ScreenControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

SAQuickTestSettingsView::SAQuickTestSettingsView(QWidget *parent)
    : View(parent)
    , btnBack(ScreenControls::makeIconBackButton())
    , btnHelp(ScreenControls::makeHelpButton())
    , txtQuickTestNumberOfQuestions(makeLabel(QStringLiteral("txtQuickTestNumberOfQuestions"), LayoutMetrics::TEXT_TITLE, true))
    , btnQuickTestFewerQuestions1(makeIconButton(ButtonIcons::minus(), QStringLiteral("Fewer questions"),
                                                 QStringLiteral("btnQuickTestFewerQuestions1")))
    , btnQuickTestMoreQuestions1(makeIconButton(ButtonIcons::plus(), QStringLiteral("More questions"),
                                                QStringLiteral("btnQuickTestMoreQuestions1")))
    , chkQuickTestIncludeMyQuestions(new QCheckBox(QStringLiteral("Include some of My Questions")))
    , app(StudyHost::app())
{
    setTitle(QStringLiteral("Quick Test Settings"));
    // A QWidget subclass that does not paint its own background needs this attribute for Qt to
    // draw one from a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    ScreenControls::setBackground(this, Qt::white);
    setLeftContent({btnBack});
    setRightContent({btnHelp});

    setUpControls();
    createContent();
    connectControls();

    refreshQuickTestUI();
}

void SAQuickTestSettingsView::setUpControls()
{
    txtQuickTestNumberOfQuestions->setWordWrap(false);
    txtQuickTestNumberOfQuestions->setAlignment(Qt::AlignCenter);
    // Stops the label from narrowing for short numbers, so the buttons beside it stay put when the
    // size goes from 10 to 1.
    txtQuickTestNumberOfQuestions->setMinimumWidth(pixels(64));
    btnQuickTestFewerQuestions1->setMinimumSize(pixels(44), pixels(40));
    btnQuickTestMoreQuestions1->setMinimumSize(pixels(44), pixels(40));
    chkQuickTestIncludeMyQuestions->setObjectName(QStringLiteral("chkQuickTestIncludeMyQuestions"));
    setSkin<FlatCheckBoxSkin>(chkQuickTestIncludeMyQuestions);
}

void SAQuickTestSettingsView::createContent()
{
    auto *lblNumberOfQuestions = makeLabel(QStringLiteral("lblNumberOfQuestions"));
    lblNumberOfQuestions->setText(QStringLiteral("Number of questions in a quick test:"));
    auto *lblIncludeMyQuestions = makeLabel(QStringLiteral("lblIncludeMyQuestions"));
    lblIncludeMyQuestions->setText(QStringLiteral(
        "Tick the box to let about one question in ten come from your My Questions list, from those you last "
        "answered correctly."));

    // The stretches at both ends keep the three controls together in the middle. The stepper has
    // no parent until addLayout below puts it into the view's layout, which also makes its widgets
    // children of the view.
    auto *stepper = new QHBoxLayout;
    stepper->setSpacing(pixels(LayoutMetrics::GAP));
    stepper->addStretch(1);
    stepper->addWidget(btnQuickTestFewerQuestions1);
    stepper->addWidget(txtQuickTestNumberOfQuestions);
    stepper->addWidget(btnQuickTestMoreQuestions1);
    stepper->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    using namespace LayoutMetrics;
    layout->setContentsMargins(pixels(MARGIN), pixels(MARGIN), pixels(MARGIN), pixels(MARGIN));
    layout->setSpacing(pixels(SPACING));
    layout->addWidget(lblNumberOfQuestions);
    layout->addLayout(stepper);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(lblIncludeMyQuestions);
    layout->addWidget(chkQuickTestIncludeMyQuestions, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

void SAQuickTestSettingsView::connectControls()
{
    connect(btnBack, &QPushButton::clicked, this, guarded("SAQuickTestSettingsView::btnBack", [this] { btnBack_clickHandler(); }));
    connect(btnHelp, &QPushButton::clicked, this, guarded("SAQuickTestSettingsView::btnHelp", [this] { btnHelp_clickHandler(); }));
    connect(btnQuickTestFewerQuestions1, &QPushButton::clicked, this,
            guarded("SAQuickTestSettingsView::btnQuickTestFewerQuestions1",
                    [this] { btnQuickTestFewerQuestions1_clickHandler(); }));
    connect(btnQuickTestMoreQuestions1, &QPushButton::clicked, this,
            guarded("SAQuickTestSettingsView::btnQuickTestMoreQuestions1",
                    [this] { btnQuickTestMoreQuestions1_clickHandler(); }));
    // Listens to clicked and not to toggled, because refreshQuickTestUI calls setChecked, which
    // emits toggled when the state changes. With toggled, the first refresh in the constructor
    // could already run the handler and save.
    connect(chkQuickTestIncludeMyQuestions, &QCheckBox::clicked, this,
            guarded("SAQuickTestSettingsView::chkQuickTestIncludeMyQuestions",
                    [this] { chkQuickTestIncludeMyQuestions_clickHandler(); }));
}

// Asked of the current user at each call, not stored. Without a user the result is 0, which keeps
// the More button disabled.
int SAQuickTestSettingsView::bankSize() const
{
    const auto user = app->currentUser();
    return user ? user->numberOfQuestionsInAllTopics() : 0;
}

// Each button is enabled only while there is room in its direction. With a bank of 47, size 1
// leaves only More enabled, 47 leaves only Fewer, and 40 leaves both.
void SAQuickTestSettingsView::refreshQuickTestUI()
{
    const int size = app->quickTestNumberOfQuestions();
    txtQuickTestNumberOfQuestions->setText(QString::number(size));
    chkQuickTestIncludeMyQuestions->setChecked(app->quickTestIncludeMyQuestions());
    btnQuickTestFewerQuestions1->setEnabled(size > 1);
    btnQuickTestMoreQuestions1->setEnabled(size < bankSize());
}

// Moves the size along the multiples of ten, with 1 and the bank size as the end points. With a
// bank of 47, going up from 1 gives 10, 20, 30, 40 and then 47, as 50 is cut to the bank. Going
// down gives 40, as 47 % 10 = 7 is taken off, then 30, 20, 10 and at last 1, as 0 is raised to 1.
void SAQuickTestSettingsView::adjustQuickTestQuestions(int step)
{
    const int size = app->quickTestNumberOfQuestions();
    const int bank = bankSize();
    if (step > 0 && size == 1) {
        // The first step up from 1 lands on 10.
        step -= 1;
    } else if (step < 0 && size == bank) {
        // Down from the whole bank to the largest multiple of ten below it.
        step = bank % 10 != 0 ? -(bank % 10) : -10;
    }
    // Without the two cases above, 1 + 10 would give 11 and 47 - 10 would give 37, and later steps
    // would stay off the multiples of ten.
    int newSize = size + step;
    if (newSize < 1)
        newSize = 1;
    if (newSize > bank)
        newSize = bank;
    app->setQuickTestNumberOfQuestions(newSize);
    app->savePersistedData();
    refreshQuickTestUI();
}

void SAQuickTestSettingsView::btnQuickTestFewerQuestions1_clickHandler()
{
    adjustQuickTestQuestions(-10);
}

void SAQuickTestSettingsView::btnQuickTestMoreQuestions1_clickHandler()
{
    adjustQuickTestQuestions(10);
}

void SAQuickTestSettingsView::chkQuickTestIncludeMyQuestions_clickHandler()
{
    // Qt has already switched the box when clicked arrives, so isChecked gives the new choice.
    app->setQuickTestIncludeMyQuestions(chkQuickTestIncludeMyQuestions->isChecked());
    app->savePersistedData();
    refreshQuickTestUI();
}

void SAQuickTestSettingsView::btnBack_clickHandler()
{
    navigator()->popView();
}

void SAQuickTestSettingsView::btnHelp_clickHandler()
{
    navigator()->pushView(ViewNavigator::factory<SAQuickTestSettingsHelpView>());
}
