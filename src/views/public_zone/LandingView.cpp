#include "LandingView.h"

#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "platform/DensityImage.h"
#include "platform/RuntimeDPI.h"
#include "skins/FlatButtonSkins.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

LandingView::LandingView(QWidget *parent)
    : View(parent)
    , imgHome(new QLabel(this))
    , btnGetStarted(new QPushButton(this))
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("InfoSplashView"));
    setActionBarVisible(false);
    setTabBarVisible(false);
    imgHome->setObjectName(QStringLiteral("imgHome"));
    imgHome->setAlignment(Qt::AlignCenter);
    btnGetStarted->setObjectName(QStringLiteral("btnGetStarted"));
    btnGetStarted->setText(QStringLiteral("Get started"));
    const DensityImage buttonIcon_RightChevron = ButtonIcons::rightChevron();
    btnGetStarted->setIcon(QIcon(buttonIcon_RightChevron.pixmap()));
    setSkin<FlatButtonWithRightIconSkin>(btnGetStarted);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgHome, 1);
    layout->addWidget(btnGetStarted, 0, Qt::AlignHCenter);
    connect(btnGetStarted, &QPushButton::clicked, this, &LandingView::btnGetStarted_clickHandler);
}

void LandingView::viewActivated()
{
    updateContent();
}

void LandingView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    if (isVisible())
        updateContent();
}

void LandingView::updateContent()
{
    static const QHash<QString, QString> iosPictures = {
        {"320x480", EmbeddedImages::LANDING_PAGE_640W_960H},   {"480x320", EmbeddedImages::LANDING_PAGE_960W_640H},
        {"320x568", EmbeddedImages::LANDING_PAGE_640W_1136H},  {"568x320", EmbeddedImages::LANDING_PAGE_1136W_640H},
        {"768x1024", EmbeddedImages::LANDING_PAGE_768W_1024H}, {"1024x768", EmbeddedImages::LANDING_PAGE_1024W_768H},
        {"512x682", EmbeddedImages::LANDING_PAGE_768W_1024H},  {"682x512", EmbeddedImages::LANDING_PAGE_1024W_768H},
    };
    const double scale = RuntimeDPI::scaleFactor();
    const int w = int(width() / scale);
    const int h = int(height() / scale);
    const QString sizeText = QStringLiteral("%1x%2").arg(w).arg(h);

    QString source = m_source;
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    if (app && app->isIOS && iosPictures.contains(sizeText))
        source = iosPictures.value(sizeText);
    if (app && app->isANDROID) {
        const bool landscape = w > h;
        source = landscape ? EmbeddedImages::LANDING_PAGE_2048W_768H_WHITE : EmbeddedImages::LANDING_PAGE_768W_1024H_WHITE;
        mode = landscape ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    }
    m_source = source;
    if (source.isEmpty())
        return;
    const QPixmap picture(source);
    if (picture.isNull()) {
        btnGetStarted->setText(QStringLiteral("Error: %1").arg(1));
        return;
    }
    const QSize area = imgHome->size();
    const QPixmap scaled = picture.scaled(area, mode, Qt::SmoothTransformation);
    // What overflows is cropped evenly from both sides.
    imgHome->setPixmap(scaled.copy(QRect(QPoint((scaled.width() - area.width()) / 2, (scaled.height() - area.height()) / 2), area)));
}

void LandingView::btnGetStarted_clickHandler()
{
    if (app)
        app->showPublicTabs();
}
