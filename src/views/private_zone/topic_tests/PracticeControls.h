#pragma once

#include <QString>

class DensityImage;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// What the Practice tab's screens and list rows share, so the three lists look alike.
namespace PracticeControls {
// A bold, wrapped line of plain text: the row's name.
QLabel *makeNameLabel(const QString &objectName);
// A smaller, grey, wrapped line of plain text: counts and statements.
QLabel *makeDetailLabel(const QString &objectName);
// The arrow at the end of the row.
QLabel *makeArrow(const DensityImage &icon);
// A one-pixel rule across the row.
QWidget *makeRule(const QString &objectName);
// The row's content layout, with the row's margins and spacing.
QHBoxLayout *makeRowLayout(QWidget *group);
// The action bar's back button as a chevron alone: the long titles of the module and
// test-type lists need the room a "Back" label would take.
QPushButton *makeIconBackButton();
} // namespace PracticeControls
