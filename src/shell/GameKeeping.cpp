// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameKeeping.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "CommandIds.h"
#include "MainWindow.h"
#include "Watching.h"
#include "files/BackgroundWrite.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleLoading.h"
#include "platform/InputObserver.h"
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

// What a failed write or removal tells the player: once a run, in a box,
// shown when the command under way has ended.
bool ProblemTold = false;
std::string NoticeDue;

// The deal of the game the file holds, when this run wrote it or took it up:
// a game whose own file stays is not counted, a file of another game does
// not stop the count.
using DealPrint = std::array<int16_t, 4 + PLAYER_COUNT * 6>;
std::optional<DealPrint> FileDeal;

DealPrint DealOf(const GameState& game) {
    DealPrint print{game.Solution.suspect, game.Solution.weapon, game.Solution.motive, game.Solution.room};
    for (int p = 0; p < PLAYER_COUNT; ++p)
        for (int c = 0; c < 6; ++c) print[4 + p * 6 + c] = game.Hands[p].cards[c];
    return print;
}

bool FileHoldsThisGame() { return FileDeal && *FileDeal == DealOf(Game); }

bool GameInProgress() { return Game.Phase != GamePhase::NotStarted && Game.Phase != GamePhase::Over; }

bool FolderWritable(const std::string& path) { return access(FolderOf(path).c_str(), W_OK) == 0; }

// The box writes its text to standard error too; what follows it, only there.
void Tell(const std::string& text) {
    static std::string lastText;
    if (!ProblemTold) {
        ProblemTold = true;
        NoticeDue = text;
    } else if (text != lastText) {
        std::fprintf(stderr, "vestrel: %s\n", text.c_str());
    }
    lastText = text;
}

void ShowNoticeDue() {
    if (NoticeDue.empty()) return;
    const std::string text = std::exchange(NoticeDue, {});
    MessageBox(MainWindow, text.c_str(), "Vestrel", MB_OK | MB_ICONEXCLAMATION);
}

void TellWriteFailed(const SafeWriteResult& result) {
    // TRANSLATORS: {file} is the saved game's path, {reason} what went wrong (English, from the system).
    std::string text = Fill(Tr("The game in progress cannot be kept in\n{file}:\n{reason}.\n\n"
                               "Play goes on, but if the window is closed or the program stops, the game "
                               "cannot be taken up again from here."),
                            {{"file", SavedGamePath}, {"reason", SafeWriteReason(result)}});
    if (FileHoldsThisGame() && !FolderWritable(SavedGamePath)) {
        text += "\n";
        text +=
            Tr("When it ends, its result will not be counted: its saved game cannot be removed from there, "
               "and the next start takes it up again.");
    }
    Tell(text);
}

// The newest game not yet on disk. It is handed to the writer the moment
// the program has nothing left to do and waits for the person (or ends), and
// the writer puts it on the disk on a thread of its own while the person
// thinks. A person's next input waits for that write to be done (it takes a
// millisecond or so), so a kill loses at most the input being handled. A run
// of commands with no one to wait for (the computers' answers inside a turn)
// writes once, and automatic play, which answers at once, goes on while the
// disk works.
struct PendingWrite {
    SavedGame game;  // put into words on the writer's thread: most are replaced first
    bool flushFolder = false;
};
std::optional<PendingWrite> Pending;

// A game handed to the writer waits this long for a newer one before it is
// written: a person's next input never waits for it (that input has the
// write made at once), while answers given in a quick run, as automatic play
// gives them, are written once instead of one by one.
constexpr std::chrono::milliseconds WriteLinger{25};

// The writer of the saved game's path, made at its first write.
BackgroundWriter* TheWriter = nullptr;
std::string WriterPath;
uint64_t LastTag = 0;
std::map<uint64_t, DealPrint> DealsInFlight;  // by tag: the deal each write holds

// The outcomes of the writes finished since the last look: the deal the file
// holds follows the successes, a failure is told.
void CollectWrites() {
    if (!TheWriter) return;
    bool failed = false;
    for (const BackgroundWriter::Outcome& outcome : TheWriter->TakeOutcomes()) {
        const auto held = DealsInFlight.find(outcome.tag);
        if (!outcome.result) {
            TellWriteFailed(outcome.result);
            failed = true;
        } else if (held != DealsInFlight.end()) {
            FileDeal = held->second;
        }
        // Writes replaced before they began never report: their deals go too.
        DealsInFlight.erase(DealsInFlight.begin(), DealsInFlight.upper_bound(outcome.tag));
    }
    // Found while the program waits: the box comes as soon as it can open.
    if (failed && !NoticeDue.empty() && MainWindow) PostMessage(MainWindow, WM_COMMAND, CMD_SAVING_NOTICE, 0);
}

void FinishWrites() {
    if (TheWriter) TheWriter->Finish();
}

BackgroundWriter& Writer() {
    if (TheWriter && WriterPath != SavedGamePath) {
        TheWriter->Finish();
        CollectWrites();
        delete TheWriter;
        TheWriter = nullptr;
        DealsInFlight.clear();
    }
    if (!TheWriter) {
        WriterPath = SavedGamePath;
        // Kept for the whole run: its thread waits for work until the process
        // ends, and a write under way then is finished first.
        TheWriter = new BackgroundWriter(WriterPath, WakeIdleProcedure, WriteLinger);
        static const bool finishedAtExit = (std::atexit([] { FinishWrites(); }), true);
        (void)finishedAtExit;
    }
    return *TheWriter;
}

void WritePending() {
    CollectWrites();
    if (!Pending) return;
    PendingWrite pending = std::move(*Pending);
    Pending.reset();
    SafeWriteOptions options;
    // The file is always flushed before its rename: a power cut then leaves
    // the old file or the new one, never a damaged one (which would cost the
    // whole game). The folder's flush only keeps the newest rename from a
    // power cut, so it is paid once a turn and at a deal; a kill loses
    // nothing either way.
    options.flushFolder = pending.flushFolder;
    const uint64_t tag = ++LastTag;
    DealsInFlight[tag] = DealOf(pending.game.state);
    // Put into words on the writer's thread: a game replaced while it lingers never is.
    Writer().Write([game = std::move(pending.game)] { return FormatSavedGame(game); }, options, tag);
}

void Write(SavedGame game, SaveMoment moment) {
    if (!SavedGamePath[0]) return;
    static const bool idleHooked = [] {
        SetIdleProcedure(WritePending);
        // The person's next input waits for the write of the last one.
        AddInputObserver([] {
            FinishWrites();
            return false;
        });
        return true;
    }();
    (void)idleHooked;
    if (Extras) game.extras = Extras();
    // A game the built-in player took part in stays uncounted after a restart too.
    if (GameWasWatched()) game.extras.emplace_back("watched", 1);
    const bool flushFolder = moment == SaveMoment::TurnPassed || moment == SaveMoment::Dealt;
    // A folder flush asked for by a write not yet made is owed by the one replacing it.
    const bool owed = flushFolder || (Pending && Pending->flushFolder);
    Pending = PendingWrite{std::move(game), owed};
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
            // TRANSLATORS: why a saved game cannot be taken up; {file} is the card set's file.
            *why = Fill(TrC("why a saved game cannot be resumed", "its card set {file} cannot be loaded"),
                        {{"file", saved.CardSetFile}});
            return false;
        }
    }
    if (saved.UseMotives != Game.UseMotives) {
        modules->screens = LoadScreensModule(DataDir, saved.UseMotives != 0);
        if (!IsModuleHandle(modules->screens)) {
            modules->screens = nullptr;
            modules->Release();
            *why =
                TrC("why a saved game cannot be resumed", "the screens it was played with cannot be loaded");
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
    // TRANSLATORS: {reason} says why (in English where the file's reader gives it).
    std::string text = Fill(Tr("The saved game could not be resumed: {reason}.\n"
                               "It could not be moved aside.\nA new game is dealt."),
                            {{"reason", why}});
    if (!aside.empty())
        // TRANSLATORS: {reason} says why (in English where the file's reader gives it); {file} is a path.
        text = Fill(Tr("The saved game could not be resumed: {reason}.\n"
                       "It was kept as {file}.\nA new game is dealt."),
                    {{"reason", why}, {"file", aside}});
    MessageBox(window, text.c_str(), "Vestrel", MB_OK | MB_ICONEXCLAMATION);
}

bool IsReplayableCommand(int id) {
    return id == CMD_ROLL_DICE || id == CMD_SUSPECT || id == CMD_ACCUSE || id == CMD_PLAY_COMPUTER_TURN;
}

// A link in the file's place is refused whatever it points to.
bool IsLink(const char* path) {
    struct stat info {};
    return lstat(path, &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

std::unique_ptr<TurnScreen> BeginGameCommand(int commandId, TurnScreen& screen) {
    std::vector<JournalEntry> replay;
    if (ReplayCommand == commandId) replay = std::move(Replay);
    // Answers kept for a command hold only for the first command after the start.
    Replay.clear();
    ReplayCommand = 0;
    // A dealt game keeps the answers of "Start Game" (the hand shown) too.
    CommandStartKept = Game.Phase != GamePhase::Over;
    if (CommandStartKept) CommandStart = CaptureGame();
    if (commandId == CMD_START_GAME && Game.Phase == GamePhase::NotStarted) {
        // Cut off while the hand is shown, the game starts again with the same hand.
        SavedGame starting = CommandStart;
        starting.pendingCommand = commandId;
        Write(std::move(starting), SaveMoment::Command);
    }
    return std::make_unique<JournalScreen>(screen, std::move(replay),
                                           [commandId](const std::vector<JournalEntry>& journal) {
                                               if (!CommandStartKept || Game.Phase == GamePhase::Over) return;
                                               SavedGame game = CommandStart;
                                               game.pendingCommand = commandId;
                                               game.journal = journal;
                                               Write(std::move(game), SaveMoment::Answer);
                                           });
}

void CommandEnded(int commandId) {
    CommandStartKept = false;
    if (GameInProgress()) {
        SaveMoment moment = SaveMoment::Command;
        if (commandId == CMD_DONE && Game.Phase == GamePhase::TurnDue)
            moment = SaveMoment::TurnPassed;
        else if (commandId == CMD_STEP_TAKEN)
            moment = SaveMoment::Step;
        Write(CaptureGame(), moment);
    } else if (Game.Phase == GamePhase::NotStarted) {
        Write(CaptureGame(), SaveMoment::Dealt);  // a new deal: the game before was given up
    }
    ShowNoticeDue();
}

void KeepDealtGame() {
    if (Game.Phase == GamePhase::NotStarted) Write(CaptureGame(), SaveMoment::Dealt);
    ShowNoticeDue();
}

void WriteSavedGameNow() {
    WritePending();
    FinishWrites();
    CollectWrites();
}

void ShowSavingNotice() { ShowNoticeDue(); }

bool ForgetSavedGame() {
    CommandStartKept = false;
    Pending.reset();  // the game has ended: what it was a moment ago is not kept
    // Nor is what waits for the writer; the write under way ends before the removal.
    if (TheWriter) TheWriter->Cancel();
    CollectWrites();
    DealsInFlight.clear();
    if (!SavedGamePath[0]) return true;
    const bool removed = RemoveSavedFile(SavedGamePath);
    const int code = errno;
    if (removed) {
        // The removal reaches the disk before the result is counted.
        FlushFolderOf(SavedGamePath);
        FileDeal.reset();
        return true;
    }
    // The file left holds another game: this one is counted, that one is not touched.
    if (!FileHoldsThisGame()) return true;
    // TRANSLATORS: {file} is the saved game's path, {reason} the system's reason.
    Tell(Fill(Tr("The result of this game is not counted: its saved game {file} cannot be removed "
                 "({reason}), and the next start takes it up again; a game is never counted twice."),
              {{"file", SavedGamePath}, {"reason", std::strerror(code)}}));
    ShowNoticeDue();
    return false;
}

bool ResumeSavedGame(HWND window) {
    if (!SavedGamePath[0]) return false;
    std::string why;
    const std::optional<std::string> text = ReadSavedFile(SavedGamePath, &why);
    if (!text) return false;  // no game was left
    if (IsLink(SavedGamePath))
        why = TrC("why a saved game cannot be resumed",
                  "it is a symbolic link, which the game does not follow");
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
    FileDeal = DealOf(Game);
    Resumed = saved->extras;
    ForgetWatchedGame();
    for (const auto& [name, value] : Resumed)
        if (name == "watched" && value) MarkGameWatched();
    // "Start Game" cut off while the hand was shown starts again, the same hand shown.
    const bool startCutOff = saved->pendingCommand == CMD_START_GAME && Game.Phase == GamePhase::NotStarted;
    if (startCutOff || (IsReplayableCommand(saved->pendingCommand) && !saved->journal.empty())) {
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
