#include "HomeView.h"

#include "EmbeddedImages.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "SchemaUpgrades.h"

#include <QLabel>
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
    const QPixmap picture(EmbeddedImages::HOME_VIEW_640W_960H);
    if (picture.isNull() || imgHome->width() <= 1)
        return;
    // Fill the screen, cropping the picture's edges evenly.
    const QPixmap scaled = picture.scaled(imgHome->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect crop(QPoint((scaled.width() - imgHome->width()) / 2, (scaled.height() - imgHome->height()) / 2), imgHome->size());
    imgHome->setPixmap(scaled.copy(crop));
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
    try {
        if (!m_schemaUpgrades)
            m_schemaUpgrades = std::make_unique<SchemaUpgrades>(PLVRMultipleChoiceQuestions::DATABASE_VERSION);
        if (!m_schemaUpgrades->isUpgradeRequired())
            return;
        if (m_schemaUpgrades->upgradeHasBeenAttempted)
            return;
        app->showBusyIndicator(QStringLiteral("Updating content..."));
        m_schemaUpgrades->startUpgrades([this] { upgradeCompleted(); }, [this] { upgradeFailed(); });
    } catch (const std::exception &) {
        upgradeFailed();
    }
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
