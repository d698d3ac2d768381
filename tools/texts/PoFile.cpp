// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PoFile.h"

#include <algorithm>
#include <cstdio>

namespace {

// Strips spaces and tabs at both ends and a '\r' at the end only, so CRLF lines read like LF
// lines.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Each escape letter followed by what it stands for: "\n" is a line break.
constexpr std::string_view SIMPLE_ESCAPES = "n\nt\tr\ra\ab\bf\fv\v\\\\\"\"''??";

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the text of one quoted string ("...", C escapes) to out.
bool Unquote(std::string_view quoted, std::string* out, std::string* why) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        *why = "a string is not between double quotes";
        return false;
    }
    const std::string_view body = quoted.substr(1, quoted.size() - 2);
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '"') {
            *why = "a double quote inside a string is not escaped";
            return false;
        }
        if (c != '\\') {
            *out += c;
            continue;
        }
        if (++i == body.size()) {
            *why = "a string ends with a lone backslash";
            return false;
        }
        const char e = body[i];
        const size_t simple = SIMPLE_ESCAPES.find(e);
        if (simple != std::string_view::npos && simple % 2 == 0) {
            *out += SIMPLE_ESCAPES[simple + 1];
        } else if (e == 'x') {
            int value = 0, digits = 0;
            // At most two hex digits: "\x41B" gives 'A' followed by a plain 'B'.
            while (i + 1 < body.size() && HexValue(body[i + 1]) >= 0 && digits < 2) {
                value = value * 16 + HexValue(body[++i]);
                ++digits;
            }
            if (digits == 0) {
                *why = "\\x without hexadecimal digits";
                return false;
            }
            *out += static_cast<char>(value);
        } else if (IsOctal(e)) {
            int value = e - '0';
            // At most three octal digits: "\101" is 65, 'A'. "\400" is 256 and keeps only its low
            // byte, 0.
            for (int digits = 1; digits < 3 && i + 1 < body.size() && IsOctal(body[i + 1]); ++digits)
                value = value * 8 + (body[++i] - '0');
            *out += static_cast<char>(value & 0xff);
        } else {
            *why = std::string("unknown escape \\") + e;
            return false;
        }
    }
    return true;
}

// "fuzzy, c-format" gives "fuzzy" and "c-format". Empty items are dropped, and the flags are
// appended, so several "#," lines add up.
void SplitFlags(std::string_view list, std::vector<std::string>* flags) {
    while (!list.empty()) {
        const size_t comma = std::min(list.find(','), list.size());
        const std::string_view flag = Trim(list.substr(0, comma));
        if (!flag.empty()) flags->emplace_back(flag);
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
}

// One keyword and its string: "msgid", msgstr[1] (index 1).
bool Keyword(std::string_view word, std::string* name, int* index) {
    *index = -1;
    // Without a bracket the whole word is the name and the index stays -1.
    const size_t open = word.find('[');
    if (open == std::string_view::npos) {
        *name = word;
        return true;
    }
    // Needs a closing bracket with at least one digit between: "msgstr[]" fails. At most two
    // digits are allowed, so indices run from 0 to 99. "msgstr[1]" gives "msgstr" and 1.
    if (word.back() != ']' || open + 2 > word.size() - 1) return false;
    const std::string_view digits = word.substr(open + 1, word.size() - open - 2);
    if (digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    *name = word.substr(0, open);
    *index = std::stoi(std::string(digits));
    return true;
}

// One quoted line, unless a "\n" comes before the last character. Then an empty "" comes first,
// with one quoted line per piece ending in "\n": "a\nb" becomes "" then "a\n" then "b". "a\n"
// stays on one line.
void WriteString(std::string* out, std::string_view keyword, std::string_view text) {
    *out += keyword;
    *out += ' ';
    // Lines broken after each "\n" inside a text, as gettext's tools write them.
    const size_t inner = text.empty() ? std::string_view::npos : text.substr(0, text.size() - 1).find('\n');
    if (inner == std::string_view::npos) {
        *out += PoQuote(text) + "\n";
        return;
    }
    *out += "\"\"\n";
    while (!text.empty()) {
        // Up to and including the next "\n", or the whole rest when there is none.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        *out += PoQuote(text.substr(0, end)) + "\n";
        text.remove_prefix(end);
    }
}

}  // namespace

bool PoMessage::HasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Lines build up the current message until a blank line, a comment after a msgstr, or a msgctxt or
// msgid after a msgstr closes it through finish. target is the string a quoted continuation line
// appends to. A comment resets it, so a quoted line right after a comment fails.
bool ReadPo(std::string_view text, std::vector<PoMessage>* messages, std::string* why) {
    messages->clear();
    PoMessage current;
    bool hasId = false, inMessage = false;
    std::string* target = nullptr;  // the string a continued line adds to
    int lineNumber = 0;
    std::string reason;

    // Only a message that saw a keyword is kept, and it needs both a msgid and a msgstr. Comments
    // followed only by a blank line are dropped here.
    auto finish = [&]() -> bool {
        if (inMessage) {
            if (!hasId || current.translations.empty()) {
                reason = "a message without msgid or msgstr";
                return false;
            }
            messages->push_back(std::move(current));
        }
        current = PoMessage();
        hasId = inMessage = false;
        target = nullptr;
        return true;
    };
    // Clears the messages so a caller never gets part of a file; lines are counted from 1.
    auto fail = [&]() {
        *why = "line " + std::to_string(lineNumber) + ": " + reason;
        messages->clear();
        return false;
    };

    while (!text.empty()) {
        // A last line without '\n' is still read.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // Taken before this line is handled, so it says whether the message already had a msgstr.
        const bool translated = !current.translations.empty();
        if (line.empty()) {
            if (!finish()) return fail();
            continue;
        }
        // Obsolete entries are skipped without closing the current message.
        if (line.substr(0, 2) == "#~") continue;
        if (line.front() == '#') {
            if (translated && !finish()) return fail();
            if (line.substr(0, 2) == "#,")
                SplitFlags(line.substr(2), &current.flags);
            else
                current.comments.emplace_back(line);
            target = nullptr;
            continue;
        }
        if (line.front() == '"') {
            if (!target) {
                reason = "a string that continues nothing";
                return fail();
            }
            if (!Unquote(line, target, &reason)) return fail();
            continue;
        }
        const size_t space = std::min(line.find(' '), line.size());
        std::string name;
        int index = -1;
        if (!Keyword(line.substr(0, space), &name, &index)) {
            reason = "a keyword with a bad index";
            return fail();
        }
        const std::string_view quoted = Trim(line.substr(space));
        // Lets the next message follow a msgstr without a blank line between.
        if ((name == "msgctxt" || name == "msgid") && translated && !finish()) return fail();
        const bool hasTranslation = !current.translations.empty();
        // Order kept: one msgctxt before the msgid, one msgid, msgid_plural after it and before
        // any msgstr. Then a single plain msgstr, or, with a plural, indexed msgstr entries
        // counting up from 0: msgstr[0] followed by msgstr[2] fails, because the index must equal
        // the 1 form already read.
        if (name == "msgctxt" && !hasId && !current.hasContext && index < 0) {
            current.hasContext = true;
            target = &current.context;
        } else if (name == "msgid" && !hasId && index < 0) {
            hasId = true;
            target = &current.id;
        } else if (name == "msgid_plural" && hasId && !current.hasPlural && !hasTranslation && index < 0) {
            current.hasPlural = true;
            target = &current.idPlural;
        } else if (name == "msgstr" && hasId && current.hasPlural == (index >= 0) &&
                   (index < 0 ? !hasTranslation : index == static_cast<int>(current.translations.size()))) {
            current.translations.emplace_back();
            target = &current.translations.back();
        } else {
            reason = "unexpected " + std::string(line.substr(0, space));
            return fail();
        }
        // A msgctxt followed by a blank line therefore fails with "a message without msgid or
        // msgstr".
        inMessage = true;
        if (!Unquote(quoted, target, &reason)) return fail();
    }
    // The end of the text closes the last message as a blank line would.
    if (!finish()) return fail();
    return true;
}

// Newline, tab, CR, quote and backslash get letter escapes. Other control bytes and DEL get three
// octal digits, so 0x01 gives "\001". Bytes from 0x80 up are cast to unsigned char and so are
// copied unchanged, which keeps UTF-8 intact. Unquote reads every one of these escapes back.
std::string PoQuote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    char octal[8];
                    std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
                    out += octal;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// Messages are separated by blank lines. Comments are copied as they are, and the flags become one
// "#, a, b" line. The strings follow in the order ReadPo accepts them, with each msgstr index
// taken from its position.
std::string WritePo(const std::vector<PoMessage>& messages) {
    std::string out;
    for (const PoMessage& m : messages) {
        if (!out.empty()) out += '\n';
        for (const std::string& comment : m.comments) out += comment + "\n";
        if (!m.flags.empty()) {
            out += "#";
            // The first flag is found by address, so it gets a space and the others a comma.
            for (const std::string& flag : m.flags) out += (&flag == &m.flags.front() ? " " : ", ") + flag;
            out += "\n";
        }
        if (m.hasContext) WriteString(&out, "msgctxt", m.context);
        WriteString(&out, "msgid", m.id);
        if (m.hasPlural) WriteString(&out, "msgid_plural", m.idPlural);
        for (size_t i = 0; i < m.translations.size(); ++i)
            WriteString(&out, m.hasPlural ? "msgstr[" + std::to_string(i) + "]" : "msgstr",
                        m.translations[i]);
    }
    return out;
}
