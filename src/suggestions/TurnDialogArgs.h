// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each turn dialog is told when it opens, passed as the dialog's
// parameter (WM_INITDIALOG's lParam) and kept by its procedure while it is open.
#include <cstdint>

#include "reasoning/RefutationRecording.h"

// The human names cards (2005): a suggestion in the piece's room, or an accusation.
struct NamingArgs {
    bool accusing;
};

// A computer's suggestion or accusation told to the human (2006).
struct AnnouncementArgs {
    int16_t player;
    bool accusing;
};

// A computer's suggestion reaches the human (2007): the slot of the hand it
// shows comes back, -1 when it holds none of the cards.
struct ShowCardArgs {
    int16_t suggester;
    int16_t shownSlot;
};

// The verdict of an accusation (2011).
struct VerdictArgs {
    int16_t player;
    bool correct;
};

// The human watches a computer answer (2008 its own suggestion, 2009
// another computer's): the answer itself, already decided.
using WatchedAnswerArgs = RefutationAnswer;

// Whom the open turn dialog is about: the computer announcing, answering or
// suggesting (0 for the human's own naming), and in 2009 the computer showing.
// Each procedure sets it when it opens; tests read which dialog asked whom.
struct TurnDialogSubject {
    int16_t player;
    int16_t shower;
};
void SetTurnDialogSubject(int16_t player, int16_t shower = -1);
TurnDialogSubject OpenTurnDialogSubject();
