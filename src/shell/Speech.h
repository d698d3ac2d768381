// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game says to a screen reader as it changes: the news line, whose
// turn it is and what the person may do, a summons into a room, a step the
// board refuses. What one command or key says is gathered and said as one
// announcement when it ends, so a reader never cuts its own sentence short.
#include <cstddef>
#include <string>

#include "model/HumanMoveRules.h"

// Said now, or at the end of the command or key under way.
void Announce(const std::string& text);

// Announcements made while one lives are said together as it ends.
class SpeechBatch {
public:
    SpeechBatch();
    ~SpeechBatch();
    SpeechBatch(const SpeechBatch&) = delete;
    SpeechBatch& operator=(const SpeechBatch&) = delete;
};

// The news line's new text (nothing when it is empty or unchanged).
void SpeakNews(const char* text);
// Whose turn it is and what the person may do, when the phase has changed
// since it was last said.
void SpeakPhase();
// A step the board refused: a beep and the reason.
void SpeakRefusedStep(StepDirection direction);
// The person's piece called into a room among the case log's events from `first` on.
void SpeakSummons(std::size_t firstEvent);
// Forget what was said: a new game or a game taken up says its phase afresh.
void ForgetSpokenPhase();
