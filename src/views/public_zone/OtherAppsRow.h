#pragma once

#include "OtherApp.h"

#include <QWidget>

class OtherAppsView;
class QLabel;

// Renders one entry of the Other Apps list: a separator line above the entry's icon, name and
// description, with the owning screen's arrow at the end.
class OtherAppsRow : public QWidget
{
    Q_OBJECT
public:
    OtherAppsRow(const OtherApp &data, const OtherAppsView &owner, QWidget *parent = nullptr);

    const OtherApp &data() const { return m_data; }

    QWidget *separator;
    QWidget *group;
    QLabel *imgIcon;
    QLabel *lblName;
    QLabel *lblDescription;
    QLabel *imgArrow;

private:
    // The icons and the texts.
    void setUpParts(const OtherApp &data, const OtherAppsView &owner);
    // Icon, texts and arrow below the separator.
    void layOutRow();

    OtherApp m_data;
};
