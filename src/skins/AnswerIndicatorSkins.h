#pragma once

#include "Skin.h"
#include "SkinParts.h"

class QAbstractButton;
class QCheckBox;
class QGraphicsOpacityEffect;
class QRadioButton;

// The indicator of an answer row: one small picture by state, the whole skin at half
// alpha while disabled. The answer text is the row's; `labelDisplay` shows the indicator's
// own label, which the rows leave empty, and then takes no room.
class AnswerIndicatorSkin : public Skin
{
    Q_OBJECT
public:
    // Where the three pictures live, relative to the install folder.
    static inline const QString UNSELECTED_FILE = QStringLiteral("assets/images/controls/unSelectedSmall.gif");
    static inline const QString SELECTED_FILE = QStringLiteral("assets/images/controls/selectedSmall.gif");
    static inline const QString CORRECT_FILE = QStringLiteral("assets/images/controls/selectedSmallCorrect.gif");
    // The same pictures compiled in.
    static inline const QString UNSELECTED_EMBEDDED = QStringLiteral(":/controls/unSelectedSmall.gif");
    static inline const QString SELECTED_EMBEDDED = QStringLiteral(":/controls/selectedSmall.gif");
    static inline const QString CORRECT_EMBEDDED = QStringLiteral(":/controls/selectedSmallCorrect.gif");

    QStringList states() const override;
    QAbstractButton *hostComponent() const;

    IconDisplay *img() const { return m_img; }
    LabelDisplay *labelDisplay() const { return m_labelDisplay; }
    // The picture shown in the current state, as the source it was loaded from.
    QString pictureSource() const { return m_pictureSource; }
    qreal alpha() const;

    QSize sizeHint() const override;

protected:
    explicit AnswerIndicatorSkin(QAbstractButton *host);
    // Ends the most derived constructor, once pictureFor() can be called.
    void finishConstruction();

    virtual QString pictureFor(const QString &state) const = 0;

    QString hostState() const override;
    void enterState(const QString &state) override;
    void commitProperties() override;
    void layoutContents() override;

private:
    IconDisplay *m_img;
    LabelDisplay *m_labelDisplay;
    QGraphicsOpacityEffect *m_opacity;
    QString m_pictureSource;
};

// Plain indicator: not chosen, chosen (or being pressed), and when disabled the chosen
// answer as the correct one.
class ImageRadioButtonSkin : public AnswerIndicatorSkin
{
    Q_OBJECT
public:
    explicit ImageRadioButtonSkin(QRadioButton *host);

protected:
    QString pictureFor(const QString &state) const override;
};

// The correct answer after a reveal: the same picture in every state.
class ImageRadioButtonSkinTicked : public AnswerIndicatorSkin
{
    Q_OBJECT
public:
    explicit ImageRadioButtonSkinTicked(QRadioButton *host);

protected:
    QString pictureFor(const QString &state) const override;
};

// As ImageRadioButtonSkin, with the pictures read from the install folder at run time.
class ImageCheckBoxSkin : public AnswerIndicatorSkin
{
    Q_OBJECT
public:
    explicit ImageCheckBoxSkin(QCheckBox *host);

protected:
    QString pictureFor(const QString &state) const override;
};

// As ImageRadioButtonSkinTicked, with the picture read from the install folder at run time.
class ImageCheckBoxSkinTicked : public AnswerIndicatorSkin
{
    Q_OBJECT
public:
    explicit ImageCheckBoxSkinTicked(QCheckBox *host);

protected:
    QString pictureFor(const QString &state) const override;
};
