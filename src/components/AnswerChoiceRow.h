#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QLabel;
class SolidRect;

// What the two answer rows share: an indicator, then the answer area (a background behind
// the answer picture `img` and the answer text `lbl`). The indicator's selection is the
// row's. Subclasses decide the indicator, its skins, the background rule and taps.
class AnswerChoiceRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb COLOR_NOT_CHOSEN = 0xFFFFCF;
    static constexpr QRgb COLOR_CHOSEN = 0xCADFF4;
    // The answer text of a disabled row.
    static constexpr QRgb DISABLED_TEXT = 0x9A9A9A;

    QString label() const;
    // The empty text hides the answer text and takes it out of the layout.
    void setLabel(const QString &label);

    bool selected() const;
    virtual void setSelected(bool selected) = 0;

    QString imageSource() const { return m_imageSource; }
    // FOLDER_ASSETS + "/images/" + a stored name; "" hides the picture. A source that does not
    // resolve inside that folder, or does not load, shows no picture either.
    void setImageSource(const QString &source);

    // True gives the indicator its ticked skin, false the plain one.
    void setShowTick(bool showTick);

    QString fontWeight() const { return m_fontWeight; }
    // "normal" or "bold": the weight of the answer text.
    void setFontWeight(const QString &weight);

    QColor bgColor() const;
    // Recolours the background from the selection.
    virtual void refreshUI() = 0;

    QAbstractButton *indicator() const { return m_indicator; }
    SolidRect *bgRect() const { return m_bgRect; }
    QLabel *img() const { return m_img; }
    QLabel *lbl() const { return m_lbl; }

signals:
    // label, selected, value and fontWeight, only on a real change.
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    // Takes ownership of the indicator, which the subclass has made.
    AnswerChoiceRow(QAbstractButton *indicator, QWidget *parent);
    // Ends the subclass's constructor: gives the indicator its plain skin.
    void finishConstruction();

    bool pictureShown() const;
    void setBgColor(QRgb color);

    virtual void applySkin(bool ticked) = 0;
    // A tap on the answer text or picture.
    virtual void answerTapped() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_indicator;
    SolidRect *m_bgRect;
    QLabel *m_img;
    QLabel *m_lbl;
    QString m_imageSource;
    QString m_fontWeight = QStringLiteral("normal");
    bool m_showTick = false;
    QObject *m_pressTarget = nullptr;
};
