#include "LessonTopicVideoModeSelectorView.h"

#include "AppUtils.h"
#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "LessonTopicSelectorHelpView.h"
#include "LessonTopicVideoModeSelectorRow.h"
#include "LessonTopicVideoPlayerView.h"
#include "StudyHost.h"
#include "Question.h"
#include "TestParameters.h"
#include "User.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "Paths.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/ListRowControls.h"
#include "views/shared/RowList.h"
#include "views/shared/RowListControls.h"
#include "views/shared/ScreenControls.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;
using App = StudyHost;

LessonTopicVideoModeSelectorView::LessonTopicVideoModeSelectorView(QWidget *parent)
    : View(parent)
    , iconRightArrow(ButtonIcons::listItemRightArrow())
    , btnBack(ScreenControls::makeIconBackButton())
    , btnHelp(makeHelpButton())
    , imgThumbnailLarge(new QLabel)
    , lblTitle(ListRowControls::makeNameLabel(QStringLiteral("lblTitle")))
    , lstOptions(new RowList(QStringLiteral("lstOptions")))
    , app(App::app())
{
    setTitle(QStringLiteral("Video"));
    setBackground(this, Qt::white);

    imgThumbnailLarge->setObjectName(QStringLiteral("imgThumbnailLarge"));
    imgThumbnailLarge->setAlignment(Qt::AlignCenter);
    imgThumbnailLarge->setStyleSheet(QStringLiteral("background: black;"));
    imgThumbnailLarge->hide();

    auto *titleBox = new QWidget;
    auto *titleLayout = new QVBoxLayout(titleBox);
    const int margin = pixels(LayoutMetrics::SPACING);
    titleLayout->setContentsMargins(margin, margin, margin, margin);
    titleLayout->addWidget(lblTitle);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imgThumbnailLarge);
    layout->addWidget(titleBox);
    layout->addWidget(ListRowControls::makeRule(QStringLiteral("lnTitle")));
    layout->addWidget(lstOptions, 1);

    setLeftContent({btnBack});
    setRightContent({btnHelp});
    RowListControls::connectTaps(this, lstOptions,
                                      guarded("LessonTopicVideoModeSelectorView::lstOptions_changeHandler",
                                              [this](QListWidgetItem *item) { lstOptions_changeHandler(item); }));
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_clickHandler(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_clickHandler(); });
}

void LessonTopicVideoModeSelectorView::viewCreated()
{
    guard("LessonTopicVideoModeSelectorView::createContent", [this] { createContent(); });
}

void LessonTopicVideoModeSelectorView::createContent()
{
    lessonVideo = data().value<LessonVideoPtr>();
    items = {std::make_shared<LessonVideoMode>(LessonVideoMode::WATCH_VIDEO, QStringLiteral("Watch video"),
                                               QStringLiteral("Sit back and learn.")),
             std::make_shared<LessonVideoMode>(
                 LessonVideoMode::TAKE_TEST, QStringLiteral("Take test"),
                 QStringLiteral("Answer some questions that relate to the contents of the video."))};
    RowListControls::fill<LessonTopicVideoModeSelectorRow>(lstOptions, items, iconRightArrow);
    if (!lessonVideo)
        return;
    setTitle(lessonVideo->title());
    lblTitle->setText(lessonVideo->title());
    const QString relative = AppUtils::getLargeEmbeddedVideoThumbnailImageRelativeFilePath(*lessonVideo);
    if (!relative.isEmpty())
        thumbnail = QPixmap(QDir(Paths::installFolder()).filePath(relative));
    // No picture takes no room.
    imgThumbnailLarge->setVisible(!thumbnail.isNull());
    fitThumbnail();
}

void LessonTopicVideoModeSelectorView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    fitThumbnail();
}

void LessonTopicVideoModeSelectorView::fitThumbnail()
{
    if (thumbnail.isNull() || width() <= 0)
        return;
    // Across the screen's width, in proportion, at most half its height.
    const QSize area(width(), qMax(1, height() / 2));
    const qreal ratio = devicePixelRatioF();
    QPixmap fitted = thumbnail.scaled(area * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    imgThumbnailLarge->setPixmap(fitted);
    imgThumbnailLarge->setFixedHeight(fitted.deviceIndependentSize().toSize().height());
}

void LessonTopicVideoModeSelectorView::deselectItem()
{
    RowListControls::deselect(lstOptions);
}

void LessonTopicVideoModeSelectorView::lstOptions_changeHandler(QListWidgetItem *item)
{
    const int index = RowListControls::tappedIndex(*this, lstOptions, item, items.size());
    if (index < 0 || !lessonVideo)
        return;
    lstOptions->setCurrentItem(item);
    const QString alias = items.at(index)->alias;
    if (alias == LessonVideoMode::WATCH_VIDEO)
        watchVideo(lessonVideo);
    else if (alias == LessonVideoMode::TAKE_TEST)
        takeTest(lessonVideo);
}

void LessonTopicVideoModeSelectorView::watchVideo(const LessonVideoPtr &video)
{
    if (video && navigator())
        navigator()->pushView(ViewNavigator::factory<LessonTopicVideoPlayerView>(), QVariant::fromValue(video));
}

void LessonTopicVideoModeSelectorView::takeTest(const LessonVideoPtr &video)
{
    const auto user = app->currentUser();
    if (!video || !user || !navigator())
        return;
    auto run = TestParameters::starting(user, app->currentTestType(), TestMode::LESSON_VIDEO,
                                        Question::getForLessonVideo(app->ctx(), video->id(), user->id()));
    app->setCurrentTestParameters(run);

    if (run->questions.isEmpty()) {
        // The console needs a first question.
        app->alert(NO_QUESTIONS_MESSAGE, QStringLiteral("OK"), [self = QPointer<LessonTopicVideoModeSelectorView>(this)] {
            if (self)
                self->deselectItem();
        });
        return;
    }
    navigator()->pushView([] { return new TestConsoleView; });
}

void LessonTopicVideoModeSelectorView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void LessonTopicVideoModeSelectorView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LessonTopicSelectorHelpView>());
}
