#include "LessonTopicVideoSelectorRow.h"

#include "AppUtils.h"
#include "LessonTopicVideoSelectorView.h"
#include "components/HorizontalStackedBarChart.h"
#include "components/VerticalStackedBarChart.h"
#include "platform/DensityImage.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatPalette.h"
#include "views/shared/ListRowControls.h"
#include "views/shared/RowList.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ListRowControls;
using LayoutMetrics::pixels;

LessonTopicVideoSelectorRow::LessonTopicVideoSelectorRow(LessonTopicVideoSelectorView &owner, QWidget *parent)
    : QWidget(parent)
    , imgThumbnail(new QLabel)
    , lblName(makeNameLabel(QStringLiteral("lblName")))
    , lblDuration(makeDetailLabel(QStringLiteral("lblDuration")))
    , bcScore(new VerticalStackedBarChart)
    , lblDownloadStatus(new QPushButton)
    , bcDownloadProgress(new HorizontalStackedBarChart)
    , hgDownloaded(makeDetailLabel(QStringLiteral("hgDownloaded")))
    , owner(owner)
{
    setUpControls();
    layOutRow();
    connectControls();
}

void LessonTopicVideoSelectorRow::setUpControls()
{
    imgThumbnail->setObjectName(QStringLiteral("imgThumbnail"));
    imgThumbnail->setFixedSize(pixels(96), pixels(54));
    imgThumbnail->setScaledContents(true);
    imgThumbnail->setStyleSheet(QStringLiteral("background: #333333;"));
    bcScore->setObjectName(QStringLiteral("bcScore"));
    bcScore->setFixedSize(pixels(8), pixels(54));
    lblDownloadStatus->setObjectName(QStringLiteral("lblDownloadStatus"));
    lblDownloadStatus->setCursor(Qt::PointingHandCursor);
    lblDownloadStatus->setMinimumSize(pixels(40), pixels(40));
    setSkin<FlatButtonSkin>(lblDownloadStatus);
    bcDownloadProgress->setObjectName(QStringLiteral("bcDownloadProgress"));
    bcDownloadProgress->setFixedHeight(pixels(8));
    bcDownloadProgress->setVisible(false);
    lblDuration->setWordWrap(false);
    hgDownloaded->setWordWrap(false);
    hgDownloaded->setText(QStringLiteral("On this device"));
    FlatPalette::setTextColor(hgDownloaded, QColor(0x2E8B2E));
    hgDownloaded->setVisible(false);
}

void LessonTopicVideoSelectorRow::layOutRow()
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(pixels(2));
    texts->addWidget(lblName);
    texts->addWidget(lblDuration);
    texts->addWidget(hgDownloaded);
    texts->addWidget(bcDownloadProgress);
    texts->addStretch(1);

    auto *group = new QWidget;
    QHBoxLayout *row = makeRowLayout(group);
    row->addWidget(bcScore, 0, Qt::AlignVCenter);
    row->addWidget(imgThumbnail, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(lblDownloadStatus, 0, Qt::AlignVCenter);

    // Only the status icon takes taps; the rest of the row leaves them to the list.
    for (QWidget *part : {static_cast<QWidget *>(imgThumbnail), static_cast<QWidget *>(lblName),
                          static_cast<QWidget *>(lblDuration), static_cast<QWidget *>(bcScore),
                          static_cast<QWidget *>(bcDownloadProgress), static_cast<QWidget *>(hgDownloaded)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(group);
    layout->addWidget(makeRule(QStringLiteral("lnBottom")));
}

void LessonTopicVideoSelectorRow::connectControls()
{
    connect(lblDownloadStatus, &QPushButton::clicked, this, [this] {
        if (m_data)
            emit downloadStatusClicked(m_data);
    });
}

QString LessonTopicVideoSelectorRow::durationText(int seconds)
{
    const int s = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void LessonTopicVideoSelectorRow::setData(const LessonVideoPtr &value)
{
    if (!value)
        return;
    disconnect(m_recordConnection);
    m_data = value;
    m_recordConnection = connect(value.get(), &LessonVideo::propertyChange, this,
                                 [this](const QString &name) { record_propertyChangeHandler(name); });

    lblName->setText(value->title());
    lblDuration->setText(durationText(value->duration()));
    const QPixmap thumbnail(AppUtils::getEmbeddedVideoThumbnailImageFilePath(*value));
    imgThumbnail->setPixmap(thumbnail);
    bcScore->setBarChartElements(owner.getBarChartElements(*value));
    bcScore->refresh();
    refreshDownloadStatus();
    refreshDownloadProgress();
}

void LessonTopicVideoSelectorRow::record_propertyChangeHandler(const QString &name)
{
    if (name == QLatin1String("downloadStatus"))
        refreshDownloadStatus();
    else if (name == QLatin1String("downloadPercentage"))
        refreshDownloadProgress();
}

void LessonTopicVideoSelectorRow::refreshDownloadStatus()
{
    const QString status = m_data->downloadStatus();
    const DensityImage *icon = &owner.buttonIcon_DownloadCancel;
    QString action = QStringLiteral("Cancel download");
    if (status == LessonVideo::STATUS_NOT_DOWNLOADED) {
        icon = &owner.buttonIcon_Download;
        action = QStringLiteral("Download video");
    } else if (status == LessonVideo::STATUS_DOWNLOADED) {
        icon = &owner.buttonIcon_DownloadDelete;
        action = QStringLiteral("Delete downloaded video");
    }
    ScreenControls::setIcon(lblDownloadStatus, *icon);
    lblDownloadStatus->setAccessibleName(action);
    lblDownloadStatus->setToolTip(action);
    const bool present = m_data->isFilePresent();
    const bool progress = LessonTopicVideoSelectorView::isDownloadProgressVisible(status);
    if (present != hgDownloaded->isVisibleTo(this) || progress != bcDownloadProgress->isVisibleTo(this)) {
        hgDownloaded->setVisible(present);
        bcDownloadProgress->setVisible(progress);
        // Hidden parts take no room: the list sizes the row again.
        owner.lstVideos->fitRows();
    }
}

void LessonTopicVideoSelectorRow::refreshDownloadProgress()
{
    bcDownloadProgress->setBarChartElementsLiveRefresh(
        LessonTopicVideoSelectorView::getBarChartElementsForDownloadProgress(m_data->downloadPercentage()));
}
