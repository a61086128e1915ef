#pragma once

#include <QObject>

// The app-wide queue of lesson-video downloads. Lesson videos are switched off in this edition;
// a new queue is empty and downloads nothing until it is given videos.
class VideoDownloadQueue : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
