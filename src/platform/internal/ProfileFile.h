// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of a profile file as lines, with lookups and in-place edits.
// Plain C++: no Qt.
#include <optional>
#include <string>
#include <vector>

class ProfileFile {
public:
    static ProfileFile Parse(const std::string& text);
    std::string Text() const;

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    // Changes the key where it stands, or adds it at the end of its section
    // (adding the section at the end of the file when needed).
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // Removes every line of the key in the section.
    void RemoveKey(const std::string& section, const std::string& key);
    void RemoveSection(const std::string& section);

private:
    std::vector<std::string> lines_;
    std::string newline_ = "\n";
    bool endsWithNewline_ = true;
    // [first line after the header, end) of the section, or nullopt.
    std::optional<std::pair<size_t, size_t>> SectionRange(const std::string& section) const;
    std::optional<size_t> KeyLine(size_t from, size_t to, const std::string& key) const;
};

// Case-insensitive ASCII comparison of section and key names.
bool SameName(const std::string& a, const std::string& b);
std::string Trim(const std::string& s);
