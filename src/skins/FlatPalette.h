#pragma once

#include <QColor>

// State fills of a flat skin colour variant. The label keeps one colour in every state.
struct FlatPalette
{
    QColor up;       // also "over": hovering changes nothing
    QColor down;     // pressed: darker than up
    QColor disabled; // paler than up; the label is not greyed
    QColor label;

    static FlatPalette standard() { return {QColor(0x4A5866), QColor(0x2E3842), QColor(0x96A1AC), Qt::white}; }
    static FlatPalette green() { return {QColor(0x507C00), QColor(0x365400), QColor(0x98B06C), Qt::white}; }
    static FlatPalette blue() { return {QColor(0x1F6FB8), QColor(0x134C82), QColor(0x86A9D0), Qt::white}; }
    static FlatPalette red() { return {QColor(0xDE2939), QColor(0xA11A26), QColor(0xE58891), Qt::white}; }
    // The text link draws no background at all.
    static QColor linkText() { return QColor(0x1F6FB8); }
    // The dark grey of body text on the study screens.
    static QColor bodyText() { return QColor(0x222222); }
    // The pale grey behind a screen's grouped panels.
    static QColor screenBackground() { return QColor(0xF2F4F6); }
};
