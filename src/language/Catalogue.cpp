// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogue.h"

#include <cstdint>
#include <cstring>

namespace {

// A file written in the other byte order reads as MAGIC_SWAPPED, and every word of it is then
// byte-reversed by Swap.
constexpr uint32_t MAGIC = 0x950412de;
constexpr uint32_t MAGIC_SWAPPED = 0xde120495;
constexpr char CONTEXT_END = '\x04';  // between a message's context and its text
// No catalogue of this game comes near this: larger is not a catalogue.
constexpr size_t MAX_BYTES = 16u << 20;

uint32_t Swap(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

class Reader {
public:
    // Holds a reference, not a copy, so a Reader must not outlive bytes_.
    Reader(const std::string& bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    bool Word(size_t at, uint32_t* value) const {
        // The first test keeps size - at from wrapping: with 10 bytes, at = 7 leaves 3 and fails.
        if (at > bytes_.size() || bytes_.size() - at < 4) return false;
        uint32_t v;
        std::memcpy(&v, bytes_.data() + at, 4);
        *value = swapped_ ? Swap(v) : v;
        return true;
    }

    // The string of a table's entry i: within the file and followed by the
    // NUL msgfmt writes after each.
    bool String(uint32_t table, uint32_t i, std::string_view* text) const {
        uint32_t length = 0, offset = 0;
        // Entry i is two words, length then offset, starting 8 * i bytes into the table.
        const size_t entry = static_cast<size_t>(table) + static_cast<size_t>(i) * 8;
        if (!Word(entry, &length) || !Word(entry + 4, &offset)) return false;
        // Written as a subtraction so offset + length cannot wrap, and it leaves room for the NUL
        // after the text: with 20 bytes, offset 15 and length 5 put that NUL at 20, so the entry
        // fails.
        if (offset > bytes_.size() || bytes_.size() - offset <= length) return false;
        // This NUL is what lets Find hand out pointers into bytes_ as C strings.
        if (bytes_[static_cast<size_t>(offset) + length] != '\0') return false;
        *text = std::string_view(bytes_.data() + offset, length);
        return true;
    }

private:
    const std::string& bytes_;
    bool swapped_;
};

// A header field's value: "Language: de\n" gives "de".
std::string_view HeaderField(std::string_view header, std::string_view name) {
    for (size_t start = 0; start < header.size();) {
        size_t end = header.find('\n', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(start, end - start);
        // The ':' right after the name keeps "Language-Team:" from matching "Language".
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
            return value;
        }
        start = end + 1;
    }
    return {};
}

// A message with a context is stored under this form of key; without a context the key is the text
// alone.
std::string Key(std::string_view text, std::string_view context) {
    std::string key;
    if (!context.empty()) {
        key.assign(context);
        key += CONTEXT_END;
    }
    key += text;
    return key;
}

}  // namespace

// refuse empties the catalogue again, so a failed read leaves no partial messages, rule or
// language.
bool Catalogue::Read(std::string bytes, std::string* why) {
    *this = Catalogue{};
    auto refuse = [&](const char* reason) {
        *this = Catalogue{};
        if (why) *why = reason;
        return false;
    };
    if (bytes.size() > MAX_BYTES) return refuse("it is far too large for a catalogue");
    // The bytes are moved in before any view is taken, because every view made below points into
    // bytes_.
    bytes_ = std::move(bytes);
    uint32_t magic = 0;
    if (!Reader(bytes_, false).Word(0, &magic) || (magic != MAGIC && magic != MAGIC_SWAPPED))
        return refuse("it is not a compiled message catalogue");
    const Reader read(bytes_, magic == MAGIC_SWAPPED);
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    // The words at offsets 4 to 16 are the revision, the message count, and the offsets of the
    // original and translation tables.
    if (!read.Word(4, &revision) || !read.Word(8, &count) || !read.Word(12, &originals) ||
        !read.Word(16, &translations))
        return refuse("it is cut short");
    // Only the major revision, the high 16 bits, is checked, so revisions 0 and 1 are read.
    if ((revision >> 16) > 1) return refuse("it is of a catalogue format this game does not know");
    // Both tables whole within the file.
    const uint64_t table = static_cast<uint64_t>(count) * 8;
    // count * 8 is computed in 64 bits because from a count of 0x20000000 it overflows 32 bits;
    // each offset is checked against the size before it is subtracted.
    if (originals > bytes_.size() || translations > bytes_.size() || bytes_.size() - originals < table ||
        bytes_.size() - translations < table)
        return refuse("its tables reach past its end");
    messages_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!read.String(originals, i, &original) || !read.String(translations, i, &translation))
            return refuse("a message reaches past its end");
        // The entry with an empty original is the header, and its translation holds the fields
        // read here.
        if (original.empty()) {  // the header
            const std::string_view plural = HeaderField(translation, "Plural-Forms");
            // Without a Plural-Forms field the English rule stays; one that cannot be read refuses
            // the whole catalogue.
            if (!plural.empty() && !plural_.Read(plural)) return refuse("its plural rule cannot be read");
            const std::string_view type = HeaderField(translation, "Content-Type");
            // Only these two spellings pass, so "charset=Utf-8" is refused, while a header with no
            // Content-Type passes.
            if (!type.empty() && type.find("charset=UTF-8") == std::string_view::npos &&
                type.find("charset=utf-8") == std::string_view::npos)
                return refuse("it is not written in UTF-8");
            language_ = std::string(HeaderField(translation, "Language"));
            continue;
        }
        // A plural message's key is its singular: up to the first NUL.
        const std::string_view key = original.substr(0, original.find('\0'));
        if (translation.empty()) continue;  // untranslated: English stands
        // emplace leaves an existing key alone, so of duplicate keys the first one read wins.
        messages_.emplace(key, Message{translation.data(), translation.size()});
    }
    return true;
}

const Catalogue::Message* Catalogue::Lookup(std::string_view text, std::string_view context) const {
    if (messages_.empty()) return nullptr;
    // The entry found views bytes_, not the temporary key built for a context.
    const auto found = context.empty() ? messages_.find(text) : messages_.find(Key(text, context));
    return found == messages_.end() ? nullptr : &found->second;
}

const char* Catalogue::Find(std::string_view text, std::string_view context) const {
    const Message* m = Lookup(text, context);
    return m ? m->text : nullptr;
}

// For German "Karte\0Karten" with n = 3, the rule gives form 1: memchr finds the NUL at byte 5,
// and byte 6 starts "Karten".
const char* Catalogue::FindPlural(std::string_view singular, uint64_t n, std::string_view context) const {
    const Message* m = Lookup(singular, context);
    if (!m) return nullptr;
    // The forms are NUL-separated; a catalogue with fewer forms than its
    // rule names falls back to its first.
    int form = plural_.FormFor(n);
    const char* at = m->text;
    const char* end = m->text + m->length;
    for (; form > 0; --form) {
        const char* next = static_cast<const char*>(std::memchr(at, '\0', static_cast<size_t>(end - at)));
        // No separator is left, so the catalogue has fewer forms than the rule asks for.
        if (!next || next + 1 > end) return m->text;
        at = next + 1;
    }
    return at;
}
