// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The classic windowing services the game is written against, on Qt 6.
#include "Clipboard.h"
#include "Dialogs.h"
#include "Format.h"
#include "Gdi.h"
#include "Help.h"
#include "Menus.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Modules.h"
#include "Profile.h"
#include "Styles.h"
#include "Types.h"
#include "Window.h"
