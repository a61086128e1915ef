#include "LessonTopicSelectorSettingsView.h"

#include "LessonTopicSelectorSettingsHelpView.h"
#include "StudyHost.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatCheckBoxSkin.h"
#include "views/shared/ScreenControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using LayoutMetrics::pixels;

LessonTopicSelectorSettingsView::LessonTopicSelectorSettingsView(QWidget *parent)
    : View(parent)
    , btnBack(ScreenControls::makeBackButton())
    , btnHelp(ScreenControls::makeHelpButton())
    , chkOnlyShowOfflineVideos(new QCheckBox(QStringLiteral("Only show downloaded videos")))
    , app(StudyHost::app())
{
    setTitle(QStringLiteral("Settings"));
    ScreenControls::setBackground(this, Qt::white);
    setLeftContent({btnBack});
    setRightContent({btnHelp});

    chkOnlyShowOfflineVideos->setObjectName(QStringLiteral("chkOnlyShowOfflineVideos"));
    setSkin<FlatCheckBoxSkin>(chkOnlyShowOfflineVideos);
    chkOnlyShowOfflineVideos->setChecked(app && app->onlyShowOfflineLessonVideos);

    QLabel *lblOnlyShowOfflineVideos = ScreenControls::makeLabel(QStringLiteral("lblOnlyShowOfflineVideos"));
    lblOnlyShowOfflineVideos->setText(
        QStringLiteral("Tick the box to list only the videos you have downloaded to this device."));

    auto *layout = new QVBoxLayout(this);
    const int margin = pixels(LayoutMetrics::MARGIN);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(pixels(LayoutMetrics::SPACING));
    layout->addWidget(lblOnlyShowOfflineVideos);
    layout->addWidget(chkOnlyShowOfflineVideos, 0, Qt::AlignLeft);
    layout->addStretch(1);

    connect(btnBack, &QPushButton::clicked, this,
            guarded("LessonTopicSelectorSettingsView::btnBack", [this] { btnBack_clickHandler(); }));
    connect(btnHelp, &QPushButton::clicked, this,
            guarded("LessonTopicSelectorSettingsView::btnHelp", [this] { btnHelp_clickHandler(); }));
    connect(chkOnlyShowOfflineVideos, &QCheckBox::clicked, this,
            guarded("LessonTopicSelectorSettingsView::chkOnlyShowOfflineVideos",
                    [this] { chkOnlyShowOfflineVideos_clickHandler(); }));
}

void LessonTopicSelectorSettingsView::chkOnlyShowOfflineVideos_clickHandler()
{
    app->onlyShowOfflineLessonVideos = chkOnlyShowOfflineVideos->isChecked();
    app->savePersistedData();
    chkOnlyShowOfflineVideos->setChecked(app->onlyShowOfflineLessonVideos);
    app->refreshLearnTabOnNextView = true;
}

void LessonTopicSelectorSettingsView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void LessonTopicSelectorSettingsView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LessonTopicSelectorSettingsHelpView>());
}
