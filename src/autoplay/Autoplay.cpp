// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Autoplay.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "DialogAnswers.h"
#include "DialogShots.h"
#include "HintChecks.h"
#include "HumanTurn.h"
#include "PlayState.h"
#include "TextChecks.h"
#include "engine/TurnEngine.h"
#include "model/GameState.h"
#include "model/Invariants.h"
#include "modules/ModuleLoading.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "shell/MainWindow.h"
#include "services/Paths.h"
#include "services/Settings.h"
#include "shell/CaseLogWindow.h"
#include "shell/GameKeeping.h"
#include "shell/PhaseControls.h"
#include "shell/ResultCounting.h"
#include "statistics/StatisticsWindow.h"

namespace {

constexpr int MAX_ROUNDS = 300;  // far beyond any real game: a game this long is stuck

// The run's settings that hold for this run only.
bool ApplyRunSettings(const AutoplaySettings& settings) {
    if (settings.level) Game.Level = static_cast<int16_t>(*settings.level);
    if (settings.motives && *settings.motives != Game.UseMotives) {
        HINSTANCE screens = LoadScreensModule(DataDir, *settings.motives != 0);
        if (!IsModuleHandle(screens)) {
            std::fprintf(stderr, "vestrel: the screens module for --motives %d cannot be loaded\n", *settings.motives);
            return false;
        }
        ReleaseModule(ScreensModule);
        ScreensModule = screens;
        Game.UseMotives = static_cast<int16_t>(*settings.motives);
        DealAfterOptions();
        KeepDealtGame();
        ShowPhase(MainWindow);
        InvalidateRect(MainWindow, nullptr, TRUE);
    }
    return true;
}

bool Broken(const std::string& rule) {
    if (Play.broken.empty()) Play.broken = rule;
    return true;
}

// Checks the rules after a command; true when one is broken.
bool CheckRules() {
    if (!Play.broken.empty()) return true;
    const std::string rule = FirstBrokenRule(Game.Moving != 0);
    return !rule.empty() && Broken(rule);
}

bool GameOver() { return Play.gameStarted && IsGameOver(); }

bool GameInProgress() { return Game.Phase != GamePhase::NotStarted && Game.Phase != GamePhase::Over; }

int64_t ResumedExtra(const char* name, int64_t fallback) {
    for (const auto& [key, value] : ResumedExtras())
        if (key == name) return value;
    return fallback;
}

// One game from "Start &Game" (or from where a cut-off run left it) to its
// end. False when a rule broke.
bool PlayOneGame(int number, bool resumed) {
    Play.BeginGame(number);
    if (resumed) {
        // The built-in player's own counters go on as they were.
        Play.game = static_cast<int>(ResumedExtra("autoplay-game", number));
        Play.humanTurns = static_cast<int>(ResumedExtra("autoplay-human-turns", Play.humanTurns));
        PumpMessages();  // the command the game was cut off in is played again
    } else {
        if (!CanStartGame() && !ChooseMenu(CMD_NEW_GAME)) return Broken("\"&New Game\" cannot be chosen");
        if (!CanStartGame() || !ChooseMenu(CMD_START_GAME)) return Broken("\"Start &Game\" cannot be chosen");
    }
    Play.gameStarted = true;
    int stalls = 0;
    int16_t lastPlayer = -1;
    while (!CheckRules() && !GameOver()) {
        Play.rounds = Game.Round;
        if (Game.CurrentPlayer == 0 && lastPlayer != 0) CheckHumanHint(number);
        lastPlayer = Game.CurrentPlayer;
        if (Play.rounds > MAX_ROUNDS) return Broken("the game did not end");
        const bool acted =
            Game.CurrentPlayer == 0 ? PlayHumanStep() : CanPassTurn() && PressButton(DoneButton);
        if (acted) {
            stalls = 0;
            continue;
        }
        PumpMessages();
        if (++stalls > 3) return Broken("nothing can be pressed: the game is stuck");
    }
    // The game's end says who won and whether the last accusation was right.
    Play.rounds = Game.Round;
    Play.winner = Game.Winner + 1;
    Play.accusationRight = Game.AccusationCorrect != 0;
    return Play.broken.empty();
}

void ReportGame(int number) {
    const char* verdict = Play.accusationRight ? "right" : "wrong";
    if (Play.winner > 0)
        std::printf("game %d: winner %d, rounds %d, accusation %s\n", number, Play.winner, Play.rounds, verdict);
    else
        std::printf("game %d: winner none, rounds %d, accusation %s\n", number, Play.rounds, verdict);
    std::fflush(stdout);
}


void KeepCountersWithTheGame() {
    SetSaveExtras([] {
        return std::vector<std::pair<std::string, int64_t>>{{"autoplay-game", Play.game},
                                                            {"autoplay-human-turns", Play.humanTurns}};
    });
    SetSaveListener([](SaveMoment moment) {
        if (moment == SaveMoment::TurnPassed) {
            ++Play.turnsOfRun;
            CutShortWhen(0);
        } else if (moment == SaveMoment::Answer) {
            CutShortWhen(2);
        }
    });
}

void WriteCaseLog(const std::string& dir, int number) {
    const std::string path = dir + "/game-" + std::to_string(number) + ".txt";
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        const std::string text = CaseLogText();
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    } else {
        std::fprintf(stderr, "autoplay: cannot write %s\n", path.c_str());
    }
}

void ShootCaseLog() {
    ShowCaseLogWindow(MainWindow);
    PumpMessages();
    if (HWND log = CaseLogWindow()) ShootWindow(log, "caselog");
    CloseCaseLogWindow();
}

// The Statistics window over the history the games left, when it has any.
void ShootStatistics() {
    OpenStatisticsWindow(MainWindow);
    PumpMessages();
    if (StatisticsWindowHasGames()) ShootImage(StatisticsWindowImage(), "statistics");
    CloseStatisticsWindow();
}

}  // namespace

int RunAutoplay(const AutoplaySettings& settings) {
    SetShotsDirectory(settings.shotsDir);
    Play = PlayState{};
    Play.takeShots = !settings.shotsDir.empty();
    Play.interruptAfter = settings.interruptAfter;
    Play.interruptAt = settings.interruptAt;
    CheckTexts(settings.checkTexts);
    KeepCountersWithTheGame();
    // Its games go into the history only under a player's own name, so a
    // named run gives the Statistics window real games to show.
    KeepHistoryOnlyOfNamedPlayers(true);
    // Games played as fast as they go: no walks drawn, the setting left as it is.
    const bool animate = AnimateComputerMoves;
    AnimateComputerMoves = false;
    HintTallyOfRun() = HintTally{};
    const int token = AddDialogObserver(AnswerOpenedWindow);
    // A game taken up from a cut-off run is finished first, as it was dealt
    // (one cut off while its hand was shown starts here, its command posted).
    PumpMessages();
    bool resumed = GameInProgress();
    if (!resumed && !ApplyRunSettings(settings)) {
        RemoveDialogObserver(token);
        AnimateComputerMoves = animate;
        return 1;
    }
    if (Play.takeShots) OpenMenuDialogs();
    const auto start = std::chrono::steady_clock::now();
    int humanWins = 0, computerWins = 0, wrong = 0, played = 0;
    for (int number = 1; number <= settings.games; ++number) {
        const bool ok = PlayOneGame(number, resumed);
        if (!ok) {
            std::fprintf(stderr, "autoplay: game %d: %s\n", number, Play.broken.c_str());
            break;
        }
        ++played;
        ReportGame(number);
        if (!settings.caseLogDir.empty()) WriteCaseLog(settings.caseLogDir, number);
        if (number == 1 && Play.takeShots) ShootCaseLog();
        if (resumed) {
            resumed = false;
            if (!ApplyRunSettings(settings)) break;
        }
        if (Play.winner == 1) ++humanWins;
        else if (Play.winner > 1) ++computerWins;
        if (!Play.accusationRight) ++wrong;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (Play.takeShots) ShootStatistics();
    RemoveDialogObserver(token);
    AnimateComputerMoves = animate;
    const bool allPlayed = Play.broken.empty();
    if (allPlayed)
        std::printf("autoplay: %d games, %d human wins, %d computer wins, %d wrong accusations, %.1f games/s\n",
                    played, humanWins, computerWins, wrong, seconds > 0 ? played / seconds : 0.0);
    if (allPlayed) std::printf("autoplay: %d turns\n", Play.turnsOfRun);
    const HintTally& hints = HintTallyOfRun();
    std::printf("hints: %d given, %d false\n", hints.given, hints.falseFacts);
    std::printf("hint facts: %d checked against the deal\n", hints.facts);
    const TextTally& texts = TextTallyOfRun();
    if (CheckingTexts())
        std::printf("texts: %d checked, %d cut, %d in English\n", texts.checked, texts.cut, texts.untranslated);
    if (hints.falseFacts)
        std::fprintf(stderr, "autoplay: a hint stated a false fact: %s\n", hints.firstFalse.c_str());
    const bool textsWhole = texts.cut == 0 && texts.untranslated == 0;
    return allPlayed && hints.falseFacts == 0 && textsWhole ? 0 : 1;
}
