#pragma once

#include "DensityImage.h"
#include "Skin.h"
#include "SkinParts.h"

class QCheckBox;

// A check box drawn like the flat buttons: red with a cross while not ticked, green with a
// tick while ticked. Hovering, pressing and disabling change nothing; a disabled box is
// not dimmed. The label shows only when it has text, and takes no room otherwise.
//
//   setSkin<FlatCheckBoxSkin>(chkRememberUsername);
class FlatCheckBoxSkin : public Skin
{
    Q_OBJECT
public:
    static constexpr QRgb UNSELECTED_FILL = 0xDE2939;
    static constexpr QRgb SELECTED_FILL = 0x507C00;

    explicit FlatCheckBoxSkin(QCheckBox *host);

    QStringList states() const override;
    QCheckBox *hostComponent() const;

    SolidRect *bgRect() const { return m_bgRect; }
    QColor bgFill() const { return m_bgRect->fill(); }
    IconDisplay *iconDisplay() const { return m_iconDisplay; }
    LabelDisplay *labelDisplay() const { return m_labelDisplay; }
    // The picture source the icon shows now: &buttonIcon_Cross or &buttonIcon_Tick.
    const DensityImage *iconSource() const { return m_iconSource; }

    const DensityImage buttonIcon_Cross;
    const DensityImage buttonIcon_Tick;

    QSize sizeHint() const override;

protected:
    QString hostState() const override;
    void enterState(const QString &state) override;
    void commitProperties() override;
    void layoutContents() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint hitPoint() const;
    bool m_forwarding = false;
    SolidRect *m_bgRect;
    IconDisplay *m_iconDisplay;
    LabelDisplay *m_labelDisplay;
    const DensityImage *m_iconSource = nullptr;
};
