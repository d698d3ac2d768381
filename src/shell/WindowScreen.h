// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine's screen in the real program: the turn dialogs, the main
// window's repaints and status line, and the players records at a game's end.
#include "engine/TurnScreen.h"
#include "platform/Types.h"

class WindowScreen : public TurnScreen {
public:
    explicit WindowScreen(HWND window) : window_(window) {}

    void PieceMoved(int16_t player) override;
    void PaintNow() override;
    void ComputerTurnBegins(int16_t computer) override;
    void ComputerWalked(int16_t computer, const std::vector<Square>& walk, int16_t roll) override;
    void ShowHand() override;
    int16_t ThrowDice() override;
    bool NameSuggestion() override;
    bool NameAccusation() override;
    void AnnounceSuggestion(int16_t computer) override;
    void AnnounceAccusation(int16_t computer) override;
    void WatchAnswer(const RefutationAnswer& answer) override;
    int16_t HumanShows(int16_t suggester) override;
    void ShowAccusationResult(int16_t player, bool correct) override;
    void ShowWrongAccusation(int16_t computer) override;
    void GameEnded() override;

private:
    HWND window_;
};
