// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameHistory.h"

#include <array>
#include <cstdlib>
#include <cctype>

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

// Splits one record into its fields; false when its quotes do not close.
bool SplitRecord(const std::string& line, std::vector<std::string>* fields) {
    fields->assign(1, std::string());
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields->back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields->back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && fields->back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields->emplace_back();
        } else {
            fields->back() += c;
        }
    }
    return !quoted;
}

// A whole number from low to high, digits only.
bool Number(const std::string& text, int low, int high, int* value) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v < low || v > high) return false;
    *value = static_cast<int>(v);
    return true;
}

bool Flag(const std::string& text, bool* value) {
    if (text != "0" && text != "1") return false;
    *value = text == "1";
    return true;
}

bool Outcome(const std::string& text, GameOutcome* outcome) {
    for (GameOutcome o : OUTCOMES)
        if (text == OutcomeWord(o)) {
            *outcome = o;
            return true;
        }
    return false;
}

// "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM"/"-HH:MM".
bool Timestamp(const std::string& text) {
    static constexpr char SHAPE[] = "dddd-dd-ddTdd:dd:dd";
    if (text.size() < sizeof SHAPE - 1) return false;
    for (size_t i = 0; i + 1 < sizeof SHAPE; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (SHAPE[i] == 'd' ? !digit : text[i] != SHAPE[i]) return false;
    }
    const std::string zone = text.substr(sizeof SHAPE - 1);
    if (zone == "Z") return true;
    return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':' &&
           std::isdigit(static_cast<unsigned char>(zone[1])) && std::isdigit(static_cast<unsigned char>(zone[2])) &&
           std::isdigit(static_cast<unsigned char>(zone[4])) && std::isdigit(static_cast<unsigned char>(zone[5]));
}

bool ParseEntry(const std::string& line, GameHistoryEntry* e) {
    std::vector<std::string> f;
    if (!SplitRecord(line, &f) || f.size() != COLUMN_COUNT) return false;
    e->when = f[0];
    e->player = f[1];
    e->cardSet = f[4];
    e->winner = f[7];
    return Timestamp(f[0]) && !f[1].empty() && Number(f[2], 0, 2, &e->level) && Flag(f[3], &e->motives) &&
           Outcome(f[5], &e->outcome) && Number(f[6], 0, 100000000, &e->rounds) &&
           Number(f[8], 0, 100000000, &e->suggestions) && Number(f[9], 0, 100000000, &e->hints) &&
           Flag(f[10], &e->watched);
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

HistoryReading ParseHistory(const std::string& text) {
    HistoryReading reading;
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line == COLUMNS) continue;
        if (line.rfind(FORMAT_PREFIX, 0) == 0) {
            int version = 0;
            if (!Number(line.substr(std::string(FORMAT_PREFIX).size()), 1, 1000000, &version) ||
                version > FORMAT_VERSION)
                reading.newerVersion = true;
            continue;
        }
        GameHistoryEntry entry;
        if (ParseEntry(line, &entry)) {
            reading.entries.push_back(std::move(entry));
        } else {
            if (reading.damagedLines++ == 0) reading.firstDamagedLine = number;
        }
    }
    return reading;
}
