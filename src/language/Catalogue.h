// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One language's messages: a compiled gettext catalogue (a .mo file, as
// msgfmt writes it from the language's .po file), read whole and checked.
// Every offset and length is checked against the file before it is used, so
// a damaged or hostile file is refused with a reason, never read past.
// Pure logic: the caller reads the file's bytes.
#include <string>
#include <string_view>
#include <unordered_map>

#include "PluralRule.h"

class Catalogue {
public:
    Catalogue() = default;
    // Moved, never copied: its messages are views of its own bytes (always
    // on the heap, as a catalogue is longer than a short string).
    Catalogue(Catalogue&&) noexcept = default;
    Catalogue& operator=(Catalogue&&) noexcept = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Reads a catalogue's bytes; false with the reason when they are not one
    // (the catalogue is then empty).
    bool Read(std::string bytes, std::string* why);

    bool Empty() const { return messages_.empty(); }
    size_t Size() const { return messages_.size(); }
    // The language as its header names it ("de"), empty when it does not.
    const std::string& Language() const { return language_; }
    // The catalogue's bytes as read, for another copy of this layer (a module
    // of the program's) to read the same; empty for an empty catalogue.
    const std::string& Bytes() const { return bytes_; }

    // The translation of text (in context, when one is given), null when the
    // catalogue has none. The returned text lives as long as the catalogue.
    const char* Find(std::string_view text, std::string_view context = {}) const;
    // The plural form for n of the text whose English forms are singular and
    // plural; null when the catalogue has none.
    const char* FindPlural(std::string_view singular, uint64_t n, std::string_view context = {}) const;

private:
    struct Message {
        const char* text;  // NUL-separated forms, `length` bytes in all
        size_t length;
    };
    std::string bytes_;
    std::unordered_map<std::string_view, Message> messages_;  // keys view bytes_
    PluralRule plural_;
    std::string language_;

    const Message* Lookup(std::string_view text, std::string_view context) const;
};
