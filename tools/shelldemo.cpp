// Builds a two-tab shell with a few plain screens and grabs it to PNG: portrait, an overlay
// state, a screen that hides the tab bar, and a notched iPhone.
//   plvr_shelldemo <outdir>
#include "ActionBar.h"
#include "DensityImage.h"
#include "DeviceInfo.h"
#include "EmbeddedImages.h"
#include "RuntimeDPI.h"
#include "TabBar.h"
#include "TabbedViewNavigator.h"
#include "View.h"
#include "dpi/CustomDPIProvider.h"
#include "dpi/NotchedIPhone.h"
#include "skins/BottomTabBarSkin.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

DensityImage embedded(const QString &stem)
{
    DensityImage image;
    for (int dpi : {160, 240, 320, 480})
        image.setSource(dpi, QStringLiteral(":/embedded/%1_%2DPI.png").arg(stem).arg(dpi));
    return image;
}

QToolButton *iconButton(const DensityImage &icon)
{
    auto *b = new QToolButton;
    b->setIcon(QIcon(icon.pixmap()));
    b->setIconSize(icon.pixmap().size());
    b->setAutoRaise(true);
    return b;
}

// A full-screen picture under the action bar.
class PictureScreen : public View
{
public:
    PictureScreen()
    {
        setTitle(QStringLiteral("Home"));
        setRightContent({iconButton(DensityImage(EmbeddedImages::BUTTON_ICON_HELP_160DPI, EmbeddedImages::BUTTON_ICON_HELP_240DPI,
                                                 EmbeddedImages::BUTTON_ICON_HELP_320DPI, EmbeddedImages::BUTTON_ICON_HELP_480DPI))});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap picture(EmbeddedImages::HOME_VIEW_640W_960H);
        p.drawPixmap(rect(), picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    }
};

// Rows that lead on, each with the list arrow.
class ListScreen : public View
{
public:
    explicit ListScreen(const QString &title, bool tabBar = true)
    {
        setTitle(title);
        setTabBarVisible(tabBar);
        auto *back = new QToolButton;
        back->setText(QStringLiteral("Back"));
        if (!tabBar)
            setLeftContent({back});
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        const DensityImage arrow(EmbeddedImages::LIST_ITEM_RIGHT_ARROW_160DPI, EmbeddedImages::LIST_ITEM_RIGHT_ARROW_240DPI,
                                 EmbeddedImages::LIST_ITEM_RIGHT_ARROW_320DPI, EmbeddedImages::LIST_ITEM_RIGHT_ARROW_480DPI);
        for (const char *text : {"Vehicle safety", "Road and traffic signs", "Loading the lorry", "Rules of the road",
                                 "Vehicle handling", "Incidents and accidents", "Documents"}) {
            auto *row = new QWidget;
            auto *h = new QHBoxLayout(row);
            h->setContentsMargins(RuntimeDPI::toPixels(12), RuntimeDPI::toPixels(14), RuntimeDPI::toPixels(12),
                                  RuntimeDPI::toPixels(14));
            auto *label = new QLabel(QString::fromLatin1(text));
            QFont f = label->font();
            f.setPixelSize(RuntimeDPI::toPixels(16));
            label->setFont(f);
            auto *icon = new QLabel;
            icon->setPixmap(arrow.pixmap());
            h->addWidget(label, 1);
            h->addWidget(icon);
            row->setStyleSheet(QStringLiteral("border-bottom: 1px solid #dddddd;"));
            layout->addWidget(row);
        }
        layout->addStretch(1);
    }
};

struct Shell
{
    TabbedViewNavigator tabs;
    Shell(QSize units)
    {
        tabs.setSkin(std::make_unique<BottomTabBarSkin>());
        tabs.addTab(QStringLiteral("Home"), [] { return new PictureScreen; }, embedded(QStringLiteral("TAB_HOME_SELECTED")));
        tabs.addTab(QStringLiteral("Practice"), [] { return new ListScreen(QStringLiteral("Practice")); },
                    embedded(QStringLiteral("TAB_SA_TOPIC_TESTS")));
        tabs.resize(RuntimeDPI::toPixels(units.width()), RuntimeDPI::toPixels(units.height()));
        tabs.show();
    }
};

bool grab(QWidget &w, const QString &dir, const QString &name)
{
    QApplication::processEvents();
    const QString file = QDir(dir).filePath(name);
    if (!w.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(file), w.width(), w.height());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    ViewNavigator::setTransitionsEnabled(false);
    const DeviceInfo here = DeviceInfo::fromSystem();
    std::printf("this machine: os \"%s\", version \"%s\", manufacturer \"%s\", %.0f DPI, %dx%d px, class %d\n",
                qPrintable(here.os), qPrintable(here.version), qPrintable(here.manufacturer), here.screenDPI,
                here.screenResolutionX, here.screenResolutionY,
                CustomDPIProvider(here.os, here.screenResolutionX, here.screenResolutionY, here.screenDPI).runtimeDPI());
    bool ok = true;
    {
        RuntimeDPI::setRuntimeDPI(160);
        Shell shell(QSize(320, 568));
        ok &= grab(shell.tabs, dir, QStringLiteral("shell-portrait.png"));
        shell.tabs.setOverlayControls(true);
        ok &= grab(shell.tabs, dir, QStringLiteral("shell-overlay.png"));
        shell.tabs.setOverlayControls(false);
        shell.tabs.setTabIcon(0, embedded(QStringLiteral("TAB_HOME")));
        shell.tabs.setTabIcon(1, embedded(QStringLiteral("TAB_SA_TOPIC_TESTS_SELECTED")));
        shell.tabs.setSelectedIndex(1);
        ok &= grab(shell.tabs, dir, QStringLiteral("shell-second-tab.png"));
        shell.tabs.selectedNavigator()->pushView([] { return new ListScreen(QStringLiteral("Module"), false); });
        ok &= grab(shell.tabs, dir, QStringLiteral("shell-tabbar-hidden.png"));
    }
    {
        // An iPhone XS: 1125 x 2436 pixels at 458 DPI, 375 x 812 layout units at class 480.
        DeviceInfo phone;
        phone.os = QStringLiteral("iPhone OS 12.1 iPhone11,2");
        phone.version = QStringLiteral("IOS 32,0,0,1");
        phone.manufacturer = QStringLiteral("Apple");
        phone.screenDPI = 458;
        phone.screenResolutionX = 1125;
        phone.screenResolutionY = 2436;
        DeviceInfo::setCurrent(phone);
        RuntimeDPI::setRuntimeDPI(CustomDPIProvider(phone.os, 1125, 2436, phone.screenDPI).runtimeDPI());
        ActionBar::setGlobalPaddingTop(NotchedIPhone::iPhoneNotchActionBarPaddingTop(phone.os, phone.screenDPI));
        Shell shell(QSize(375, 812));
        ok &= grab(shell.tabs, dir, QStringLiteral("shell-notched-iphone.png"));
    }
    return ok ? 0 : 1;
}
