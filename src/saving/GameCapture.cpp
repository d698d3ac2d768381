// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCapture.h"

#include <cstring>
#include <new>

#include "engine/TurnEngine.h"
#include "language/Translate.h"
#include "model/Invariants.h"
#include "model/LoadedGameRules.h"

namespace {

void FreeList(int16_t player) {
    KnowledgeNode* node = Game.KnowledgeHeads[player];
    while (node) {
        KnowledgeNode* next = node->next;
        delete node;
        node = next;
    }
    Game.KnowledgeHeads[player] = nullptr;
}

}  // namespace

KnowledgeCopy CopyKnowledge(int16_t player) {
    KnowledgeCopy nodes;
    for (const KnowledgeNode* node = Game.KnowledgeHeads[player]; node; node = node->next) {
        nodes.push_back(*node);
        nodes.back().next = nullptr;
    }
    return nodes;
}

bool PutKnowledge(int16_t player, const KnowledgeCopy& nodes) {
    FreeList(player);
    KnowledgeNode** link = &Game.KnowledgeHeads[player];
    for (const KnowledgeNode& saved : nodes) {
        auto* node = new (std::nothrow) KnowledgeNode(saved);
        if (!node) return false;
        node->next = nullptr;
        *link = node;
        link = &node->next;
    }
    return true;
}

SavedGame CaptureGame() {
    SavedGame g;
    g.state = Game;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        g.state.KnowledgeHeads[p] = nullptr;
        g.knowledge[p] = CopyKnowledge(p);
    }
    // Read straight from the board: the game is captured at every step.
    for (int16_t col = 0; col < BOARD_COLS; ++col)
        for (int16_t row = 0; row < BOARD_ROWS; ++row)
            if (Game.Board.cell[col][row] & OCCUPIED) g.occupied.emplace_back(col, row);
    g.random = SaveGameRandom();
    g.caseLog = CaseLogEvents();
    return g;
}

// Each seat has its own piece and its own character.
bool SeatsAreDistinct(const GameState& s) {
    for (int16_t p = 0; p < PLAYER_COUNT; ++p)
        for (int16_t q = 0; q < p; ++q)
            if (s.Players[p].piece == s.Players[q].piece || s.Players[p].character == s.Players[q].character)
                return false;
    return true;
}

// The reasons a saved game is refused, in the player's words: they never
// tell who holds which card.
constexpr const char* BREAKS_THE_RULES = N_("it breaks the rules of play");

bool RestoreGame(const SavedGame& saved, std::string* why) {
    const GameState before = Game;  // its settings come back when the save is refused
    auto refuse = [why, &before](const std::string& reason) {
        if (why) *why = reason;
        FreeKnowledgeLists();
        TakePersonsNotesAsBeliefs(false);
        std::memcpy(Game.CardSetFile, before.CardSetFile, sizeof Game.CardSetFile);
        std::memcpy(Game.PlayerName, before.PlayerName, sizeof Game.PlayerName);
        std::memcpy(Game.ComputerNames, before.ComputerNames, sizeof Game.ComputerNames);
        Game.PieceSetting = before.PieceSetting;
        Game.CharacterSetting = before.CharacterSetting;
        Game.Level = before.Level;
        Game.UseMotives = before.UseMotives;
        DealAfterOptions();
        return false;
    };
    if (saved.state.Phase == GamePhase::Over) return refuse(Tr("the game had ended"));
    if (!SeatsAreDistinct(saved.state)) return refuse(Tr(BREAKS_THE_RULES));
    FreeKnowledgeLists();
    const GameState& s = saved.state;
    // The board's fixed squares come from its tables; only who stands where is saved.
    NewGameBoard();
    for (int16_t col = 0; col < BOARD_COLS; ++col)
        for (int16_t row = 0; row < BOARD_ROWS; ++row) SetOccupied(col, row, false);
    for (const auto& [col, row] : saved.occupied) SetOccupied(col, row, true);
    const BoardCells board = Game.Board;
    Game = s;
    Game.Board = board;
    // The player's display choices are settings, not part of the game.
    Game.ColorCoding = before.ColorCoding;
    Game.AutoRecord = before.AutoRecord;
    for (KnowledgeList& head : Game.KnowledgeHeads) head = nullptr;
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        if (saved.knowledge[p].size() < FIRST_MEMO || !PutKnowledge(p, saved.knowledge[p]))
            return refuse(Tr("it is damaged (a player's notes are missing)"));
    }
    RestoreGameRandom(saved.random);
    RestoreCaseLog(saved.caseLog);
    if (Game.Phase == GamePhase::ComputerPlaying)
        Game.Phase = GamePhase::TurnDue;  // played again from its start
    if (!FirstRuleBrokenByLoadedGame().empty()) return refuse(Tr(BREAKS_THE_RULES));
    // The person's notes are beliefs, kept as they are, true or not.
    TakePersonsNotesAsBeliefs(!PersonsNotesAreTrue());
    // An open move goes on as the save left it: from the square the piece
    // stands on, with the steps it has left (a piece on its room's exit door
    // at the start of a move is not in the room). A move whose end was on its
    // way ends where the piece stands.
    if (Game.Phase == GamePhase::HumanMoving && !Game.Moving) {
        TurnScreen none;
        EndHumanMove(none);
    }
    return true;
}
