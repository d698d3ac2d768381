// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/ProfileFile.h"

#include <cctype>

// Removes leading and trailing bytes for which std::isspace is true. Each byte is cast to unsigned
// char first, so bytes of 0x80 and above are never passed as negative values. A line of only
// spaces trims to "".
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Compares byte by byte after std::tolower, so names of different byte length never match. Bytes
// of multi-byte UTF-8 letters are compared as they are.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

namespace {

// The name of a "[section]" line, or nullopt for any other line.
std::optional<std::string> HeaderName(const std::string& line) {
    std::string t = Trim(line);
    // A "[" with nothing after it, or a line with no "]", is not a header. Anything after the
    // first "]" is ignored, so "  [ Main ] x" names "Main".
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    size_t close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

bool IsComment(const std::string& line) {
    std::string t = Trim(line);
    return !t.empty() && (t[0] == ';' || t[0] == '#');
}

}  // namespace

ProfileFile ProfileFile::Parse(const std::string& text) {
    ProfileFile f;
    // A single CR LF anywhere in the file makes every line end with CR LF when the text is written
    // back.
    if (text.find("\r\n") != std::string::npos) f.newline_ = "\r\n";
    // Empty text counts as ending in a newline, so a file created by Set ends its last line with
    // one.
    f.endsWithNewline_ = text.empty() || text.back() == '\n';
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Only the CR of a CR LF pair ends a line; a CR anywhere else is text,
        // so the text read is the text written back.
        if (end < text.size() && !line.empty() && line.back() == '\r') line.pop_back();
        f.lines_.push_back(line);
        // With "a\n", start reaches the text's size after the first line, so no empty last line is
        // added; endsWithNewline_ puts the final newline back in Text.
        start = end + 1;
    }
    return f;
}

std::string ProfileFile::Text() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        // A newline goes between lines, and after the last line only when the parsed text had one
        // there.
        if (i + 1 < lines_.size() || endsWithNewline_) out += newline_;
    }
    return out;
}

// Returns the body of the first section with that name, from the line after its header up to the
// next header or the end. Later sections with the same name are never seen. With lines "[A]",
// "x=1", "[B]", asking for "a" gives (1, 2).
std::optional<std::pair<size_t, size_t>> ProfileFile::SectionRange(const std::string& section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = HeaderName(lines_[i]);
        if (!name || !SameName(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines_.size() && !HeaderName(lines_[end])) ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

// Lines without "=" and comment lines are skipped. The key is the trimmed text before the first
// "=", and the first match in [from, to) wins.
std::optional<size_t> ProfileFile::KeyLine(size_t from, size_t to, const std::string& key) const {
    for (size_t i = from; i < to; ++i) {
        if (IsComment(lines_[i])) continue;
        size_t eq = lines_[i].find('=');
        if (eq == std::string::npos) continue;
        if (SameName(Trim(lines_[i].substr(0, eq)), key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::Get(const std::string& section, const std::string& key) const {
    auto range = SectionRange(section);
    if (!range) return std::nullopt;
    auto line = KeyLine(range->first, range->second, key);
    if (!line) return std::nullopt;
    const std::string& l = lines_[*line];
    // The value is everything after the first "=", trimmed, so "k = a=b " reads as "a=b".
    return Trim(l.substr(l.find('=') + 1));
}

void ProfileFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    // Written with no spaces around "=", in whatever case the caller gave.
    const std::string entry = key + "=" + value;
    auto range = SectionRange(section);
    if (!range) {
        // A blank line separates the new section from text above it, unless the file is empty or
        // already ends in a blank line.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
        lines_.push_back("[" + section + "]");
        lines_.push_back(entry);
        endsWithNewline_ = true;
        return;
    }
    if (auto line = KeyLine(range->first, range->second, key)) {
        lines_[*line] = entry;
        return;
    }
    // After the section's last non-blank line.
    size_t at = range->second;
    while (at > range->first && Trim(lines_[at - 1]).empty()) --at;
    // With body lines "x=1", "" in range (1, 3), at steps back to 2, so the key goes right after
    // "x=1" and the blank line stays before the next header.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void ProfileFile::RemoveKey(const std::string& section, const std::string& key) {
    auto range = SectionRange(section);
    if (!range) return;
    // Every line of the key goes: a second one left behind would come into force.
    while (auto line = KeyLine(range->first, range->second, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
        // Erasing shifts the lines below up by one, so the end of the range moves with them;
        // otherwise it would reach into the next section.
        --range->second;
    }
}

void ProfileFile::RemoveSection(const std::string& section) {
    auto range = SectionRange(section);
    if (!range) return;
    // range->first - 1 is the header, so the header and its body go together. Only the first
    // section with that name is removed.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->first - 1),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->second));
}
