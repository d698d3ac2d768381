// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vestrel-sim: whole games of four computer seats without any window, for
// players curious how strong each level is and as the soak test of the rules.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SelfPlay.h"
#include "model/GameRandom.h"
#include "model/GameState.h"

namespace {

// Every run passes maxRounds to PlaySelfGame as 500, because no command-line option sets it;
// ParseOptions sets the other fields.
struct Options {
    long games = 1000;
    int level = 0;
    int motives = 0;
    unsigned long seed = 1;
    int jobs = 1;
    int maxRounds = 500;
};

// What one worker sends back: per game its rounds and winner, and the first broken rule.
struct Tally {
    // One entry per game that ended without a broken rule, in the order the games were played.
    std::vector<int> rounds;
    // Indexed by the winning seat 0 to 3; a game with a negative winner counts in noWinner
    // instead.
    long wins[4] = {};
    long noWinner = 0;
    long wrong = 0;
    std::string broken;
};

void Usage(FILE* to) {
    std::fputs("usage: vestrel-sim [--games N] [--level 0|1|2] [--motives 0|1] [--seed S] [--jobs K]\n", to);
}

// Accepts only a whole base-10 number in [low, high]; out is untouched otherwise. Null or empty
// text fails, trailing characters fail through *end ("12x"), and overflow fails through errno. For
// --games, "0" fails because low is 1.
bool ParseNumber(const char* text, long low, long high, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol sets errno only on failure, so a value left from an earlier call must be cleared
    // first.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno || *end || value < low || value > high) return false;
    out = value;
    return true;
}

// Each option takes the next argument as its value, and a repeated option keeps its last value. An
// unknown name or a bad value returns false, and main then prints the usage and returns 2. --help
// prints to stdout and exits at once, whatever came before it.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help") {
            Usage(stdout);
            std::exit(0);
        }
        // The value is taken even for an unknown name. As the last argument it is null, and
        // ParseNumber rejects it.
        const char* value = i + 1 < argc ? argv[++i] : nullptr;
        long n = 0;
        if (name == "--games" && ParseNumber(value, 1, 1000000000, n)) o.games = n;
        else if (name == "--level" && ParseNumber(value, 0, 2, n)) o.level = static_cast<int>(n);
        else if (name == "--motives" && ParseNumber(value, 0, 1, n)) o.motives = static_cast<int>(n);
        else if (name == "--seed" && ParseNumber(value, 0, 4294967295L, n)) o.seed = static_cast<unsigned long>(n);
        else if (name == "--jobs" && ParseNumber(value, 1, 256, n)) o.jobs = static_cast<int>(n);
        else return false;
    }
    return true;
}

// Plays games [first, first + count) of the run; game g is seeded with seed + g,
// so the same seed gives the same games whatever the number of jobs.
Tally PlayGames(const Options& o, long first, long count) {
    // Level and motives are set once after the reset, so every game of this call shares them.
    Tally tally;
    ResetGameState();
    Game.Level = static_cast<int16_t>(o.level);
    Game.UseMotives = static_cast<int16_t>(o.motives);
    for (long g = first; g < first + count; ++g) {
        // With --seed 1, game g = 41 plays with seed 42. The fixed seed is cleared with
        // std::nullopt as soon as the game ends.
        SetFixedSeed(static_cast<uint32_t>(o.seed + static_cast<unsigned long>(g)));
        SelfPlayResult r = PlaySelfGame(o.maxRounds);
        SetFixedSeed(std::nullopt);
        // The first broken rule ends this call's games, and that game's rounds are not recorded.
        // Games are reported counting from 1, so g = 0 is "game 1".
        if (!r.brokenRule.empty()) {
            tally.broken = "game " + std::to_string(g + 1) + ": " + r.brokenRule;
            break;
        }
        tally.rounds.push_back(r.rounds);
        tally.wrong += r.wrongAccusations;
        if (r.winner >= 0) ++tally.wins[r.winner];
        else ++tally.noWinner;
    }
    // Called once after the whole range, not after each game.
    FreeKnowledgeLists();
    return tally;
}

// The worker's tally over a pipe: counts, then the rounds, then the broken rule.
void SendTally(int fd, const Tally& t) {
    // Text format: one line of seven numbers (four seat wins, no winner, wrong accusations, the
    // count of rounds), one line per game's rounds, then the broken-rule line, which may be empty.
    // fclose flushes and closes the descriptor, so the reader then sees end of file.
    FILE* out = fdopen(fd, "w");
    std::fprintf(out, "%ld %ld %ld %ld %ld %ld %zu\n", t.wins[0], t.wins[1], t.wins[2], t.wins[3], t.noWinner,
                 t.wrong, t.rounds.size());
    for (int r : t.rounds) std::fprintf(out, "%d\n", r);
    std::fprintf(out, "%s\n", t.broken.c_str());
    std::fclose(out);
}

// Reads the format SendTally writes. It fails when the counts line or any rounds entry is missing,
// for example when the worker ended before writing. Values read before the failure stay in t.
bool ReceiveTally(int fd, Tally& t) {
    FILE* in = fdopen(fd, "r");
    size_t n = 0;
    bool ok = std::fscanf(in, "%ld %ld %ld %ld %ld %ld %zu", &t.wins[0], &t.wins[1], &t.wins[2], &t.wins[3],
                          &t.noWinner, &t.wrong, &n) == 7;
    for (size_t i = 0; ok && i < n; ++i) {
        int r = 0;
        ok = std::fscanf(in, "%d", &r) == 1;
        t.rounds.push_back(r);
    }
    char line[512] = "";
    // The first fgets takes the newline that fscanf leaves after the last number; the second reads
    // the broken-rule line. That line keeps at most 511 bytes, and an empty one leaves t.broken
    // empty.
    if (ok && std::fgets(line, sizeof line, in) && std::fgets(line, sizeof line, in)) {
        line[std::strcspn(line, "\n")] = '\0';
        t.broken = line;
    }
    std::fclose(in);
    return ok;
}

// With one job the games run in this process. Otherwise each child plays one range and writes its
// tally to its own pipe. The parent reads the pipes in fork order, so rounds and the first broken
// rule follow game order.
Tally PlayInWorkers(const Options& o) {
    if (o.jobs <= 1) return PlayGames(o, 0, o.games);
    Tally all;
    std::vector<std::pair<pid_t, int>> workers;
    // Rounded up: 10 games over 4 jobs gives share 3 and ranges [0,3) [3,6) [6,9) [9,10). 5 games
    // over 4 jobs gives share 2 and so only three workers.
    const long share = (o.games + o.jobs - 1) / o.jobs;
    for (long first = 0; first < o.games; first += share) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            SendTally(fds[1], PlayGames(o, first, std::min(share, o.games - first)));
            // _exit skips the stdio flush, so output buffered before the fork is not written a
            // second time by the child.
            _exit(0);
        }
        // Only the child then holds the write end, so the parent's read ends when the child closes
        // it.
        close(fds[1]);
        workers.push_back({pid, fds[0]});
    }
    for (auto [pid, fd] : workers) {
        Tally t;
        // Only the first failure is recorded as the reason. What was read is still merged, and
        // waitpid reaps the child either way.
        if (!ReceiveTally(fd, t) && all.broken.empty()) all.broken = "a worker ended without its results";
        waitpid(pid, nullptr, 0);
        all.rounds.insert(all.rounds.end(), t.rounds.begin(), t.rounds.end());
        for (int s = 0; s < 4; ++s) all.wins[s] += t.wins[s];
        all.noWinner += t.noWinner;
        all.wrong += t.wrong;
        // Keeps the first broken rule in worker order, which belongs to the lowest game range.
        if (all.broken.empty()) all.broken = t.broken;
    }
    return all;
}

}  // namespace

// Returns 2 for a bad command line, 1 when any game broke a rule, and 0 otherwise; the time
// measured covers all workers.
int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        Usage(stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    Tally t = PlayInWorkers(o);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!t.broken.empty()) {
        std::fprintf(stderr, "vestrel-sim: broken rule in %s\n", t.broken.c_str());
        return 1;
    }
    std::vector<int> rounds = t.rounds;
    std::sort(rounds.begin(), rounds.end());
    double mean = 0;
    for (int r : rounds) mean += r;
    mean = rounds.empty() ? 0 : mean / static_cast<double>(rounds.size());
    // With an odd count it is the middle value; with an even count it is the mean of the two
    // middle values, so {3, 5, 8, 10} gives 6.5.
    const double median = rounds.empty() ? 0
                          : rounds.size() % 2 ? rounds[rounds.size() / 2]
                                              : (rounds[rounds.size() / 2 - 1] + rounds[rounds.size() / 2]) / 2.0;
    // The speed uses the number of games asked for. It is 0 when the measured time is 0.
    std::printf("sim: %ld games, level %d, motives %d, rounds median %g mean %.2f, wins by seat %ld %ld %ld %ld, "
                "wrong accusations %ld, %.0f games/s\n",
                o.games, o.level, o.motives, median, mean, t.wins[0], t.wins[1], t.wins[2], t.wins[3], t.wrong,
                seconds > 0 ? static_cast<double>(o.games) / seconds : 0.0);
    return 0;
}
