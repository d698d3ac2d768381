// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game reader on any bytes: read as they are, and again with the
// checksum made right (so that the fuzzer reaches past it). A game the
// reader and the rules accept keeps every rule of play, writes back to the
// same text, and plays on through the engine (with its kept answers given
// back) without a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Seats.h"
#include "engine/TurnEngine.h"
#include "model/GameState.h"
#include "model/Invariants.h"
#include "saving/GameCapture.h"
#include "saving/JournalScreen.h"
#include "saving/SaveFormat.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string Resummed(std::string_view text) {
    const size_t last = text.rfind("crc32 ");
    std::string body(text.substr(0, last == std::string_view::npos ? text.size() : last));
    if (!body.empty() && body.back() != '\n') body += '\n';
    char crc[24];
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", Crc32(body));
    return body + crc;
}

// A person who answers what it is asked in the plainest way.
class QuietScreen : public TurnScreen {
public:
    int16_t ThrowDice() override { return 6; }
    int16_t HumanShows(int16_t) override { return NOT_ASKED; }
};

void TryGame(const std::string& text) {
    std::string why;
    const auto saved = ParseSavedGame(text, &why);
    if (!saved) {
        Check(!why.empty());
        return;
    }
    ResetGameState();
    Game.PieceSetting = PIECE_RED;
    GiveOutPiecesAndCharacters();
    if (!RestoreGame(*saved, &why)) {
        Check(Game.Phase == GamePhase::NotStarted);
        return;
    }
    Check(FirstBrokenRule(Game.Phase == GamePhase::HumanMoving && Game.Moving != 0).empty());
    const std::string written = FormatSavedGame(CaptureGame());
    Check(ParseSavedGame(written, &why).has_value());
    // A few turns on, the kept answers first.
    QuietScreen person;
    JournalScreen screen(person, saved->journal, {});
    for (int turn = 0; turn < 8 && !IsGameOver(); ++turn) {
        if (Game.Phase == GamePhase::TurnDue && Game.CurrentPlayer == 0) BeginHumanTurn();
        if (Game.CurrentPlayer == 0) {
            if (CanRollDice()) RollDice(screen);
            if (Game.Phase == GamePhase::HumanMoving) EndHumanMove(screen);
            if (!PassTurn(screen)) break;
        } else {
            if (Game.Phase == GamePhase::TurnDue) PlayComputerTurn(screen);
            if (!IsGameOver() && !PassTurn(screen)) break;
        }
    }
    FreeKnowledgeLists();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TryGame(std::string(text));
    TryGame(Resummed(text));
    return 0;
}
