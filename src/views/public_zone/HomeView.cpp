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
    const QImage picture(EmbeddedImages::HOME_VIEW_640W_960H);
    if (picture.isNull() || imgHome->width() <= 1)
        return;
    // The whole picture, title included, centred; the bands above and below carry on the
    // colours of its top and bottom edges.
    QPixmap canvas(imgHome->size());
    QPainter painter(&canvas);
    painter.fillRect(QRect(0, 0, canvas.width(), canvas.height() / 2), picture.pixelColor(0, 0));
    painter.fillRect(QRect(0, canvas.height() / 2, canvas.width(), canvas.height() - canvas.height() / 2),
                     picture.pixelColor(0, picture.height() - 1));
    const QImage scaled = picture.scaled(imgHome->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2, scaled);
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
