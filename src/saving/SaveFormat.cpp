// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "engine/TurnScreen.h"
#include "language/Translate.h"
#include "model/LoadedGameRules.h"

namespace {

// The first key of the first line; ParseSavedGame checks it before anything else.
constexpr const char* MAGIC = "vestrel-saved-game";
constexpr int MAX_NODES = 1000;       // far more memos than any game makes
constexpr int MAX_LOG = 100000;       // entries of the case log
constexpr int MAX_JOURNAL = 1000;     // answers inside one turn
constexpr int MAX_EXTRAS = 32;
constexpr int16_t MAX_ROUND = INT16_MAX;  // the width of the field it fills

// ---- writing ----------------------------------------------------------------

class Writer {
public:
    Writer() { text_.reserve(8192); }  // a game in progress is a few kilobytes
    // Key writes no space. Each field after it starts with its own space, so a line reads "key f1
    // f2 ...", the form Reader::Line expects.
    Writer& Key(const char* key) {
        text_ += key;
        return *this;
    }
    // Numbers straight into the text: a game holds about a thousand of them
    // and is put into words at every input of the person.
    Writer& N(int64_t value) { return Number(value); }
    Writer& U(uint64_t value) { return Number(value); }
    // The text goes in after one space as it is, with nothing escaped. Reader::Text takes the rest
    // of the line back, so this must be the last field on its line.
    Writer& Rest(const char* value) {
        text_ += ' ';
        text_ += value;
        return *this;
    }
    void End() { text_ += '\n'; }
    std::string& Text() { return text_; }

private:
    // digits[0] is the field's space. The 23 places left hold any 64-bit value (at most 20 digits
    // and a sign), so to_chars has room every time.
    template <typename T>
    Writer& Number(T value) {
        char digits[24];
        digits[0] = ' ';
        const auto end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
        text_.append(digits, static_cast<size_t>(end - digits));
        return *this;
    }
    std::string text_;
};

// The order suspect, weapon, motive, room is the order ReadQuad reads back.
void Quad(Writer& w, const CardQuad& q) { w.N(q.suspect).N(q.weapon).N(q.motive).N(q.room); }

// One line per node: its header, then CARD_COUNT cells.
void Nodes(Writer& w, const KnowledgeCopy& nodes) {
    for (const KnowledgeNode& node : nodes) {
        w.Key("node").N(node.header);
        for (int16_t c = 0; c < CARD_COUNT; ++c) w.N(node.cell[c]);
        w.End();
    }
}

// ---- reading ----------------------------------------------------------------

// Why a text is refused, in the player's words.
struct Failure {
    std::string why;
};

// N_ only marks these for translation; Tr is applied where they are thrown, so the words come out
// in the language set at that time.
const char* const CUT_SHORT = N_("it is cut short");
const char* const OTHER_VERSION = N_("it was written by another version of the game");

Failure DamagedAt(int line) {
    // TRANSLATORS: {line} is the number of the saved game's first damaged line.
    return Failure{Fill(Tr("it is damaged (line {line})"), {{"line", std::to_string(line)}})};
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The next line, which must start with `key`; its fields follow.
    void Line(const char* key) {
        if (AtEnd()) throw Failure{Tr(CUT_SHORT)};
        const size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) throw Failure{Tr(CUT_SHORT)};
        line_ = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNumber_;
        field_ = 0;
        const std::string_view k(key);
        if (line_.substr(0, k.size()) != k || (line_.size() > k.size() && line_[k.size()] != ' '))
            throw Damaged();
        field_ = k.size();
    }
    // The line read last is damaged.
    Failure Damaged() const { return DamagedAt(lineNumber_); }
    int LineNumber() const { return lineNumber_; }
    // Looks at the next line without taking it. The key must be followed by a space or a newline,
    // so "person-counts-x" does not match "person-counts".
    bool NextLineIs(const char* key) const {
        const std::string_view k(key);
        const std::string_view rest = text_.substr(pos_);
        return rest.substr(0, k.size()) == k && rest.size() > k.size() && (rest[k.size()] == ' ' || rest[k.size()] == '\n');
    }

    // Any number outside [low, high] makes the line damaged; so does a number too large for
    // int64_t, through from_chars.
    int64_t N(int64_t low, int64_t high) {
        const auto value = Number<int64_t>();
        if (value < low || value > high) throw Damaged();
        return value;
    }
    // A number for a 16-bit field: its range always lies within the field's width.
    int16_t S(int16_t low, int16_t high) { return static_cast<int16_t>(N(low, high)); }
    // No range is checked: every 64-bit value is a possible generator state.
    uint64_t U() { return Number<uint64_t>(); }
    // The rest of the line as text of at most width - 1 plain characters.
    template <size_t Width>
    void Text(char (&out)[Width]) {
        std::string_view rest;
        // A line that ends right after its key gives empty text.
        if (field_ < line_.size()) {
            if (line_[field_] != ' ') throw Damaged();
            rest = line_.substr(field_ + 1);
        }
        // Needs room for the closing null: a char[64] takes at most 63 characters.
        if (rest.size() >= Width) throw Damaged();
        for (char ch : rest)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) throw Damaged();
        rest.copy(out, rest.size());
        out[rest.size()] = '\0';
        field_ = line_.size();
    }
    // One word of 1 to 32 characters without spaces, followed by another field or the end of the
    // line.
    std::string Word() {
        if (field_ >= line_.size() || line_[field_] != ' ') throw Damaged();
        const size_t start = field_ + 1;
        size_t end = line_.find(' ', start);
        if (end == std::string_view::npos) end = line_.size();
        if (end == start || end - start > 32) throw Damaged();
        field_ = end;
        return std::string(line_.substr(start, end - start));
    }
    // Called after the last field; text left over on the line makes it damaged.
    void Done() {
        if (field_ != line_.size()) throw Damaged();
    }

private:
    // The next field, a whole number of type T after one space.
    template <typename T>
    T Number() {
        // Exactly one space before each field: a second space makes from_chars read nothing (ptr
        // == first). A field such as " 12x" is damaged because '1','2' are followed by neither a
        // space nor the end. A '-' in an unsigned field fails too.
        if (field_ >= line_.size() || line_[field_] != ' ') throw Damaged();
        ++field_;
        T value = 0;
        const char* first = line_.data() + field_;
        const char* last = line_.data() + line_.size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr == first || (ptr != last && *ptr != ' ')) throw Damaged();
        field_ = static_cast<size_t>(ptr - line_.data());
        return value;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string_view line_;
    size_t field_ = 0;
    int lineNumber_ = 0;
};

// Column first, then row, as the writer puts them.
Square ReadSquare(Reader& r) {
    const auto col = r.S(0, BOARD_COLS - 1);
    const auto row = r.S(0, BOARD_ROWS - 1);
    return {col, row};
}

// -1 in a category means no card of it is named.
CardQuad ReadQuad(Reader& r) {
    CardQuad q;
    q.suspect = r.S(-1, SUSPECT_COUNT - 1);
    q.weapon = r.S(-1, WEAPON_COUNT - 1);
    q.motive = r.S(-1, MOTIVE_COUNT - 1);
    q.room = r.S(-1, ROOM_COUNT - 1);
    return q;
}

// Node `index` of `owner`'s notes. Only the form is checked here: whether
// the notes are true is a rule of play (and the person's need not be).
KnowledgeNode ReadNode(Reader& r, int index, int16_t owner, bool motives) {
    r.Line("node");
    KnowledgeNode node{};
    // The first FIRST_MEMO nodes are the fixed sheets, with header 0. The holder sheet's cells are
    // 0 to PLAYER_COUNT or exactly IN_ENVELOPE; the other sheets' cells may be any 16-bit value.
    if (index < FIRST_MEMO) {
        node.header = r.S(0, 0);
        for (int16_t c = 0; c < CARD_COUNT; ++c)
            node.cell[c] = index == HOLDER_SHEET ? r.S(0, IN_ENVELOPE) : r.S(INT16_MIN, INT16_MAX);
        if (index == HOLDER_SHEET)
            for (int16_t c = 0; c < CARD_COUNT; ++c)
                if (node.cell[c] > PLAYER_COUNT && node.cell[c] != IN_ENVELOPE) throw r.Damaged();
    } else {
        // Memos have headers from -PLAYER_COUNT to PLAYER_COUNT and cells from 0 to PLAYER_COUNT;
        // IsWellFormedMemo then checks their shape for this owner.
        node.header = r.S(-PLAYER_COUNT, PLAYER_COUNT);
        for (int16_t c = 0; c < CARD_COUNT; ++c) node.cell[c] = r.S(0, PLAYER_COUNT);
        if (!IsWellFormedMemo(node, owner, motives)) throw r.Damaged();
    }
    r.Done();
    return node;
}

// The index counts from 0, so the first FIRST_MEMO nodes read are the sheets and the rest are
// memos.
KnowledgeCopy ReadNodes(Reader& r, int count, int16_t owner, bool motives) {
    KnowledgeCopy nodes;
    nodes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) nodes.push_back(ReadNode(r, i, owner, motives));
    return nodes;
}

// The value an answer of its kind can carry.
bool AnswerValueFits(JournalKind kind, int16_t value) {
    switch (kind) {
        case JournalKind::ThrowDice:  // a total of two dice, or none when they were taken before they turned
            return value == 0 || (value >= 2 && value <= 12);
        case JournalKind::NameSuggestion:
        case JournalKind::NameAccusation:
            return value == 0 || value == 1;
        case JournalKind::HumanShows:  // a slot of the hand, -1 none, or not asked
            return value == NOT_ASKED || (value >= -1 && value < 6);
        default:
            return value == 0;
    }
}

// Cards named in a suggestion or an accusation: one of each category in play.
bool NamesEveryCategory(const CardQuad& q, bool motives) {
    return q.suspect >= 0 && q.weapon >= 0 && q.room >= 0 && (!motives || q.motive >= 0);
}

// Lines are read in the exact order FormatSavedGame writes them; the first one out of place throws
// a Failure naming its line.
SavedGame Read(Reader& r) {
    SavedGame g;
    GameState& s = g.state;
    s.Suggestion = s.Solution = {-1, -1, -1, -1};
    r.Line(MAGIC);
    if (r.N(0, INT32_MAX) != SAVED_GAME_VERSION) throw Failure{Tr(OTHER_VERSION)};
    r.Done();
    // The copy reads ahead over text_ (a string_view) and leaves r where it was, so "level" and
    // "motives" are read twice.
    const bool motives = [&] {
        // Read ahead of its turn: the form of the memos depends on it.
        Reader ahead = r;
        ahead.Line("level");
        ahead.S(NOVICE, EXPERT);
        ahead.Done();
        ahead.Line("motives");
        return ahead.S(0, 1) != 0;
    }();
    r.Line("level"); s.Level = r.S(NOVICE, EXPERT); r.Done();
    r.Line("motives"); s.UseMotives = r.S(0, 1); r.Done();
    r.Line("piece-setting"); s.PieceSetting = r.S(PIECE_RED, PIECE_YELLOW); r.Done();
    r.Line("character-setting"); s.CharacterSetting = r.S(0, SUSPECT_COUNT - 1); r.Done();
    // The longest card-set name taken is one less than the size of s.CardSetFile.
    r.Line("cardset"); r.Text(s.CardSetFile);
    r.Line("player-name"); r.Text(s.PlayerName);
    // Only players 1 onward have computer names; player 0 is the person.
    for (int p = 1; p < PLAYER_COUNT; ++p) {
        r.Line("computer-name");
        r.Text(s.ComputerNames[p]);
    }
    r.Line("random"); g.random.state = r.U(); g.random.fixedSeedUsed = r.N(0, 1) != 0; r.Done();
    r.Line("phase"); s.Phase = static_cast<GamePhase>(r.S(0, static_cast<int>(GamePhase::Over))); r.Done();
    r.Line("current-player"); s.CurrentPlayer = r.S(0, PLAYER_COUNT - 1); r.Done();
    r.Line("may-suggest"); s.MaySuggest = r.S(0, 1); r.Done();
    r.Line("accusation-correct"); s.AccusationCorrect = r.S(0, 1); r.Done();
    r.Line("winner"); s.Winner = r.S(-1, PLAYER_COUNT - 1); r.Done();
    r.Line("round"); s.Round = r.S(0, MAX_ROUND); r.Done();
    // Kept since the history of games; a game saved before it counts from 0.
    if (r.NextLineIs("person-counts")) {
        r.Line("person-counts");
        s.SuggestionsMade = r.S(0, INT16_MAX);
        s.HintsAsked = r.S(0, INT16_MAX);
        r.Done();
    }
    // One line of nine fields: moving, the steps allowed and taken (each 0 to 12), then three
    // squares of column and row.
    r.Line("move");
    s.Moving = r.S(0, 1);
    s.MoveAllowance = r.S(0, 12);
    s.StepsTaken = r.S(0, 12);
    s.UndoSquare = ReadSquare(r);
    s.MoveStart = ReadSquare(r);
    s.ClickSquare = ReadSquare(r);
    r.Done();
    r.Line("suggestion"); s.Suggestion = ReadQuad(r); r.Done();
    r.Line("solution"); s.Solution = ReadQuad(r); r.Done();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        r.Line("piece");
        // Players must come in order: the second "piece" line must start with 1.
        if (r.N(0, 3) != p) throw r.Damaged();
        PlayerRecord& player = s.Players[p];
        player.piece = r.S(PIECE_RED, PIECE_YELLOW);
        player.character = r.S(0, SUSPECT_COUNT - 1);
        player.col = r.S(0, BOARD_COLS - 1);
        player.row = r.S(0, BOARD_ROWS - 1);
        player.inGame = r.S(0, 1);
        player.room = r.S(-1, ROOM_COUNT - 1);
        player.lastRoom = r.S(-1, ROOM_COUNT - 1);
        r.Done();
    }
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        r.Line("hand");
        if (r.N(0, 3) != p) throw r.Damaged();
        // A card number may be 0 to CARD_COUNT. shownTo holds one bit per player, so its largest
        // value has every bit set, (1 << PLAYER_COUNT) - 1.
        for (int16_t& card : s.Hands[p].cards) card = r.S(0, CARD_COUNT);
        for (int16_t& seen : s.Hands[p].shownTo) seen = r.S(0, (1 << PLAYER_COUNT) - 1);
        r.Done();
    }
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        r.Line("knowledge");
        if (r.N(0, 3) != p) throw r.Damaged();
        // At least FIRST_MEMO nodes, since the fixed sheets always come first.
        const int count = static_cast<int>(r.N(FIRST_MEMO, MAX_NODES));
        r.Done();
        g.knowledge[p] = ReadNodes(r, count, p, motives);
    }
    r.Line("occupied");
    // Up to 64 squares, all on the same line as their count.
    const int occupied = static_cast<int>(r.N(0, 64));
    for (int i = 0; i < occupied; ++i) {
        const Square at = ReadSquare(r);
        g.occupied.emplace_back(at.col, at.row);
    }
    r.Done();
    r.Line("case-log");
    const int events = static_cast<int>(r.N(0, MAX_LOG));
    r.Done();
    g.caseLog.reserve(static_cast<size_t>(events));
    for (int i = 0; i < events; ++i) {
        r.Line("event");
        CaseEvent e{};
        // The kind must be one of CaseEventKind below Count; a value such as 12 fits the 0 to 12
        // range of a dice total.
        e.kind = static_cast<CaseEventKind>(r.S(0, static_cast<int>(CaseEventKind::Count) - 1));
        e.round = r.S(0, MAX_ROUND);
        e.player = r.S(-1, PLAYER_COUNT - 1);
        e.other = r.S(-1, PLAYER_COUNT - 1);
        e.card = r.S(0, CARD_COUNT);
        e.value = r.S(0, 12);
        e.room = r.S(-1, ROOM_COUNT - 1);
        e.cards = ReadQuad(r);
        r.Done();
        g.caseLog.push_back(e);
    }
    r.Line("pending"); g.pendingCommand = static_cast<int>(r.N(0, 65535)); r.Done();
    r.Line("journal");
    const int answers = static_cast<int>(r.N(0, MAX_JOURNAL));
    r.Done();
    for (int i = 0; i < answers; ++i) {
        r.Line("answer");
        JournalEntry e;
        e.kind = static_cast<JournalKind>(r.S(0, static_cast<int>(JournalKind::Count) - 1));
        // The value is read in its widest range first; AnswerValueFits then narrows it by kind.
        e.value = r.S(NOT_ASKED, 12);
        if (!AnswerValueFits(e.kind, e.value)) throw r.Damaged();
        e.cards = ReadQuad(r);
        const bool naming = e.kind == JournalKind::NameSuggestion || e.kind == JournalKind::NameAccusation;
        // A naming that was carried out (value 1) must name one card of each category in play; a
        // cancelled one (0) may name anything.
        if (naming && e.value && !NamesEveryCategory(e.cards, motives)) throw r.Damaged();
        e.random.state = r.U();
        e.random.fixedSeedUsed = r.N(0, 1) != 0;
        const int notes = static_cast<int>(r.N(0, MAX_NODES));
        if (notes == 1) throw r.Damaged();
        r.Done();
        // A count of 0 means no notes. The writer also writes 0 for notes marked present but
        // empty, which then read back as absent.
        e.hasNotes = notes > 0;
        if (e.hasNotes) e.notes = ReadNodes(r, notes, 0, motives);
        g.journal.push_back(std::move(e));
    }
    r.Line("extras");
    const int extras = static_cast<int>(r.N(0, MAX_EXTRAS));
    r.Done();
    for (int i = 0; i < extras; ++i) {
        r.Line("extra");
        // An extra is one word and a 32-bit signed value.
        std::string name = r.Word();
        const int64_t value = r.N(INT32_MIN, INT32_MAX);
        r.Done();
        g.extras.emplace_back(std::move(name), value);
    }
    return g;
}

}  // namespace

// The reflected CRC-32 with polynomial 0xEDB88320, as in zlib; "123456789" sums to 0xCBF43926. The
// table is built once, on the first call.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Always writes the version of this build and the "person-counts" line. The last line is the
// checksum of every line before it.
std::string FormatSavedGame(const SavedGame& g) {
    const GameState& s = g.state;
    Writer w;
    w.Key(MAGIC).N(SAVED_GAME_VERSION).End();
    w.Key("level").N(s.Level).End();
    w.Key("motives").N(s.UseMotives).End();
    w.Key("piece-setting").N(s.PieceSetting).End();
    w.Key("character-setting").N(s.CharacterSetting).End();
    w.Key("cardset").Rest(s.CardSetFile).End();
    w.Key("player-name").Rest(s.PlayerName).End();
    for (int p = 1; p < PLAYER_COUNT; ++p) w.Key("computer-name").Rest(s.ComputerNames[p]).End();
    w.Key("random").U(g.random.state).N(g.random.fixedSeedUsed ? 1 : 0).End();
    w.Key("phase").N(static_cast<int>(s.Phase)).End();
    w.Key("current-player").N(s.CurrentPlayer).End();
    w.Key("may-suggest").N(s.MaySuggest).End();
    w.Key("accusation-correct").N(s.AccusationCorrect).End();
    w.Key("winner").N(s.Winner).End();
    w.Key("round").N(s.Round).End();
    w.Key("person-counts").N(s.SuggestionsMade).N(s.HintsAsked).End();
    w.Key("move").N(s.Moving).N(s.MoveAllowance).N(s.StepsTaken);
    for (Square q : {s.UndoSquare, s.MoveStart, s.ClickSquare}) w.N(q.col).N(q.row);
    w.End();
    w.Key("suggestion");
    Quad(w, s.Suggestion);
    w.End();
    w.Key("solution");
    Quad(w, s.Solution);
    w.End();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        const PlayerRecord& pl = s.Players[p];
        w.Key("piece").N(p).N(pl.piece).N(pl.character).N(pl.col).N(pl.row).N(pl.inGame).N(pl.room).N(pl.lastRoom).End();
    }
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        w.Key("hand").N(p);
        for (int16_t card : s.Hands[p].cards) w.N(card);
        for (int16_t seen : s.Hands[p].shownTo) w.N(seen);
        w.End();
    }
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) {
        w.Key("knowledge").N(p).N(static_cast<int64_t>(g.knowledge[p].size())).End();
        Nodes(w, g.knowledge[p]);
    }
    w.Key("occupied").N(static_cast<int64_t>(g.occupied.size()));
    for (const auto& [col, row] : g.occupied) w.N(col).N(row);
    w.End();
    w.Key("case-log").N(static_cast<int64_t>(g.caseLog.size())).End();
    for (const CaseEvent& e : g.caseLog) {
        w.Key("event").N(static_cast<int>(e.kind)).N(e.round).N(e.player).N(e.other).N(e.card).N(e.value).N(e.room);
        Quad(w, e.cards);
        w.End();
    }
    w.Key("pending").N(g.pendingCommand).End();
    w.Key("journal").N(static_cast<int64_t>(g.journal.size())).End();
    for (const JournalEntry& e : g.journal) {
        w.Key("answer").N(static_cast<int>(e.kind)).N(e.value);
        Quad(w, e.cards);
        w.U(e.random.state).N(e.random.fixedSeedUsed ? 1 : 0).N(e.hasNotes ? static_cast<int64_t>(e.notes.size()) : 0);
        w.End();
        if (e.hasNotes) Nodes(w, e.notes);
    }
    w.Key("extras").N(static_cast<int64_t>(g.extras.size())).End();
    for (const auto& [name, value] : g.extras) w.Key("extra").Rest(name.c_str()).N(value).End();
    char crc[24];
    // %08x always gives eight hex digits, so the checksum line is "crc32 " plus 8 characters, 14
    // in all, the length ParseSavedGame requires.
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", Crc32(w.Text()));
    w.Text() += crc;
    return w.Text();
}

std::optional<SavedGame> ParseSavedGame(std::string_view text, std::string* why) {
    auto fail = [why](const std::string& reason) -> std::optional<SavedGame> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // The last line carries the checksum of everything before it.
    if (text.empty()) return fail(Tr("it is empty"));
    // The magic is checked first, so a file of another kind is called "not a saved game" rather
    // than damaged.
    if (text.substr(0, std::string_view(MAGIC).size()) != MAGIC) return fail(Tr("it is not a saved game"));
    if (text.back() != '\n') return fail(Tr(CUT_SHORT));
    // The search starts before the final newline, so it finds the newline that ends the body. With
    // none, the whole text is the checksum line and the body is empty.
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    const size_t bodyEnd = lastStart == std::string_view::npos ? 0 : lastStart + 1;
    const std::string_view last = text.substr(bodyEnd, text.size() - 1 - bodyEnd);
    if (last.size() != 14 || last.substr(0, 6) != "crc32 ") return fail(Tr(CUT_SHORT));
    uint32_t crc = 0;
    // Base 16 takes digits in either case. Any character left over after them makes the line
    // damaged.
    const auto [ptr, ec] = std::from_chars(last.data() + 6, last.data() + last.size(), crc, 16);
    const std::string_view body = text.substr(0, bodyEnd);
    if (ec != std::errc() || ptr != last.data() + last.size()) {
        // The damaged line is the checksum line itself: one more than the lines in the body.
        const auto lines = std::count(body.begin(), body.end(), '\n');
        return fail(DamagedAt(static_cast<int>(lines) + 1).why);
    }
    // The version is told before the checksum: another version may sum differently.
    {
        // Reads only the first line, so another version is told as such before its checksum is
        // compared.
        Reader head(body);
        try {
            head.Line(MAGIC);
            if (head.N(0, INT32_MAX) != SAVED_GAME_VERSION) return fail(Tr(OTHER_VERSION));
        } catch (const Failure& f) {
            return fail(f.why);
        }
    }
    if (Crc32(body) != crc) return fail(Tr("it is damaged (its checksum does not match)"));
    Reader r(body);
    try {
        SavedGame g = Read(r);
        // Lines left after the extras make the first of them damaged.
        if (!r.AtEnd()) throw DamagedAt(r.LineNumber() + 1);
        return g;
    } catch (const Failure& f) {
        return fail(f.why);
    }
}
