#pragma once

#include "LessonVideo.h"
#include "LessonVideoMode.h"
#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>
#include <QPixmap>
#include <QString>

#include <memory>

class StudyHost;
class RowList;
class QLabel;
class QListWidgetItem;
class QPushButton;

// A video's screen: its large thumbnail and title, and the two choices, to watch it or to take
// a test on the questions linked to it. Pushed with the LessonVideo as data; made afresh each
// time the learner comes back, with no choice selected.
class LessonTopicVideoModeSelectorView : public View
{
    Q_OBJECT
public:
    explicit LessonTopicVideoModeSelectorView(QWidget *parent = nullptr);

    // Shown instead of opening the console when the video has no linked questions.
    static inline const QString NO_QUESTIONS_MESSAGE =
        QStringLiteral("There are no questions for this video!");

    void watchVideo(const LessonVideoPtr &lessonVideo);
    void takeTest(const LessonVideoPtr &lessonVideo);
    void deselectItem();

    const DensityImage iconRightArrow;
    QPushButton *btnBack;
    QPushButton *btnHelp;
    QLabel *imgThumbnailLarge;
    QLabel *lblTitle;
    RowList *lstOptions;
    // The rows of lstOptions.
    QList<std::shared_ptr<LessonVideoMode>> items;

protected:
    void viewCreated() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createContent();
    void fitThumbnail();
    void lstOptions_changeHandler(QListWidgetItem *item);
    void btnBack_clickHandler();
    void btnHelp_clickHandler();

    StudyHost *app;
    LessonVideoPtr lessonVideo;
    QPixmap thumbnail;
};
