#include "OtherAppsView.h"

#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "OtherAppsHelpView.h"
#include "OtherAppsRow.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "views/shared/ScreenControls.h"
#include "SystemBrowser.h"
#include "platform/DeviceInfo.h"
#include "platform/RuntimeDPI.h"
#include "skins/FlatPalette.h"
#include "skins/InitialFadeScrollerSkin.h"

#include <QListWidget>
#include <QPushButton>
#include <QScroller>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

OtherAppsView::OtherAppsView(QWidget *parent)
    : View(parent)
    , lstOtherApps(new QListWidget)
    , iconRightArrow(ButtonIcons::listItemRightArrow())
    , iconHazardPerception(EmbeddedImages::OTHER_APPS_HAZARD_PERCEPTION_160DPI,
                           EmbeddedImages::OTHER_APPS_HAZARD_PERCEPTION_240DPI,
                           EmbeddedImages::OTHER_APPS_HAZARD_PERCEPTION_320DPI)
    , iconCar(EmbeddedImages::OTHER_APPS_CAR_160DPI, EmbeddedImages::OTHER_APPS_CAR_240DPI,
              EmbeddedImages::OTHER_APPS_CAR_320DPI)
    , iconMotorcycle(EmbeddedImages::OTHER_APPS_MOTORCYCLE_160DPI, EmbeddedImages::OTHER_APPS_MOTORCYCLE_240DPI,
                     EmbeddedImages::OTHER_APPS_MOTORCYCLE_320DPI)
    , iconLorry(EmbeddedImages::OTHER_APPS_LORRY_160DPI, EmbeddedImages::OTHER_APPS_LORRY_240DPI,
                EmbeddedImages::OTHER_APPS_LORRY_320DPI)
    , iconBus(EmbeddedImages::OTHER_APPS_BUS_160DPI, EmbeddedImages::OTHER_APPS_BUS_240DPI,
              EmbeddedImages::OTHER_APPS_BUS_320DPI)
    , iconADI(EmbeddedImages::OTHER_APPS_ADI_160DPI, EmbeddedImages::OTHER_APPS_ADI_240DPI,
              EmbeddedImages::OTHER_APPS_ADI_320DPI)
    , scaleFactor(PLVRMultipleChoiceQuestions::app() ? PLVRMultipleChoiceQuestions::app()->scaleFactor()
                                                      : RuntimeDPI::scaleFactor())
    , btnHelp(makeHelpButton())
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Other Apps"));

    setUpList();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstOtherApps);

    createRows();
    setRightContent({btnHelp});
    connectControls();
}

void OtherAppsView::setUpList()
{
    lstOtherApps->setObjectName(QStringLiteral("lstOtherApps"));
    lstOtherApps->setSelectionMode(QAbstractItemView::SingleSelection);
    lstOtherApps->setFrameShape(QFrame::NoFrame);
    lstOtherApps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstOtherApps->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstOtherApps->setStyleSheet(QStringLiteral("QListWidget { background: white; }"
                                               "QListWidget::item { border: none; }"
                                               "QListWidget::item:selected { background: %1; }")
                                    .arg(FlatPalette::listSelection().name()));
    QScroller::grabGesture(lstOtherApps->viewport(), QScroller::LeftMouseButtonGesture);
    new InitialFadeScrollerSkin(lstOtherApps);
}

void OtherAppsView::createRows()
{
    buildOtherApps();
    for (const OtherApp &entry : std::as_const(otherApps)) {
        auto *item = new QListWidgetItem(lstOtherApps);
        lstOtherApps->setItemWidget(item, new OtherAppsRow(entry, *this));
    }
    fitRows();
}

void OtherAppsView::connectControls()
{
    // Only a change of selection opens a link; choosing the selected entry again does nothing.
    connect(lstOtherApps, &QListWidget::itemSelectionChanged, this, &OtherAppsView::lstOtherApps_changeHandler);
    connect(btnHelp, &QPushButton::clicked, this, &OtherAppsView::btnHelp_clickHandler);
}

void OtherAppsView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    fitRows();
}

void OtherAppsView::fitRows()
{
    const int width = qMax(lstOtherApps->viewport()->width(), pixels(200));
    for (int i = 0; i < lstOtherApps->count(); ++i) {
        QListWidgetItem *item = lstOtherApps->item(i);
        QWidget *row = lstOtherApps->itemWidget(item);
        const int height = row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
        item->setSizeHint(QSize(width, height));
    }
}

QString OtherAppsView::platformWord(const QString &runtimeVersion)
{
    return runtimeVersion.startsWith(QLatin1String("AND")) ? QStringLiteral("ANDROID") : QStringLiteral("IOS");
}

void OtherAppsView::buildOtherApps()
{
    struct Entry
    {
        const DensityImage &icon;
        QString name;
        QString description;
        QString linkStem;
        QString testGroupAlias; // empty for the hazard-perception apps
    };
    // The publisher's other apps; data of the edition.
    const QList<Entry> hazardPerception = {
        {iconHazardPerception, QStringLiteral("Hazard Perception Car & Motorcycle"),
         QStringLiteral("Video clips to practise spotting developing hazards."), QStringLiteral("HPT_CAR_"), QString()},
        {iconHazardPerception, QStringLiteral("Hazard Perception LGV & PCV"),
         QStringLiteral("Hazard clips filmed from the cab of a lorry or a bus."), QStringLiteral("HPT_LGV_PCV_"),
         QString()},
    };
    const QList<Entry> multipleChoice = {
        {iconCar, QStringLiteral("Car Theory Test"), QStringLiteral("Multiple-choice questions for car drivers."),
         QStringLiteral("MCQ_CAR_"), QStringLiteral("CAR")},
        {iconMotorcycle, QStringLiteral("Motorcycle Theory Test"),
         QStringLiteral("Multiple-choice questions for motorcyclists."), QStringLiteral("MCQ_MOTORCYCLE_"),
         QStringLiteral("MOTORCYCLE")},
        {iconLorry, QStringLiteral("LGV Theory Test"), QStringLiteral("Multiple-choice questions for lorry drivers."),
         QStringLiteral("MCQ_LORRY_"), QStringLiteral("LORRY")},
        {iconBus, QStringLiteral("Bus & Coach Theory Test"),
         QStringLiteral("Multiple-choice questions for bus and coach drivers."), QStringLiteral("MCQ_BUS_"),
         QStringLiteral("BUS")},
        {iconADI, QStringLiteral("ADI Theory Test"),
         QStringLiteral("Multiple-choice questions for driving instructors."), QStringLiteral("MCQ_ADI_"),
         QStringLiteral("ADI")},
    };

    const QString platform = platformWord(DeviceInfo::current().version);
    const QString goUrl = app ? app->WEB_SITE_GO_URL : QString();
    auto add = [&](const Entry &e) {
        otherApps.append(OtherApp(e.icon, e.name, e.description, goUrl + e.linkStem + platform));
    };
    for (const Entry &e : hazardPerception)
        add(e);
    for (const Entry &e : multipleChoice) {
        if (e.testGroupAlias != PLVRMultipleChoiceQuestions::TEST_GROUP_ALIAS)
            add(e);
    }
}

void OtherAppsView::lstOtherApps_changeHandler()
{
    const QList<QListWidgetItem *> selected = lstOtherApps->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = lstOtherApps->row(selected.first());
    if (row >= 0 && row < otherApps.size())
        SystemBrowser::openUrl(QUrl(otherApps.at(row).appStoreUrl()));
}

void OtherAppsView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<OtherAppsHelpView>());
}
