// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every dialog and message box of the game answered as a player would: the
// dice turned and taken, cards chosen, cards shown, answers recorded,
// results read, viewers closed.
#include "platform/DialogObserver.h"

void AnswerOpenedWindow(const OpenedWindow& opened);
