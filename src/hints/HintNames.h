// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names a hint is told in: the card set's card names and the players'.
#include "reasoning/HintWords.h"

HintNames CurrentHintNames();
