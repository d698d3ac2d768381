// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's resources live in the Qt resource system under :/program;
// the platform reads them as the program's own module.
namespace vestrel_resources {
int Anchor = 0;
}
