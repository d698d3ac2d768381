// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The marks made in the open notes, kept over a crash: the program hears of
// each mark as it is made and may keep the notes as OK would keep them now.
// OK and Cancel mean what they always did while the program runs.
#include <functional>

// Told after every mark of the open notes: a box, a memo settled or struck.
void SetNotesMarkListener(std::function<void()> listener);

// Runs `keep` while the human's notes hold what OK would keep at this moment
// (the sheets as marked and tidied, struck memos left out); the notes are put
// back as they were afterwards. Without open notes `keep` sees them as they are.
void WithOpenNotesKept(const std::function<void()>& keep);
