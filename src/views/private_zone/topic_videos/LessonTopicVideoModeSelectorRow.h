#pragma once

#include "LessonVideoMode.h"
#include "platform/DensityImage.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

// One choice of a video's screen: its title, its description beneath and the list's right
// arrow, over a separator line. Drawn once onto an opaque white picture, which every repaint
// shows again until the row's record or width changes.
class LessonTopicVideoModeSelectorRow : public QWidget
{
    Q_OBJECT
public:
    explicit LessonTopicVideoModeSelectorRow(const DensityImage &iconRightArrow, QWidget *parent = nullptr);

    std::shared_ptr<LessonVideoMode> data() const { return m_data; }
    // A row given no record keeps what it showed.
    void setData(const std::shared_ptr<LessonVideoMode> &value);

    // The cached picture (null until first drawn).
    const QPixmap &picture() const { return m_picture; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Areas
    {
        QRect title;
        QRect description;
        int height = 0;
    };
    Areas areasFor(int width) const;
    void draw();

    QPixmap m_iconRightArrow;
    QFont m_titleFont;
    QFont m_descriptionFont;
    std::shared_ptr<LessonVideoMode> m_data;
    QPixmap m_picture;
};
