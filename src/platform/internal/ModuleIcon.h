// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QIcon>

#include "../Types.h"

// A window icon drawn from a module bitmap, decoded at the first request.
QIcon ModuleIcon(HGDIOBJ bitmap);
