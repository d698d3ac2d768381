// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameNews.h"

#include <string>

#include "MainWindow.h"
#include "Speech.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "suggestions/TurnDialogSupport.h"

CaseNames CurrentCaseNames() {
    CaseNames names;
    names.players[0] = Game.PlayerName;
    for (int16_t p = 1; p < PLAYER_COUNT; ++p) names.players[p] = Game.ComputerNames[p];
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        char name[CARD_NAME_WIDTH];
        LoadCardName(c, name);
        names.cards[c] = name;
    }
    return names;
}

void ShowNews(const char* text) {
    if (!MessageLine) return;
    SetWindowText(MessageLine, text);
    SpeakNews(text);
}

std::string StepsLeftText() {
    if (Game.Phase != GamePhase::HumanMoving || !Game.Moving) return "";
    const int left = Game.MoveAllowance - Game.StepsTaken;
    return "Steps left: " + std::to_string(left < 0 ? 0 : left) + " of " + std::to_string(Game.MoveAllowance);
}

void ShowStepsLeft() { ShowNews(StepsLeftText().c_str()); }

void ShowComputerTurnNews(int16_t computer) {
    if (computer < 1 || computer >= PLAYER_COUNT) return;
    const PlayerRecord& player = Game.Players[computer];
    const std::string who = std::to_string(computer + 1) + " " + Game.ComputerNames[computer];
    std::string text = who + " is out of the game";
    // The turn's own entry in the log says what it rolled, or that it stayed.
    const auto& events = CaseLogEvents();
    for (auto e = events.rbegin(); e != events.rend() && player.inGame; ++e) {
        if (e->player != computer) continue;
        if (e->kind != CaseEventKind::Rolled && e->kind != CaseEventKind::Stayed) continue;
        std::string room = "a corridor";
        if (e->room >= 0) {
            char name[CARD_NAME_WIDTH];
            LoadCardName(ROOM_FIRST + e->room, name);
            room = std::string("the ") + name;
        }
        text = e->kind == CaseEventKind::Rolled ? who + " rolled " + std::to_string(e->value) + ", in " + room
                                                : who + " stayed in " + room;
        break;
    }
    ShowNews(text.c_str());
}

void ShowGameOverNews() {
    std::string text = "The game is over";
    if (Game.Winner == 0) text += ": you solved the case";
    else if (Game.Winner > 0)
        text += ": " + std::to_string(Game.Winner + 1) + " " + Game.ComputerNames[Game.Winner] + " solved the case";
    text += ". \"New Game\" deals the next one.";
    ShowNews(text.c_str());
}
