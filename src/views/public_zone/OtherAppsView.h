#pragma once

#include "OtherApp.h"
#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>

class PLVRMultipleChoiceQuestions;
class QListWidget;
class QPushButton;

// The "Other Apps" tab's first screen (Android only): the publisher's other apps, the
// hazard-perception apps first, then the multiple-choice apps of the other test groups.
// Choosing one opens its store link in the system browser.
class OtherAppsView : public View
{
    Q_OBJECT
public:
    explicit OtherAppsView(QWidget *parent = nullptr);

    // "ANDROID" when the runtime version text begins with "AND", else "IOS".
    static QString platformWord(const QString &runtimeVersion);

    QListWidget *lstOtherApps;
    QList<OtherApp> otherApps;
    const DensityImage iconRightArrow;
    const DensityImage iconHazardPerception;
    const DensityImage iconCar;
    const DensityImage iconMotorcycle;
    const DensityImage iconLorry;
    const DensityImage iconBus;
    const DensityImage iconADI;
    const double scaleFactor;
    QPushButton *btnHelp;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A single-selection list that scrolls by touch.
    void setUpList();
    // A row for each of the other apps.
    void createRows();
    void connectControls();

    void buildOtherApps();
    // Rows as wide as the list, as tall as their wrapped texts need.
    void fitRows();
    void lstOtherApps_changeHandler();
    void btnHelp_clickHandler();

    PLVRMultipleChoiceQuestions *app;
};
