// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Speech.h"

#include <optional>

#include "MainWindow.h"
#include "WhereAmI.h"
#include "engine/CaseLog.h"
#include "engine/TurnEngine.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "model/RoomWays.h"
#include "platform/Windows.h"

namespace {

int Batches = 0;
std::string Pending;
std::string LastNews;
std::optional<GamePhase> SpokenPhase;

void Say(const std::string& text) {
    if (!text.empty() && MainWindow) AnnounceForScreenReader(MainWindow, text.c_str());
}

std::string Here() {
    const PlayerRecord& me = Game.Players[0];
    return PlaceName(me.col, me.row);
}

std::string HerePhrase() {
    const PlayerRecord& me = Game.Players[0];
    return PlacePhrase(me.col, me.row);
}

// A move out of a room begins on its door, where any key but the one out
// ends the move in the room; a 12 may go into any room.
std::string MoveBeginsSentence() {
    if (!Game.Moving || Game.StepsTaken != 0) return "";
    const PlayerRecord& me = Game.Players[0];
    std::string text;
    if (IsOnBoard(me.col, me.row) && IsDoor(me.col, me.row) && RoomAt(me.col, me.row) >= 0)
        // TRANSLATORS: {key} is an arrow key ("Left"), {room} a room ("the Mess Hall").
        text = Fill(Tr("{key} steps out of {room}; any other key ends the move in the room."),
                    {{"key", KeyName(ExitDirection(RoomAt(me.col, me.row)))}, {"room", Here()}});
    if (MayGoIntoAnyRoom())
        text += std::string(text.empty() ? "" : " ") + Tr("Return chooses any room to go into.");
    return text;
}

std::string PhaseSentence(GamePhase phase) {
    switch (phase) {
        case GamePhase::HumanBeforeRoll:
            // TRANSLATORS: {place} is "in the Bridge"; after the colon, the buttons' labels.
            return Fill(CanSuggest()
                            ? Tr("Your turn, round {round}, {place}: Suspect, Roll Dice, Accuse or Done!.")
                            : Tr("Your turn, round {round}, {place}: Roll Dice, Accuse or Done!."),
                        {{"round", std::to_string(Game.Round)}, {"place", HerePhrase()}});
        case GamePhase::HumanAfterMove:
            // TRANSLATORS: {place} is "in the Bridge"; after the colon, the buttons' labels.
            return Fill(CanSuggest() ? Tr("Your move ends {place}: Suspect, Accuse or Done!.")
                                     : Tr("Your move ends {place}: Accuse or Done!."),
                        {{"place", HerePhrase()}});
        case GamePhase::HumanMoving:
            return MoveBeginsSentence();
        case GamePhase::HumanSuggested:
            // TRANSLATORS: "Done!" is the button's label.
            return Tr("Done! passes the turn.");
        case GamePhase::ComputerDone:
            // TRANSLATORS: "Done!" is the button's label.
            return Tr("Done! goes on to the next player.");
        default:
            return "";
    }
}

}  // namespace

void Announce(const std::string& text) {
    if (text.empty()) return;
    if (Batches == 0) return Say(text);
    if (!Pending.empty()) Pending += Pending.back() == '.' || Pending.back() == ':' ? " " : ". ";
    Pending += text;
}

SpeechBatch::SpeechBatch() { ++Batches; }

SpeechBatch::~SpeechBatch() {
    if (--Batches > 0) return;
    std::string text;
    text.swap(Pending);
    Say(text);
}

void SpeakNews(const char* text) {
    const std::string news = text ? text : "";
    if (news == LastNews) return;
    LastNews = news;
    // The steps left are said at every step: short, and what a walker needs.
    std::size_t start = news.find_first_not_of(' ');
    if (start != std::string::npos) Announce(news.substr(start));
}

void SpeakPhase() {
    if (SpokenPhase == Game.Phase) return;
    SpokenPhase = Game.Phase;
    Announce(PhaseSentence(Game.Phase));
}

void ForgetSpokenPhase() {
    SpokenPhase.reset();
    LastNews.clear();
}

void SpeakRefusedStep(StepDirection direction) {
    const PlayerRecord& me = Game.Players[0];
    const Square to = StepTarget({me.col, me.row}, direction);
    // TRANSLATORS: a step the board refused; {key} is an arrow key, "Left".
    const char* sentence = Tr("Blocked: no step {key}, a wall.");
    if (!IsOnBoard(to.col, to.row))
        sentence = Tr("Blocked: no step {key}, the edge of the board.");
    else if (IsOccupied(to.col, to.row))
        sentence = Tr("Blocked: no step {key}, a piece stands there.");
    else if (IsDoor(to.col, to.row))
        sentence = Tr("Blocked: no step {key}, a door is entered from in front of it.");
    MessageBeep();
    Announce(Fill(sentence, {{"key", KeyName(direction)}}));
}

void SpeakSummons(std::size_t firstEvent) {
    const auto& events = CaseLogEvents();
    for (std::size_t i = firstEvent; i < events.size(); ++i) {
        const CaseEvent& e = events[i];
        if (e.kind != CaseEventKind::Summoned || e.player != 0 || e.room < 0) continue;
        const int16_t by = Game.CurrentPlayer;
        // TRANSLATORS: {player} is the suggester's name, {room} a room ("the Bridge").
        Announce(by > 0 && by < PLAYER_COUNT
                     ? Fill(Tr("{player} calls you into {room}."),
                            {{"player", Game.ComputerNames[by]}, {"room", Here()}})
                     : Fill(Tr("A suggestion calls you into {room}."), {{"room", Here()}}));
    }
}
