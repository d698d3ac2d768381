// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The style's standard icons read only when first drawn. Qt's widgets ask
// for some at construction (a menu bar for the button shown when its menus
// do not fit), and reading them loads the picture formats and decodes files,
// which a window that never draws them should not wait for.

// Puts a style in front of the application's style that hands out the bars'
// overflow icons deferred; everything else is the application's style
// unchanged. Once per
// application, before the first widget that asks for a standard icon.
void DeferStandardIcons();
