#pragma once

#include "FlatPalette.h"
#include "Skin.h"
#include "SkinParts.h"

#include <memory>

class QPushButton;

// The flat push-button family: a solid background by state ("up" and "over" share one,
// "down" and "disabled" have one each), the host's label and, in most members, its icon
// on top. Exactly one background is present at a time, as the bottom-most children; each
// is made on first use and reused. Label and icon look the same in every state.
//
//   setSkin<FlatButtonSkinRed>(btnToggleMyQuestions);
//   btnToggleMyQuestions->setText("Remove from My Questions");
class FlatButtonSkinBase : public Skin
{
    Q_OBJECT
public:
    ~FlatButtonSkinBase() override;

    QStringList states() const override;
    QPushButton *hostComponent() const;

    LabelDisplay *labelDisplay() const { return m_labelDisplay; }
    // nullptr in the label-only members and the link: the host's icon is not shown.
    IconDisplay *iconDisplay() const { return m_iconDisplay; }

    // Each nullptr until the first state that shows it.
    SolidRect *bgRect() const { return m_bg[0].rect.get(); }
    SolidRect *bgRect2() const { return m_bg[1].rect.get(); }
    SolidRect *bgRect3() const { return m_bg[2].rect.get(); }
    // The square-cornered halves, in the two members squared on one side.
    SolidRect *bgRectSquare() const { return m_bg[0].square.get(); }
    SolidRect *bgRect2Square() const { return m_bg[1].square.get(); }
    SolidRect *bgRect3Square() const { return m_bg[2].square.get(); }

    QSize sizeHint() const override;

protected:
    enum class Arrangement {
        IconThenLabel, // icon at the left edge, label centred, both placed directly
        IconLeftRow,   // one centred row: icon, label
        IconRightRow,  // one centred row: label, icon
        LabelOnly
    };
    enum class Shape { Round, SquareLeftRoundRight, RoundLeftSquareRight, Link };

    FlatButtonSkinBase(QPushButton *host, Arrangement arrangement, Shape shape, const FlatPalette &palette);

    QString hostState() const override;
    void enterState(const QString &state) override;
    void commitProperties() override;
    void layoutContents() override;

private:
    struct Background
    {
        std::unique_ptr<SolidRect> rect;
        std::unique_ptr<SolidRect> square;
    };
    void insertBackground(int index);
    void removeBackground();
    QColor fillFor(int index) const;
    QRect squareHalf() const;
    bool showsIcon() const;

    Arrangement m_arrangement;
    Shape m_shape;
    FlatPalette m_palette;
    LabelDisplay *m_labelDisplay = nullptr;
    IconDisplay *m_iconDisplay = nullptr;
    struct IconKey
    {
        qint64 cacheKey = 0;
        QSize size;
        qreal ratio = 0;
        bool operator==(const IconKey &) const = default;
    };
    IconKey m_iconKey; // what the icon part shows now
    Background m_bg[3]; // up/over, down, disabled
    int m_present = -1;
};

class FlatButtonSkin : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonSkin(QPushButton *host);
};

class FlatButtonWithLeftIconSkin : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonWithLeftIconSkin(QPushButton *host);
};

class FlatButtonWithRightIconSkin : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonWithRightIconSkin(QPushButton *host);
};

class FlatButtonWithRightIconSkinGreen : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonWithRightIconSkinGreen(QPushButton *host);
};

class FlatButtonNoIconSkin : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonNoIconSkin(QPushButton *host);
};

class FlatButtonSkinGreen : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonSkinGreen(QPushButton *host);
};

class FlatButtonSkinBlue : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonSkinBlue(QPushButton *host);
};

class FlatButtonSkinRed : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonSkinRed(QPushButton *host);
};

class FlatButtonSquareLeftRoundRightSkin : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonSquareLeftRoundRightSkin(QPushButton *host);
};

class FlatButtonRoundLeftSquareRightSkin : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonRoundLeftSquareRightSkin(QPushButton *host);
};

class FlatButtonSkinSmallLink : public FlatButtonSkinBase
{
    Q_OBJECT
public:
    explicit FlatButtonSkinSmallLink(QPushButton *host);
};
