// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameHistory.h"

#include <array>
#include <iterator>
#include <string_view>
#include <thread>

namespace {

constexpr const char* FORMAT_LINE = "# vestrel history 1";
constexpr const char* FORMAT_PREFIX = "# vestrel history ";
constexpr int FORMAT_VERSION = 1;
constexpr const char* COLUMNS =
    "when,player,level,motives,cardset,result,rounds,winner,suggestions,hints,watched";
constexpr size_t COLUMN_COUNT = 11;

constexpr std::array<GameOutcome, 4> OUTCOMES = {GameOutcome::Won, GameOutcome::LostToComputer,
                                                 GameOutcome::WrongAccusation, GameOutcome::Abandoned};

// A field as RFC 4180 writes it: quoted when it holds a comma or a quote,
// with its quotes doubled. A line break becomes a space: every game is one
// line, so a line cut short by a crash can never swallow the next ones.
std::string Quoted(const std::string& field) {
    std::string flat = field;
    for (char& c : flat)
        if (c == '\r' || c == '\n') c = ' ';
    if (flat.find_first_of(",\"") == std::string::npos) return flat;
    std::string out = "\"";
    for (char c : flat) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// Splits one record into its fields, each a view of the line or, when it
// was quoted, of its unquoted copy kept in `unquoted`; false when a quote
// does not close or the record has more fields than `fields` holds.
bool SplitRecord(std::string_view line, std::array<std::string_view, COLUMN_COUNT>* fields,
                 std::array<std::string, COLUMN_COUNT>* unquoted, size_t* count) {
    size_t n = 0, i = 0;
    while (true) {
        if (n == COLUMN_COUNT) return false;
        if (i < line.size() && line[i] == '"') {
            std::string& out = (*unquoted)[n];
            out.clear();
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] != '"') {
                    out += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    out += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            (*fields)[n++] = out;
            if (i == line.size()) break;
            if (line[i] != ',') return false;
            ++i;
        } else {
            const size_t comma = line.find(',', i);
            const size_t end = comma == std::string_view::npos ? line.size() : comma;
            (*fields)[n++] = line.substr(i, end - i);
            if (comma == std::string_view::npos) break;
            i = comma + 1;
        }
    }
    *count = n;
    return true;
}

// A whole number from low to high, digits only.
bool Number(std::string_view text, int low, int high, int* value) {
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

bool Flag(std::string_view text, bool* value) {
    if (text != "0" && text != "1") return false;
    *value = text == "1";
    return true;
}

bool Outcome(std::string_view text, GameOutcome* outcome) {
    static const std::array<std::string_view, OUTCOMES.size()> words = [] {
        std::array<std::string_view, OUTCOMES.size()> w;
        for (size_t i = 0; i < OUTCOMES.size(); ++i) w[i] = OutcomeWord(OUTCOMES[i]);
        return w;
    }();
    for (size_t i = 0; i < OUTCOMES.size(); ++i)
        if (text == words[i]) {
            *outcome = OUTCOMES[i];
            return true;
        }
    return false;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM"/"-HH:MM".
bool Timestamp(std::string_view text) {
    static constexpr std::string_view SHAPE = "dddd-dd-ddTdd:dd:dd";
    if (text.size() < SHAPE.size()) return false;
    for (size_t i = 0; i < SHAPE.size(); ++i)
        if (SHAPE[i] == 'd' ? !Digit(text[i]) : text[i] != SHAPE[i]) return false;
    const std::string_view zone = text.substr(SHAPE.size());
    if (zone == "Z") return true;
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':' && Digit(zone[1]) &&
           Digit(zone[2]) && Digit(zone[4]) && Digit(zone[5]);
}

// `unquoted` is the room for quoted fields, kept from line to line.
bool ParseEntry(std::string_view line, GameHistoryEntry* e, std::array<std::string, COLUMN_COUNT>& unquoted) {
    std::array<std::string_view, COLUMN_COUNT> f;
    size_t count = 0;
    if (!SplitRecord(line, &f, &unquoted, &count) || count != COLUMN_COUNT) return false;
    if (!Timestamp(f[0]) || f[1].empty() || !Number(f[2], 0, 2, &e->level) || !Flag(f[3], &e->motives) ||
        !Outcome(f[5], &e->outcome) || !Number(f[6], 0, 100000000, &e->rounds) ||
        !Number(f[8], 0, 100000000, &e->suggestions) || !Number(f[9], 0, 100000000, &e->hints) ||
        !Flag(f[10], &e->watched))
        return false;
    e->when = f[0];
    e->player = f[1];
    e->cardSet = f[4];
    e->winner = f[7];
    return true;
}

}  // namespace

const char* OutcomeWord(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::Won: return "won";
        case GameOutcome::LostToComputer: return "lost";
        case GameOutcome::WrongAccusation: return "wrong accusation";
        case GameOutcome::Abandoned: return "abandoned";
    }
    return "abandoned";
}

std::string HistoryFileHeader() { return std::string(FORMAT_LINE) + "\n" + COLUMNS + "\n"; }

std::string FormatHistoryLine(const GameHistoryEntry& e) {
    std::string line = Quoted(e.when);
    for (const std::string& field :
         {Quoted(e.player), std::to_string(e.level), std::string(e.motives ? "1" : "0"), Quoted(e.cardSet),
          std::string(OutcomeWord(e.outcome)), std::to_string(e.rounds), Quoted(e.winner),
          std::to_string(e.suggestions), std::to_string(e.hints), std::string(e.watched ? "1" : "0")})
        line += "," + field;
    return line + "\n";
}

namespace {

size_t CountLines(std::string_view text) {
    size_t lines = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lines;
    return lines;
}

// Reads the lines of `part`, the first of them line `number` of the file.
void ParseLines(std::string_view part, int number, HistoryReading* reading) {
    const std::string_view prefix = FORMAT_PREFIX;
    std::array<std::string, COLUMN_COUNT> unquoted;
    reading->entries.reserve(reading->entries.size() + CountLines(part) + 1);
    size_t start = 0;
    for (--number; start < part.size();) {
        size_t end = part.find('\n', start);
        if (end == std::string_view::npos) end = part.size();
        std::string_view line = part.substr(start, end - start);
        ++number;
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line == COLUMNS) continue;
        if (line.substr(0, prefix.size()) == prefix) {
            int version = 0;
            if (!Number(line.substr(prefix.size()), 1, 1000000, &version) || version > FORMAT_VERSION)
                reading->newerVersion = true;
            continue;
        }
        // Read in place at the end of the entries, and taken back when damaged.
        if (!ParseEntry(line, &reading->entries.emplace_back(), unquoted)) {
            reading->entries.pop_back();
            if (reading->damagedLines++ == 0) reading->firstDamagedLine = number;
        }
    }
}

// A long history is read in two halves at once, split at a line's end.
constexpr size_t SPLIT_FROM_BYTES = 1 << 20;

}  // namespace

HistoryReading ParseHistory(const std::string& text) {
    HistoryReading reading;
    const std::string_view all = text;
    const size_t middle = all.size() >= SPLIT_FROM_BYTES ? all.find('\n', all.size() / 2) : std::string_view::npos;
    if (middle == std::string_view::npos) {
        ParseLines(all, 1, &reading);
        return reading;
    }
    const std::string_view first = all.substr(0, middle + 1), second = all.substr(middle + 1);
    HistoryReading later;
    reading.entries.reserve(CountLines(all) + 1);  // room for both halves
    std::thread other([&] { ParseLines(second, static_cast<int>(CountLines(first)) + 1, &later); });
    ParseLines(first, 1, &reading);
    other.join();
    reading.entries.insert(reading.entries.end(), std::make_move_iterator(later.entries.begin()),
                           std::make_move_iterator(later.entries.end()));
    if (reading.damagedLines == 0) reading.firstDamagedLine = later.firstDamagedLine;
    reading.damagedLines += later.damagedLines;
    reading.newerVersion = reading.newerVersion || later.newerVersion;
    return reading;
}
