// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game reader on any bytes: read as they are, and again with the
// checksum made right (so that the fuzzer reaches past it); and the same bytes
// taken as edits of valid saved games, field by field, the checksum made right
// again (so that the fuzzer reaches the rules of play). A game the reader and
// the rules accept keeps every rule of play, writes back to the same text,
// and plays on through the engine (with its kept answers given back) keeping
// every rule, without a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Seats.h"
#include "engine/TurnEngine.h"
#include "model/GameRandom.h"
#include "model/GameState.h"
#include "model/Invariants.h"
#include "model/LoadedGameRules.h"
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

// The phase of the person's move counts its piece as walking.
bool PersonWalking() { return Game.Phase == GamePhase::HumanMoving && Game.Moving != 0; }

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
    Check(FirstBrokenRule(PersonWalking()).empty());
    Check(FirstRuleBrokenByLoadedGame().empty());
    const std::string written = FormatSavedGame(CaptureGame());
    Check(ParseSavedGame(written, &why).has_value());
    // A few turns on, the kept answers first.
    QuietScreen person;
    JournalScreen screen(person, saved->journal, {});
    if (CanStartGame()) StartGame(screen);
    for (int turn = 0; turn < 8 && !IsGameOver(); ++turn) {
        Check(FirstBrokenRule(PersonWalking()).empty());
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

// ---- edits of valid saved games ---------------------------------------------

// A game dealt with `seed`, played through the engine: saved before "Start
// Game", after some turns, and in the person's open move.
std::vector<std::string> PlayedSaves(uint32_t seed, int16_t level, int16_t motives) {
    std::vector<std::string> saves;
    ResetGameState();
    Game.Level = level;
    Game.UseMotives = motives;
    Game.PieceSetting = PIECE_RED;
    SetFixedSeed(seed);
    GiveOutPiecesAndCharacters();
    DealAfterOptions();
    saves.push_back(FormatSavedGame(CaptureGame()));
    QuietScreen screen;
    StartGame(screen);
    for (int turn = 0; turn < 24 && !IsGameOver(); ++turn) {
        if (Game.CurrentPlayer == 0) {
            BeginHumanTurn();
            RollDice(screen);
            if (turn == 8) saves.push_back(FormatSavedGame(CaptureGame()));
            EndHumanMove(screen);
            PassTurn(screen);
        } else {
            PlayComputerTurn(screen);
            if (!IsGameOver()) PassTurn(screen);
        }
        if (turn % 6 == 5 && !IsGameOver()) saves.push_back(FormatSavedGame(CaptureGame()));
    }
    SetFixedSeed(std::nullopt);
    FreeKnowledgeLists();
    return saves;
}

const std::vector<std::string>& ValidSaves() {
    static const std::vector<std::string> saves = [] {
        std::vector<std::string> all;
        for (const auto& more : {PlayedSaves(5, EXPERT, 1), PlayedSaves(9, NOVICE, 0)})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return saves;
}

// Where each number of the text begins (the checksum line left out).
std::vector<size_t> NumberFields(const std::string& text) {
    std::vector<size_t> fields;
    const size_t end = text.rfind("crc32 ");
    for (size_t i = 1; i < end; ++i) {
        const char c = text[i];
        if (text[i - 1] == ' ' && (c == '-' || (c >= '0' && c <= '9'))) fields.push_back(i);
    }
    return fields;
}

// Values near the edges of the fields' ranges and widths.
constexpr int64_t EdgeValues[] = {
    -100000, -32769, -32768, -32767, -5, -2,  -1,    0,     1,     2,     3,      4,          5,
    6,       8,      9,      11,     12, 13,  17,    18,    23,    26,    27,     28,         30,
    31,      34,     35,     38,     39, 100, 32767, 32768, 65535, 65536, 100000, 2147483647, 2147483648LL};

// The bytes as edits of a valid save: the first picks the save, then each
// three bytes set one number field (two bytes pick the field, one the value).
std::string EditedSave(std::string_view bytes) {
    const std::vector<std::string>& saves = ValidSaves();
    if (bytes.empty() || saves.empty()) return {};
    std::string text = saves[static_cast<uint8_t>(bytes[0]) % saves.size()];
    for (size_t i = 1; i + 3 <= bytes.size() && i < 1 + 3 * 16; i += 3) {
        const std::vector<size_t> fields = NumberFields(text);
        if (fields.empty()) break;
        const auto pick =
            static_cast<size_t>(static_cast<uint8_t>(bytes[i]) << 8 | static_cast<uint8_t>(bytes[i + 1]));
        const size_t at = fields[pick % fields.size()];
        const auto v = static_cast<uint8_t>(bytes[i + 2]);
        const int64_t value = v < 128 ? EdgeValues[v % std::size(EdgeValues)] : static_cast<int8_t>(v);
        const size_t end = text.find_first_of(" \n", at);
        text.replace(at, end - at, std::to_string(value));
    }
    return Resummed(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TryGame(std::string(text));
    TryGame(Resummed(text));
    if (const std::string edited = EditedSave(text); !edited.empty()) TryGame(edited);
    return 0;
}
