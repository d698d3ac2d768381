// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures of the dialogs for the documentation: the first time a template
// opens in a run, its painted client area is saved as DIR/<module>-<template>.png;
// the dialog where the human shows a card also as <module>-2007-hand.png the
// first time it opens with a card to show.
#include <string>

#include <QImage>

#include "platform/DialogObserver.h"

void SetShotsDirectory(const std::string& dir);
void ShootFirstAppearance(const OpenedWindow& opened);
// DIR/<name>.png of any window's client area (the main window as "main").
void ShootWindow(HWND hwnd, const char* name);
// DIR/<name>.png of a picture painted elsewhere (a window of Qt's own).
void ShootImage(const QImage& image, const char* name);
