#include "LessonTopicSelectorView.h"

#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "LessonTopic.h"
#include "LessonTopicSelectorHelpView.h"
#include "LessonTopicSelectorRow.h"
#include "LessonTopicSelectorSettingsView.h"
#include "LessonTopicVideoSelectorView.h"
#include "LessonVideo.h"
#include "StudyHost.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatPalette.h"
#include "views/shared/ListRowControls.h"
#include "views/shared/RowListControls.h"
#include "views/shared/ScreenControls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;
using App = StudyHost;


LessonTopicSelectorView::LessonTopicSelectorView(QWidget *parent)
    : View(parent)
    , iconRightArrow(ButtonIcons::listItemRightArrow())
    , bcTopicTests(new HorizontalStackedBarChart)
    , lblTopicsPassed(ListRowControls::makeProgressCaption(QStringLiteral("lblTopicsPassed"), true))
    , lblTopicsPassedText(ListRowControls::makeProgressCaption(QStringLiteral("lblTopicsPassedText"), false))
    , bcTopicTestsPassed(ListRowControls::makeProgressSwatch(QStringLiteral("bcTopicTestsPassed")))
    , lblTopicsNotPassed(ListRowControls::makeProgressCaption(QStringLiteral("lblTopicsNotPassed"), true))
    , lblTopicsNotPassedText(ListRowControls::makeProgressCaption(QStringLiteral("lblTopicsNotPassedText"), false))
    , bcTopicTestsNotPassed(ListRowControls::makeProgressSwatch(QStringLiteral("bcTopicTestsNotPassed")))
    , grpTopics_FilterWarning(new QPushButton(
          QStringLiteral("Only downloaded videos are shown")))
    , grpTopics_None(makeLabel(QStringLiteral("grpTopics_None")))
    , lstTopics(new RowList(QStringLiteral("lstTopics")))
    , btnSettings(makeIconButton(ButtonIcons::settings(), QStringLiteral("Settings"), QStringLiteral("btnSettings")))
    , btnHelp(ScreenControls::makeHelpButton())
    , app(App::app())
{
    setTitle(QStringLiteral("Learn"));
    bcTopicTests->setObjectName(QStringLiteral("bcTopicTests"));

    createContent();
    setRightContent({btnSettings, btnHelp});
    connectControls();

    grpTopics_FilterWarning->setVisible(false);
    grpTopics_None->setVisible(false);
}

void LessonTopicSelectorView::createContent()
{
    QWidget *progress = ListRowControls::makeProgressPanel(
        bcTopicTests, {bcTopicTestsPassed, lblTopicsPassed, lblTopicsPassedText},
        {bcTopicTestsNotPassed, lblTopicsNotPassed, lblTopicsNotPassedText});

    grpTopics_FilterWarning->setObjectName(QStringLiteral("grpTopics_FilterWarning"));
    ScreenControls::setIcon(grpTopics_FilterWarning, ButtonIcons::warningSmall());
    grpTopics_FilterWarning->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonSkin>(grpTopics_FilterWarning);
    LayoutMetrics::setTextSize(grpTopics_FilterWarning, LayoutMetrics::TEXT_SMALL);

    grpTopics_None->setText(QStringLiteral("There are no lesson videos to show."));
    grpTopics_None->setAlignment(Qt::AlignCenter);
    grpTopics_None->setContentsMargins(pixels(LayoutMetrics::MARGIN), pixels(LayoutMetrics::MARGIN),
                                       pixels(LayoutMetrics::MARGIN), pixels(LayoutMetrics::MARGIN));

    auto *notices = new QVBoxLayout;
    notices->setContentsMargins(pixels(LayoutMetrics::SPACING), pixels(LayoutMetrics::GAP), pixels(LayoutMetrics::SPACING), 0);
    notices->addWidget(grpTopics_FilterWarning);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(progress);
    layout->addLayout(notices);
    layout->addWidget(grpTopics_None);
    layout->addWidget(lstTopics, 1);
    layout->addStretch(0);
    ScreenControls::setBackground(this, Qt::white);
}

void LessonTopicSelectorView::connectControls()
{
    RowListControls::connectTaps(this, lstTopics,
                                      guarded("LessonTopicSelectorView::lstTopics_changeHandler",
                                              [this](QListWidgetItem *item) { lstTopics_changeHandler(item); }));
    connect(btnSettings, &QPushButton::clicked, this,
            guarded("LessonTopicSelectorView::btnSettings", [this] { btnSettings_clickHandler(); }));
    connect(grpTopics_FilterWarning, &QPushButton::clicked, this,
            guarded("LessonTopicSelectorView::grpTopics_FilterWarning",
                    [this] { grpTopics_FilterWarning_clickHandler(); }));
    connect(btnHelp, &QPushButton::clicked, this,
            guarded("LessonTopicSelectorView::btnHelp", [this] { btnHelp_clickHandler(); }));
}

QString LessonTopicSelectorView::videosWord(int count)
{
    return QStringLiteral("video") + plural(count);
}

void LessonTopicSelectorView::viewCreated()
{
    load();
}

void LessonTopicSelectorView::viewActivated()
{
    if (app->refreshLearnTabOnNextView)
        load();
}

void LessonTopicSelectorView::load()
{
    guard("LessonTopicSelectorView::load", [this] {
        loadProgressData();
        loadData();
        app->refreshLearnTabOnNextView = false;
    });
}

void LessonTopicSelectorView::loadProgressData()
{
    const auto user = app->currentUser();
    const int seen = user ? user->numberOfLessonVideosSeen() : 0;
    const int notSeen = user ? user->numberOfLessonVideosNeverSeen() : 0;

    ListRowControls::showProgress(bcTopicTests, {bcTopicTestsPassed, lblTopicsPassed, lblTopicsPassedText},
                                   {bcTopicTestsNotPassed, lblTopicsNotPassed, lblTopicsNotPassedText}, seen, notSeen,
                                   videosWord(seen) + QStringLiteral(" seen"),
                                   videosWord(notSeen) + QStringLiteral(" not yet seen"));
}

void LessonTopicSelectorView::loadData()
{
    QList<std::shared_ptr<LessonTopic>> records;
    if (const auto user = app->currentUser()) {
        records = LessonTopic::getLessonTopicsByTestType(app->ctx(), user->testTypeId(), user->id());
        if (app->onlyShowOfflineLessonVideos) {
            QList<std::shared_ptr<LessonTopic>> offline;
            for (const auto &topic : std::as_const(records)) {
                const auto videos = LessonVideo::getLessonVideosByTopicId(app->ctx(), topic->topicId(), user->id());
                LessonVideo::refreshIsFilePresentFlags(videos);
                if (LessonVideo::atLeastOneFilePresent(videos))
                    offline << topic;
            }
            records = offline;
        }
    }
    grpTopics_FilterWarning->setVisible(app->onlyShowOfflineLessonVideos);

    topics = records;
    RowListControls::fill<LessonTopicSelectorRow>(lstTopics, topics, iconRightArrow);
    grpTopics_None->setVisible(topics.isEmpty());
    lstTopics->setVisible(!topics.isEmpty());
}

void LessonTopicSelectorView::deselectItem()
{
    RowListControls::deselect(lstTopics);
}

void LessonTopicSelectorView::lstTopics_changeHandler(QListWidgetItem *item)
{
    const int index = RowListControls::tappedIndex(*this, lstTopics, item, topics.size());
    if (index < 0)
        return;
    const std::shared_ptr<LessonTopic> topic = topics.at(index);
    app->setCurrentLessonTopic(topic);
    deselectItem();
    navigator()->pushView(ViewNavigator::factory<LessonTopicVideoSelectorView>(), QVariant::fromValue(topic));
}

void LessonTopicSelectorView::btnSettings_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LessonTopicSelectorSettingsView>());
}

void LessonTopicSelectorView::grpTopics_FilterWarning_clickHandler()
{
    btnSettings_clickHandler();
}

void LessonTopicSelectorView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LessonTopicSelectorHelpView>());
}
