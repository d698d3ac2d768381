// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The card set's names of the cards.
#include <string>

// The name of the card of that index (0..26) in the card set in use; empty
// for an index out of range or a name the card set lacks.
std::string CardNameOf(int cardIndex);
