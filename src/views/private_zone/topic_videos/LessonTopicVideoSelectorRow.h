#pragma once

#include "LessonVideo.h"

#include <QWidget>

class HorizontalStackedBarChart;
class LessonTopicVideoSelectorView;
class QLabel;
class QPushButton;
class VerticalStackedBarChart;

// Renders one video of a topic's list: thumbnail, title, length, seen bar and download state.
// The row follows its record's announced changes, so a download shows as it runs; a tap on
// the status icon asks the screen to download, cancel or delete.
class LessonTopicVideoSelectorRow : public QWidget
{
    Q_OBJECT
public:
    explicit LessonTopicVideoSelectorRow(LessonTopicVideoSelectorView &owner, QWidget *parent = nullptr);

    LessonVideoPtr data() const { return m_data; }
    // A null record changes nothing the row shows.
    void setData(const LessonVideoPtr &value);

    // "m:ss" of a length in seconds.
    static QString durationText(int seconds);

    QLabel *imgThumbnail;
    QLabel *lblName;
    QLabel *lblDuration;
    VerticalStackedBarChart *bcScore;
    QPushButton *lblDownloadStatus;
    HorizontalStackedBarChart *bcDownloadProgress;
    QLabel *hgDownloaded;

signals:
    void downloadStatusClicked(const LessonVideoPtr &video);

private:
    // Names, sizes and the first visibility of the parts.
    void setUpControls();
    // Score bar, thumbnail, texts and status icon, above the rule.
    void layOutRow();
    void connectControls();

    void refreshDownloadStatus();
    void refreshDownloadProgress();
    void record_propertyChangeHandler(const QString &name);

    LessonTopicVideoSelectorView &owner;
    LessonVideoPtr m_data;
    QMetaObject::Connection m_recordConnection;
};
