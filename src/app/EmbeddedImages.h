#pragma once

#include <QString>

// The pictures compiled into the app, as the paths a picture control or a DensityImage takes.
// Icons come in 160, 240, 320 and 480 DPI variants (the Other Apps icons in 160, 240 and 320);
// the full-screen pictures are named by their pixel size. The _FILENAME rows are packaged
// icon files in the install folder.
class EmbeddedImages
{
public:
    EmbeddedImages() = delete;

    static inline const QString BUTTON_ICON_HELP_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_HELP_160DPI.png");
    static inline const QString BUTTON_ICON_HELP_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_HELP_240DPI.png");
    static inline const QString BUTTON_ICON_HELP_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_HELP_320DPI.png");
    static inline const QString BUTTON_ICON_HELP_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_HELP_480DPI.png");

    static inline const QString BUTTON_ICON_SETTINGS_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_160DPI.png");
    static inline const QString BUTTON_ICON_SETTINGS_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_240DPI.png");
    static inline const QString BUTTON_ICON_SETTINGS_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_320DPI.png");
    static inline const QString BUTTON_ICON_SETTINGS_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_480DPI.png");

    static inline const QString BUTTON_ICON_SETTINGS_SMALL_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_SMALL_160DPI.png");
    static inline const QString BUTTON_ICON_SETTINGS_SMALL_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_SMALL_240DPI.png");
    static inline const QString BUTTON_ICON_SETTINGS_SMALL_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_SMALL_320DPI.png");
    static inline const QString BUTTON_ICON_SETTINGS_SMALL_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_SETTINGS_SMALL_480DPI.png");

    static inline const QString BUTTON_ICON_WARNING_SMALL_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_WARNING_SMALL_160DPI.png");
    static inline const QString BUTTON_ICON_WARNING_SMALL_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_WARNING_SMALL_240DPI.png");
    static inline const QString BUTTON_ICON_WARNING_SMALL_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_WARNING_SMALL_320DPI.png");
    static inline const QString BUTTON_ICON_WARNING_SMALL_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_WARNING_SMALL_480DPI.png");

    static inline const QString BUTTON_ICON_TICK_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_TICK_160DPI.png");
    static inline const QString BUTTON_ICON_TICK_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_TICK_240DPI.png");
    static inline const QString BUTTON_ICON_TICK_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_TICK_320DPI.png");
    static inline const QString BUTTON_ICON_TICK_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_TICK_480DPI.png");

    static inline const QString BUTTON_ICON_CROSS_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_CROSS_160DPI.png");
    static inline const QString BUTTON_ICON_CROSS_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_CROSS_240DPI.png");
    static inline const QString BUTTON_ICON_CROSS_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_CROSS_320DPI.png");
    static inline const QString BUTTON_ICON_CROSS_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_CROSS_480DPI.png");

    static inline const QString BUTTON_ICON_MINUS_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_MINUS_160DPI.png");
    static inline const QString BUTTON_ICON_MINUS_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_MINUS_240DPI.png");
    static inline const QString BUTTON_ICON_MINUS_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_MINUS_320DPI.png");
    static inline const QString BUTTON_ICON_MINUS_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_MINUS_480DPI.png");

    static inline const QString BUTTON_ICON_PLUS_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_PLUS_160DPI.png");
    static inline const QString BUTTON_ICON_PLUS_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_PLUS_240DPI.png");
    static inline const QString BUTTON_ICON_PLUS_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_PLUS_320DPI.png");
    static inline const QString BUTTON_ICON_PLUS_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_PLUS_480DPI.png");

    static inline const QString BUTTON_ICON_LEFT_CHEVRON_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_LEFT_CHEVRON_160DPI.png");
    static inline const QString BUTTON_ICON_LEFT_CHEVRON_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_LEFT_CHEVRON_240DPI.png");
    static inline const QString BUTTON_ICON_LEFT_CHEVRON_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_LEFT_CHEVRON_320DPI.png");
    static inline const QString BUTTON_ICON_LEFT_CHEVRON_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_LEFT_CHEVRON_480DPI.png");

    static inline const QString BUTTON_ICON_RIGHT_CHEVRON_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_RIGHT_CHEVRON_160DPI.png");
    static inline const QString BUTTON_ICON_RIGHT_CHEVRON_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_RIGHT_CHEVRON_240DPI.png");
    static inline const QString BUTTON_ICON_RIGHT_CHEVRON_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_RIGHT_CHEVRON_320DPI.png");
    static inline const QString BUTTON_ICON_RIGHT_CHEVRON_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_RIGHT_CHEVRON_480DPI.png");

    static inline const QString BUTTON_ICON_DOWNLOAD_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_160DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_240DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_320DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_480DPI.png");

    static inline const QString BUTTON_ICON_DOWNLOAD_ALL_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_ALL_160DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_ALL_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_ALL_240DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_ALL_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_ALL_320DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_ALL_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_ALL_480DPI.png");

    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_160DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_240DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_320DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_480DPI.png");

    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_ALL_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_ALL_160DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_ALL_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_ALL_240DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_ALL_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_ALL_320DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_CANCEL_ALL_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_CANCEL_ALL_480DPI.png");

    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_160DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_240DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_320DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_480DPI.png");

    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_ALL_160DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_ALL_160DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_ALL_240DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_ALL_240DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_ALL_320DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_ALL_320DPI.png");
    static inline const QString BUTTON_ICON_DOWNLOAD_DELETE_ALL_480DPI = QStringLiteral(":/embedded/BUTTON_ICON_DOWNLOAD_DELETE_ALL_480DPI.png");

    static inline const QString LIST_ITEM_RIGHT_ARROW_160DPI = QStringLiteral(":/embedded/LIST_ITEM_RIGHT_ARROW_160DPI.png");
    static inline const QString LIST_ITEM_RIGHT_ARROW_240DPI = QStringLiteral(":/embedded/LIST_ITEM_RIGHT_ARROW_240DPI.png");
    static inline const QString LIST_ITEM_RIGHT_ARROW_320DPI = QStringLiteral(":/embedded/LIST_ITEM_RIGHT_ARROW_320DPI.png");
    static inline const QString LIST_ITEM_RIGHT_ARROW_480DPI = QStringLiteral(":/embedded/LIST_ITEM_RIGHT_ARROW_480DPI.png");

    static inline const QString TIMELINE_GRAB_HANDLE_160DPI = QStringLiteral(":/embedded/TIMELINE_GRAB_HANDLE_160DPI.png");
    static inline const QString TIMELINE_GRAB_HANDLE_240DPI = QStringLiteral(":/embedded/TIMELINE_GRAB_HANDLE_240DPI.png");
    static inline const QString TIMELINE_GRAB_HANDLE_320DPI = QStringLiteral(":/embedded/TIMELINE_GRAB_HANDLE_320DPI.png");
    static inline const QString TIMELINE_GRAB_HANDLE_480DPI = QStringLiteral(":/embedded/TIMELINE_GRAB_HANDLE_480DPI.png");

    // Other Apps list
    static inline const QString OTHER_APPS_HAZARD_PERCEPTION_160DPI = QStringLiteral(":/embedded/OTHER_APPS_HAZARD_PERCEPTION_160DPI.png");
    static inline const QString OTHER_APPS_HAZARD_PERCEPTION_240DPI = QStringLiteral(":/embedded/OTHER_APPS_HAZARD_PERCEPTION_240DPI.png");
    static inline const QString OTHER_APPS_HAZARD_PERCEPTION_320DPI = QStringLiteral(":/embedded/OTHER_APPS_HAZARD_PERCEPTION_320DPI.png");
    static inline const QString OTHER_APPS_CAR_160DPI = QStringLiteral(":/embedded/OTHER_APPS_CAR_160DPI.png");
    static inline const QString OTHER_APPS_CAR_240DPI = QStringLiteral(":/embedded/OTHER_APPS_CAR_240DPI.png");
    static inline const QString OTHER_APPS_CAR_320DPI = QStringLiteral(":/embedded/OTHER_APPS_CAR_320DPI.png");
    static inline const QString OTHER_APPS_MOTORCYCLE_160DPI = QStringLiteral(":/embedded/OTHER_APPS_MOTORCYCLE_160DPI.png");
    static inline const QString OTHER_APPS_MOTORCYCLE_240DPI = QStringLiteral(":/embedded/OTHER_APPS_MOTORCYCLE_240DPI.png");
    static inline const QString OTHER_APPS_MOTORCYCLE_320DPI = QStringLiteral(":/embedded/OTHER_APPS_MOTORCYCLE_320DPI.png");
    static inline const QString OTHER_APPS_LORRY_160DPI = QStringLiteral(":/embedded/OTHER_APPS_LORRY_160DPI.png");
    static inline const QString OTHER_APPS_LORRY_240DPI = QStringLiteral(":/embedded/OTHER_APPS_LORRY_240DPI.png");
    static inline const QString OTHER_APPS_LORRY_320DPI = QStringLiteral(":/embedded/OTHER_APPS_LORRY_320DPI.png");
    static inline const QString OTHER_APPS_BUS_160DPI = QStringLiteral(":/embedded/OTHER_APPS_BUS_160DPI.png");
    static inline const QString OTHER_APPS_BUS_240DPI = QStringLiteral(":/embedded/OTHER_APPS_BUS_240DPI.png");
    static inline const QString OTHER_APPS_BUS_320DPI = QStringLiteral(":/embedded/OTHER_APPS_BUS_320DPI.png");
    static inline const QString OTHER_APPS_ADI_160DPI = QStringLiteral(":/embedded/OTHER_APPS_ADI_160DPI.png");
    static inline const QString OTHER_APPS_ADI_240DPI = QStringLiteral(":/embedded/OTHER_APPS_ADI_240DPI.png");
    static inline const QString OTHER_APPS_ADI_320DPI = QStringLiteral(":/embedded/OTHER_APPS_ADI_320DPI.png");

    // Landing and Home screens
    static inline const QString LANDING_PAGE_640W_960H = QStringLiteral(":/embedded/LANDING_PAGE_640W_960H.png");
    static inline const QString LANDING_PAGE_960W_640H = QStringLiteral(":/embedded/LANDING_PAGE_960W_640H.png");
    static inline const QString LANDING_PAGE_640W_1136H = QStringLiteral(":/embedded/LANDING_PAGE_640W_1136H.png");
    static inline const QString LANDING_PAGE_1136W_640H = QStringLiteral(":/embedded/LANDING_PAGE_1136W_640H.png");
    static inline const QString LANDING_PAGE_768W_1024H = QStringLiteral(":/embedded/LANDING_PAGE_768W_1024H.png");
    static inline const QString LANDING_PAGE_1024W_768H = QStringLiteral(":/embedded/LANDING_PAGE_1024W_768H.png");
    static inline const QString LANDING_PAGE_640W_960H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_640W_960H_WHITE.png");
    static inline const QString LANDING_PAGE_960W_640H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_960W_640H_WHITE.png");
    static inline const QString LANDING_PAGE_640W_1136H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_640W_1136H_WHITE.png");
    static inline const QString LANDING_PAGE_1136W_640H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_1136W_640H_WHITE.png");
    static inline const QString LANDING_PAGE_768W_1024H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_768W_1024H_WHITE.png");
    static inline const QString LANDING_PAGE_1024W_768H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_1024W_768H_WHITE.png");
    static inline const QString LANDING_PAGE_2048W_768H_WHITE = QStringLiteral(":/embedded/LANDING_PAGE_2048W_768H_WHITE.png");
    static inline const QString HOME_VIEW_640W_960H = QStringLiteral(":/embedded/HOME_VIEW_640W_960H.png");
    static inline const QString HOME_VIEW_960W_640H = QStringLiteral(":/embedded/HOME_VIEW_960W_640H.png");
    static inline const QString HOME_VIEW_640W_1136H = QStringLiteral(":/embedded/HOME_VIEW_640W_1136H.png");
    static inline const QString HOME_VIEW_1136W_640H = QStringLiteral(":/embedded/HOME_VIEW_1136W_640H.png");
    static inline const QString HOME_VIEW_768W_1024H = QStringLiteral(":/embedded/HOME_VIEW_768W_1024H.png");
    static inline const QString HOME_VIEW_1024W_768H = QStringLiteral(":/embedded/HOME_VIEW_1024W_768H.png");
    static inline const QString HOME_VIEW_2048W_768H = QStringLiteral(":/embedded/HOME_VIEW_2048W_768H.png");

    static inline const QString LIST_ITEM_RIGHT_ARROW_160DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-chevron-right_20_0_848484_none.png");
    static inline const QString LIST_ITEM_RIGHT_ARROW_240DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-chevron-right_30_0_848484_none.png");
    static inline const QString LIST_ITEM_RIGHT_ARROW_320DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-chevron-right_40_0_848484_none.png");
    static inline const QString LIST_ITEM_RIGHT_ARROW_480DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-chevron-right_60_0_848484_none.png");
    static inline const QString BUTTON_ICON_HELP_160DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-question-circle_15_0_000000_none.png");
    static inline const QString BUTTON_ICON_HELP_240DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-question-circle_22_0_000000_none.png");
    static inline const QString BUTTON_ICON_HELP_320DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-question-circle_30_0_000000_none.png");
    static inline const QString BUTTON_ICON_HELP_480DPI_FILENAME = QStringLiteral("assets/images/button-icons/fa-question-circle_45_0_000000_none.png");
};
