#include "ButtonIcons.h"

#include "EmbeddedImages.h"

namespace ButtonIcons {

DensityImage help()
{
    return {EmbeddedImages::BUTTON_ICON_HELP_160DPI, EmbeddedImages::BUTTON_ICON_HELP_240DPI,
            EmbeddedImages::BUTTON_ICON_HELP_320DPI, EmbeddedImages::BUTTON_ICON_HELP_480DPI};
}

DensityImage settings()
{
    return {EmbeddedImages::BUTTON_ICON_SETTINGS_160DPI, EmbeddedImages::BUTTON_ICON_SETTINGS_240DPI,
            EmbeddedImages::BUTTON_ICON_SETTINGS_320DPI, EmbeddedImages::BUTTON_ICON_SETTINGS_480DPI};
}

DensityImage warningSmall()
{
    return {EmbeddedImages::BUTTON_ICON_WARNING_SMALL_160DPI, EmbeddedImages::BUTTON_ICON_WARNING_SMALL_240DPI,
            EmbeddedImages::BUTTON_ICON_WARNING_SMALL_320DPI, EmbeddedImages::BUTTON_ICON_WARNING_SMALL_480DPI};
}

DensityImage tick()
{
    return {EmbeddedImages::BUTTON_ICON_TICK_160DPI, EmbeddedImages::BUTTON_ICON_TICK_240DPI,
            EmbeddedImages::BUTTON_ICON_TICK_320DPI, EmbeddedImages::BUTTON_ICON_TICK_480DPI};
}

DensityImage cross()
{
    return {EmbeddedImages::BUTTON_ICON_CROSS_160DPI, EmbeddedImages::BUTTON_ICON_CROSS_240DPI,
            EmbeddedImages::BUTTON_ICON_CROSS_320DPI, EmbeddedImages::BUTTON_ICON_CROSS_480DPI};
}

DensityImage minus()
{
    return {EmbeddedImages::BUTTON_ICON_MINUS_160DPI, EmbeddedImages::BUTTON_ICON_MINUS_240DPI,
            EmbeddedImages::BUTTON_ICON_MINUS_320DPI, EmbeddedImages::BUTTON_ICON_MINUS_480DPI};
}

DensityImage plus()
{
    return {EmbeddedImages::BUTTON_ICON_PLUS_160DPI, EmbeddedImages::BUTTON_ICON_PLUS_240DPI,
            EmbeddedImages::BUTTON_ICON_PLUS_320DPI, EmbeddedImages::BUTTON_ICON_PLUS_480DPI};
}

DensityImage leftChevron()
{
    return {EmbeddedImages::BUTTON_ICON_LEFT_CHEVRON_160DPI, EmbeddedImages::BUTTON_ICON_LEFT_CHEVRON_240DPI,
            EmbeddedImages::BUTTON_ICON_LEFT_CHEVRON_320DPI, EmbeddedImages::BUTTON_ICON_LEFT_CHEVRON_480DPI};
}

DensityImage rightChevron()
{
    return {EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_160DPI, EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_240DPI,
            EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_320DPI, EmbeddedImages::BUTTON_ICON_RIGHT_CHEVRON_480DPI};
}

DensityImage download()
{
    return {EmbeddedImages::BUTTON_ICON_DOWNLOAD_160DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_240DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_320DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_480DPI};
}

DensityImage downloadAll()
{
    return {EmbeddedImages::BUTTON_ICON_DOWNLOAD_ALL_160DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_ALL_240DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_ALL_320DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_ALL_480DPI};
}

DensityImage downloadCancel()
{
    return {EmbeddedImages::BUTTON_ICON_DOWNLOAD_CANCEL_160DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_CANCEL_240DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_CANCEL_320DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_CANCEL_480DPI};
}

DensityImage downloadDelete()
{
    return {EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_160DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_240DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_320DPI, EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_480DPI};
}

DensityImage downloadDeleteAll()
{
    return {EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_ALL_160DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_ALL_240DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_ALL_320DPI,
            EmbeddedImages::BUTTON_ICON_DOWNLOAD_DELETE_ALL_480DPI};
}

DensityImage listItemRightArrow()
{
    return {EmbeddedImages::LIST_ITEM_RIGHT_ARROW_160DPI, EmbeddedImages::LIST_ITEM_RIGHT_ARROW_240DPI,
            EmbeddedImages::LIST_ITEM_RIGHT_ARROW_320DPI, EmbeddedImages::LIST_ITEM_RIGHT_ARROW_480DPI};
}

} // namespace ButtonIcons
