// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameNews.h"

#include <string>

#include "MainWindow.h"
#include "Speech.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"
#include "services/CardWords.h"
#include "services/SeatLegend.h"
#include "suggestions/TurnDialogSupport.h"

CaseNames CurrentCaseNames() {
    CaseNames names;
    names.players[0] = Game.PlayerName;
    for (int16_t p = 1; p < PLAYER_COUNT; ++p) names.players[p] = Game.ComputerNames[p];
    for (int16_t c = 0; c < CARD_COUNT; ++c) {
        char name[CARD_NAME_WIDTH];
        LoadCardName(c, name);
        names.cards[c] = name;
        names.objects[c] = CardWords(c, CardForm::Object);
        names.phrases[c] = CardWords(c, CardForm::Phrase);
        names.tos[c] = CardWords(c, CardForm::To);
    }
    return names;
}

std::string SeatedPlayer(int16_t seat) {
    return PlayerBySeat(seat, SeatPlayerName(seat));
}

void ShowNews(const char* text) {
    if (!MessageLine) return;
    SetWindowText(MessageLine, text);
    SpeakNews(text);
}

std::string StepsLeftText() {
    if (Game.Phase != GamePhase::HumanMoving || !Game.Moving) return "";
    const int left = Game.MoveAllowance - Game.StepsTaken;
    const int shown = left < 0 ? 0 : left;
    // TRANSLATORS: the steps left of the player's move, "Steps left: 5 of 7"; {count} is the steps left.
    return Fill(TrN("Steps left: {count} of {allowance}", "Steps left: {count} of {allowance}",
                    static_cast<uint64_t>(shown)),
                {{"count", std::to_string(shown)}, {"allowance", std::to_string(Game.MoveAllowance)}});
}

void ShowStepsLeft() { ShowNews(StepsLeftText().c_str()); }

void ShowComputerTurnNews(int16_t computer) {
    if (computer < 1 || computer >= PLAYER_COUNT) return;
    const PlayerRecord& player = Game.Players[computer];
    const std::string who = SeatedPlayer(computer);
    std::string text = Fill(Tr("{player} is out of the game"), {{"player", who}});
    // The turn's own entry in the log says what it rolled, or that it stayed.
    const auto& events = CaseLogEvents();
    for (auto e = events.rbegin(); e != events.rend() && player.inGame; ++e) {
        if (e->player != computer) continue;
        if (e->kind != CaseEventKind::Rolled && e->kind != CaseEventKind::Stayed) continue;
        const std::string roll = std::to_string(e->value);
        if (e->room < 0) {
            text = e->kind == CaseEventKind::Rolled
                       ? Fill(Tr("{player} rolled {roll}, in a corridor"), {{"player", who}, {"roll", roll}})
                       : Fill(Tr("{player} stayed in a corridor"), {{"player", who}});
            break;
        }
        const std::string room = CardWords(ROOM_FIRST + e->room, CardForm::Phrase);
        if (e->kind == CaseEventKind::Rolled)
            // TRANSLATORS: the news after a computer's turn; {room} is "in the Bridge".
            text =
                Fill(Tr("{player} rolled {roll}, {room}"), {{"player", who}, {"roll", roll}, {"room", room}});
        else
            // TRANSLATORS: the news after a computer's turn; {room} is "in the Bridge".
            text = Fill(Tr("{player} stayed {room}"), {{"player", who}, {"room", room}});
        break;
    }
    ShowNews(text.c_str());
}

void ShowGameOverNews() {
    // TRANSLATORS: "New Game" is the Setup menu's command, in the three texts of a game's end.
    std::string text = Tr("The game is over. \"New Game\" deals the next one.");
    if (Game.Winner == 0)
        text = Tr("The game is over: you solved the case. \"New Game\" deals the next one.");
    else if (Game.Winner > 0)
        text = Fill(Tr("The game is over: {player} solved the case. \"New Game\" deals the next one."),
                    {{"player", SeatedPlayer(Game.Winner)}});
    ShowNews(text.c_str());
}
