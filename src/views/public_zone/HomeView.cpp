#include "HomeView.h"

#include "EmbeddedImages.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "SchemaUpgrades.h"
#include "platform/Guard.h"

#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

HomeView::HomeView(QWidget *parent)
    : View(parent)
    , imgHome(new QLabel)
    , layout1(new QVBoxLayout(this))
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Pelvaro"));
    setActionBarVisible(false);
    imgHome->setObjectName(QStringLiteral("imgHome"));
    imgHome->setAlignment(Qt::AlignCenter);
    imgHome->setMinimumSize(1, 1);
    imgHome->setStyleSheet(QStringLiteral("background: white;"));
    layout1->setContentsMargins(0, 0, 0, 0);
    layout1->addWidget(imgHome);
    scaleImage();
}

HomeView::~HomeView() = default;

void HomeView::scaleImage()
{
    // Decoded once: each resize only scales it again.
    static const QImage picture(EmbeddedImages::HOME_VIEW_640W_960H);
    if (picture.isNull() || imgHome->width() <= 1)
        return;
    // The whole picture, title included, centred. The bands beside it stretch its edge pixels
    // outwards, so sky, horizon and road carry on to the window's edges.
    const QImage scaled = picture.scaled(imgHome->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QSize size = imgHome->size();
    const int x = (size.width() - scaled.width()) / 2;
    const int y = (size.height() - scaled.height()) / 2;
    QPixmap canvas(size);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    if (x > 0) {
        painter.drawImage(QRect(0, y, x, scaled.height()), scaled, QRect(0, 0, 1, scaled.height()));
        painter.drawImage(QRect(x + scaled.width(), y, size.width() - x - scaled.width(), scaled.height()), scaled,
                          QRect(scaled.width() - 1, 0, 1, scaled.height()));
    }
    if (y > 0) {
        painter.drawImage(QRect(x, 0, scaled.width(), y), scaled, QRect(0, 0, scaled.width(), 1));
        painter.drawImage(QRect(x, y + scaled.height(), scaled.width(), size.height() - y - scaled.height()), scaled,
                          QRect(0, scaled.height() - 1, scaled.width(), 1));
    }
    painter.drawImage(x, y, scaled);
    painter.end();
    imgHome->setPixmap(canvas);
}

void HomeView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    scaleImage();
}

void HomeView::viewActivated()
{
    upgradeDatabase();
}

void HomeView::upgradeDatabase()
{
    guard("HomeView::upgradeDatabase", [this] {
        if (!m_schemaUpgrades)
            m_schemaUpgrades = std::make_unique<SchemaUpgrades>(PLVRMultipleChoiceQuestions::DATABASE_VERSION);
        if (!m_schemaUpgrades->isUpgradeRequired())
            return;
        if (m_schemaUpgrades->upgradeHasBeenAttempted)
            return;
        app->showBusyIndicator(QStringLiteral("Updating content..."));
        m_schemaUpgrades->startUpgrades(guarded("HomeView::upgradeCompleted", [this] { upgradeCompleted(); },
                                                [this] { upgradeFailed(); }),
                                        guarded("HomeView::upgradeFailed", [this] { upgradeFailed(); }));
    }, [this] { upgradeFailed(); });
}

void HomeView::upgradeCompleted()
{
    app->hideBusyIndicator();
}

void HomeView::upgradeFailed()
{
    setTabBarVisible(false);
    app->alert(UPGRADE_FAILED_MESSAGE);
}
