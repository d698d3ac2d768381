#include "Themes.h"
std::unique_ptr<CardSetArt> makeCarnivalArt(const IconLibrary& icons) { return makeStarshipArt(icons); }
