// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameKeeping.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "CommandIds.h"
#include "Watching.h"
#include "model/GameState.h"
#include "modules/ModuleLoading.h"
#include "platform/Windows.h"
#include "saving/GameCapture.h"
#include "saving/JournalScreen.h"
#include "saving/SaveFile.h"
#include "saving/SaveFormat.h"
#include "services/LoadedModules.h"
#include "services/Paths.h"

namespace {

SavedGame CommandStart;
bool CommandStartKept = false;
std::vector<JournalEntry> Replay;
int ReplayCommand = 0;
std::function<std::vector<std::pair<std::string, int64_t>>()> Extras;
std::vector<std::pair<std::string, int64_t>> Resumed;
std::function<void(SaveMoment)> Listener;
bool WriteFailureTold = false;

bool GameInProgress() { return Game.Phase != GamePhase::NotStarted && Game.Phase != GamePhase::Over; }

void Write(SavedGame game, SaveMoment moment) {
    if (Extras) game.extras = Extras();
    // A game the built-in player took part in stays uncounted after a restart too.
    if (GameWasWatched()) game.extras.emplace_back("watched", 1);
    if (!WriteFileSafely(SavedGamePath, FormatSavedGame(game)) && !WriteFailureTold) {
        // Once a run: the game goes on, it only cannot be resumed after a crash.
        WriteFailureTold = true;
        std::fprintf(stderr, "vestrel: the game in progress cannot be kept in %s\n", SavedGamePath);
    }
    if (Listener) Listener(moment);
}

// The modules a saved game was dealt with, loaded beside those in use.
struct ModulesOfGame {
    HINSTANCE cardSet = nullptr;
    HINSTANCE screens = nullptr;
    void Release() {
        if (cardSet) ReleaseModule(cardSet);
        if (screens) ReleaseModule(screens);
        cardSet = screens = nullptr;
    }
};

bool LoadModulesOf(const GameState& saved, ModulesOfGame* modules, std::string* why) {
    if (std::strcmp(saved.CardSetFile, Game.CardSetFile) != 0) {
        std::string problem;
        modules->cardSet = LoadCardSetModule(saved.CardSetFile, &problem);
        if (!IsModuleHandle(modules->cardSet)) {
            modules->cardSet = nullptr;
            *why = std::string("its card set ") + saved.CardSetFile + " cannot be loaded";
            return false;
        }
    }
    if (saved.UseMotives != Game.UseMotives) {
        modules->screens = LoadScreensModule(ProgramDir, saved.UseMotives != 0);
        if (!IsModuleHandle(modules->screens)) {
            modules->screens = nullptr;
            modules->Release();
            *why = "the screens it was played with cannot be loaded";
            return false;
        }
    }
    return true;
}

void UseModules(ModulesOfGame& modules) {
    if (modules.cardSet) {
        ReleaseModule(CardSetModule);
        CardSetModule = modules.cardSet;
    }
    if (modules.screens) {
        ReleaseModule(ScreensModule);
        ScreensModule = modules.screens;
    }
    modules = {};
}

void RefuseFile(HWND window, const std::string& why) {
    const std::string aside = SetFileAside(SavedGamePath);
    std::string text = "The saved game could not be resumed: " + why + ".\n";
    text += aside.empty() ? std::string("It could not be moved aside.") : "It was kept as " + aside + ".";
    text += "\nA new game is dealt.";
    MessageBox(window, text.c_str(), "Vestrel", MB_OK | MB_ICONEXCLAMATION);
}

bool IsReplayableCommand(int id) {
    return id == CMD_ROLL_DICE || id == CMD_SUSPECT || id == CMD_ACCUSE || id == CMD_PLAY_COMPUTER_TURN;
}

}  // namespace

std::unique_ptr<TurnScreen> BeginGameCommand(int commandId, TurnScreen& screen) {
    std::vector<JournalEntry> replay;
    if (ReplayCommand == commandId) replay = std::move(Replay);
    // Answers kept for a command hold only for the first command after the start.
    Replay.clear();
    ReplayCommand = 0;
    CommandStartKept = GameInProgress();
    if (CommandStartKept) CommandStart = CaptureGame();
    return std::make_unique<JournalScreen>(screen, std::move(replay),
                                           [commandId](const std::vector<JournalEntry>& journal) {
                                               if (!CommandStartKept || !GameInProgress()) return;
                                               SavedGame game = CommandStart;
                                               game.pendingCommand = commandId;
                                               game.journal = journal;
                                               Write(std::move(game), SaveMoment::Answer);
                                           });
}

void CommandEnded(int commandId) {
    CommandStartKept = false;
    if (GameInProgress()) {
        const bool passed = commandId == CMD_DONE && Game.Phase == GamePhase::TurnDue;
        Write(CaptureGame(), passed ? SaveMoment::TurnPassed : SaveMoment::Command);
    } else if (Game.Phase == GamePhase::NotStarted) {
        RemoveSavedFile(SavedGamePath);  // a new deal: the game before was given up
    }
}

void ForgetSavedGame() {
    CommandStartKept = false;
    RemoveSavedFile(SavedGamePath);
}

bool ResumeSavedGame(HWND window) {
    if (!SavedGamePath[0]) return false;
    std::string why;
    const std::optional<std::string> text = ReadSavedFile(SavedGamePath, &why);
    if (!text) return false;  // no game was left
    std::optional<SavedGame> saved;
    if (why.empty()) saved = ParseSavedGame(*text, &why);
    ModulesOfGame modules;
    if (saved && !LoadModulesOf(saved->state, &modules, &why)) saved.reset();
    if (saved && !RestoreGame(*saved, &why)) {
        modules.Release();
        saved.reset();
    }
    if (!saved) {
        RefuseFile(window, why);
        return false;
    }
    UseModules(modules);
    Resumed = saved->extras;
    ForgetWatchedGame();
    for (const auto& [name, value] : Resumed)
        if (name == "watched" && value) MarkGameWatched();
    if (IsReplayableCommand(saved->pendingCommand) && !saved->journal.empty()) {
        Replay = saved->journal;
        ReplayCommand = saved->pendingCommand;
    }
    if (Game.Phase == GamePhase::TurnDue) {
        PostMessage(window, WM_COMMAND, Game.CurrentPlayer == 0 ? CMD_BEGIN_HUMAN_TURN : CMD_PLAY_COMPUTER_TURN, 0);
    } else if (ReplayCommand != 0) {
        PostMessage(window, WM_COMMAND, static_cast<WPARAM>(ReplayCommand), 0);
    }
    return true;
}

void SetSavedGameAside() {
    std::string why;
    if (!SavedGamePath[0] || !ReadSavedFile(SavedGamePath, &why)) return;
    const std::string aside = SetFileAside(SavedGamePath, ".set-aside");
    std::fprintf(stderr, "vestrel: a fixed seed starts a fresh game; the saved game was kept as %s\n",
                 aside.empty() ? "(it could not be moved)" : aside.c_str());
}

void SetSaveExtras(std::function<std::vector<std::pair<std::string, int64_t>>()> provider) {
    Extras = std::move(provider);
}

const std::vector<std::pair<std::string, int64_t>>& ResumedExtras() { return Resumed; }

void SetSaveListener(std::function<void(SaveMoment)> listener) { Listener = std::move(listener); }
