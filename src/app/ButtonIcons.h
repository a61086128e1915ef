#pragma once

#include "platform/DensityImage.h"

// The button icons with their four density variants, one maker each, so that every screen
// showing an icon shows the same pictures.
namespace ButtonIcons {
DensityImage help();
DensityImage settings();
DensityImage warningSmall();
DensityImage tick();
DensityImage cross();
DensityImage minus();
DensityImage plus();
DensityImage leftChevron();
DensityImage rightChevron();
DensityImage download();
DensityImage downloadAll();
DensityImage downloadCancel();
DensityImage downloadDelete();
DensityImage downloadDeleteAll();
// The arrow at the end of a list row.
DensityImage listItemRightArrow();
} // namespace ButtonIcons
