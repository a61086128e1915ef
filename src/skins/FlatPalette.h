#pragma once

#include <QColor>
#include <QString>

class QWidget;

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
    // The dark grey of body text, and of what is typed into a field.
    static QColor bodyText() { return QColor(0x222222); }
    // The lighter grey of dates, descriptions and other details under a line of body text.
    static QColor secondaryText() { return QColor(0x5F6B77); }
    // The slate of a caption over a field or a figure: the standard fill, so it reads as a label.
    static QColor captionText() { return standard().up; }
    // The pale grey of one-pixel rules between rows and under headers.
    static QColor rule() { return QColor(0xDDDDDD); }
    // The pale blue behind a list's selected row.
    static QColor listSelection() { return QColor(0xDCE8F5); }
    // The pale grey behind a screen's grouped panels.
    static QColor screenBackground() { return QColor(0xF2F4F6); }

    // Gives one widget its text colour through its own style sheet, followed by any other
    // declarations it carries. A leaf sheet leaves the window's font and the dimming alone.
    static void setTextColor(QWidget *widget, const QColor &colour, const QString &otherDeclarations = {});
};
