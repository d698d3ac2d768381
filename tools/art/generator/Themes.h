// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CardSetArt.h"

#include <memory>

// The card sets this generator draws.
std::unique_ptr<CardSetArt> makeStarshipArt(const IconLibrary& icons);
std::unique_ptr<CardSetArt> makeCarnivalArt(const IconLibrary& icons);

// Room pictures, one function per card set.
void paintStarshipRoom(QPainter& painter, const IconLibrary& icons, int room, const QString& name);
void paintCarnivalRoom(QPainter& painter, const IconLibrary& icons, int room, const QString& name);
