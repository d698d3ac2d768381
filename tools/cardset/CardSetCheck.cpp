// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetCheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>

#include "CardSetRules.h"
#include "model/Cards.h"
#include "platform/ModuleContents.h"

namespace {

// Checks a card set's contents and returns findings graded Problem, Warning or Note. CheckCardSet
// sends every required string through CheckString, every language's strings through CheckLanguage
// and every required picture through CheckPicture, all appending to one list in that order.
// Pictures are decoded as the game reads them. Warnings cover what the game can make up for:
// optional strings, non-UTF-8 bytes, overlong names and missing translations. IsComplete accepts
// the set exactly when no finding is a Problem.
constexpr int LARGEST_SIDE = 4096;  // the game refuses larger pictures

struct Decoded {
    QSize size;
    std::string problem;  // empty when the picture can be drawn
};

// Decodes as the game does: a PNG, no larger than LARGEST_SIDE on a side.
Decoded Decode(const QByteArray& bytes) {
    // Something that is no PNG at all is told apart before the decoder,
    // which would complain about it on the terminal.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature)) return {{}, "cannot be decoded as a PNG picture"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // reader.size() reads only the header, so an oversized picture is refused before its pixels
    // are decoded.
    const QSize size = reader.size();
    if (!size.isValid()) return {{}, "cannot be decoded as a PNG picture"};
    if (size.width() > LARGEST_SIDE || size.height() > LARGEST_SIDE)
        return {size, "is larger than " + std::to_string(LARGEST_SIDE) + " pixels on a side"};
    // The full decode catches damaged data that follows a valid header.
    if (reader.read().isNull()) return {size, "cannot be decoded as a PNG picture"};
    return {size, {}};
}

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// The pointer points into set.entries and stays valid only while set does.
const QByteArray* Entry(const ModuleContents& set, const std::string& key) {
    auto it = set.entries.find(key);
    return it == set.entries.end() ? nullptr : &it->second;
}

// "5.png (suspect 5, Pilot Juno Hale)"
std::string Label(const ModuleContents& set, const RequiredPicture& p, bool twice) {
    std::string label = p.name + (twice ? "@2x.png" : ".png") + " (" + p.role;
    // A nameString of 0, an absent string or an empty string adds no name to the label.
    if (auto name = set.strings.find(p.nameString);
        p.nameString && name != set.strings.end() && !name->second.empty())
        label += ", " + name->second;
    return label + ")";
}

void CheckPicture(const ModuleContents& set, const RequiredPicture& p, std::vector<Finding>& out) {
    const QByteArray* one = Entry(set, PictureKey(p.name));
    const QByteArray* two = Entry(set, TwiceSizePictureKey(p.name));
    // One finding covers both sizes being absent. Otherwise each size present is checked on its
    // own, so two bad files give two findings.
    if (!one && !two) {
        out.push_back({Finding::Kind::Problem, "missing picture " + Label(set, p, false)});
        return;
    }
    // The plain picture, or the twice-size one when it stands alone (the game
    // halves it), must have the picture's size.
    const int scales[2] = {1, 2};
    const QByteArray* files[2] = {one, two};
    for (int i = 0; i < 2; ++i) {
        if (!files[i]) continue;
        const Decoded d = Decode(*files[i]);
        const std::string label = "picture " + Label(set, p, i == 1);
        // For example, a picture that needs 60 x 80 must be 120 x 160 in its @2x file.
        const int width = p.width * scales[i], height = p.height * scales[i];
        if (!d.problem.empty())
            out.push_back({Finding::Kind::Problem, label + " " + d.problem});
        else if (d.size != QSize(width, height))
            out.push_back({Finding::Kind::Problem, label + " is " + Size(d.size.width(), d.size.height()) +
                                                       " pixels; it must be " + Size(width, height) +
                                                       (i == 1 ? ", twice " + p.name + ".png" : "")});
    }
}

// Bytes that are no UTF-8 show as the replacement character, whether the
// strings reader has put it in already or the game's drawing will.
bool IsCleanUtf8(const std::string& text) {
    // These three bytes are U+FFFD encoded in UTF-8, the replacement character.
    if (text.find("\xEF\xBF\xBD") != std::string::npos) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

void CheckString(const ModuleContents& set, const RequiredString& s, std::vector<Finding>& out) {
    const std::string label = "string " + std::to_string(s.id) + " (" + s.role + ")";
    // An optional string that is absent or empty gives a Warning; a required one gives a Problem.
    const Finding::Kind missingKind = s.optional ? Finding::Kind::Warning : Finding::Kind::Problem;
    auto it = set.strings.find(s.id);
    if (it == set.strings.end()) {
        out.push_back({missingKind, "missing " + label + (s.optional ? ": the game shows \"unknown\"" : "")});
        return;
    }
    const std::string& text = it->second;
    if (text.empty()) {
        out.push_back({missingKind, label + " is empty"});
        return;
    }
    if (!IsCleanUtf8(text))
        out.push_back({Finding::Kind::Warning, label + " holds bytes that are not UTF-8 text"});
    // The length is counted in bytes, so a name written in multi-byte UTF-8 characters passes the
    // limit with fewer characters.
    if (text.size() > static_cast<size_t>(LONGEST_WHOLE_NAME))
        out.push_back({Finding::Kind::Warning, label + " has " + std::to_string(text.size()) +
                                                   " bytes; the game shows only the first " +
                                                   std::to_string(LONGEST_WHOLE_NAME)});
}

// A language's strings: every name, or the game shows the English one; every
// sentence form, or the game makes it from the name.
void CheckLanguage(const std::string& language, const std::map<int, std::string>& strings,
                   std::vector<Finding>& out) {
    auto has = [&](int id) {
        auto it = strings.find(id);
        return it != strings.end() && !it->second.empty();
    };
    // names counts the required, non-optional strings that this language has and that are
    // non-empty.
    int names = 0;
    for (const RequiredString& s : RequiredStrings()) {
        if (s.optional) continue;
        if (has(s.id))
            ++names;
        else
            out.push_back({Finding::Kind::Warning, "language " + language + ": missing string " +
                                                       std::to_string(s.id) + " (" + s.role +
                                                       "): the game shows the set's own name"});
    }
    std::string missingForms;
    int forms = 0, missing = 0;
    for (const SentenceForm& f : SentenceForms()) {
        if (has(f.id)) {
            ++forms;
        } else if (++missing <= 3) {
            missingForms += (missingForms.empty() ? "" : ", ") + std::to_string(f.id) + " (" + f.role + ")";
        }
    }
    if (missing > 0)
        out.push_back({Finding::Kind::Warning,
                       "language " + language + ": " + std::to_string(missing) + " sentence form" +
                           (missing == 1 ? "" : "s") + " missing, among them " + missingForms +
                           ": the game makes them from the name"});
    // The Note is added for every language, even one with nothing missing.
    out.push_back({Finding::Kind::Note, "language " + language + ": " + std::to_string(names) + " of " +
                                            std::to_string(CARD_COUNT) + " names, " + std::to_string(forms) +
                                            " of " + std::to_string(SentenceForms().size()) + " sentence forms"});
}

}  // namespace

std::vector<Finding> CheckCardSet(const ModuleContents& set) {
    std::vector<Finding> findings;
    for (const RequiredString& s : RequiredStrings()) CheckString(set, s, findings);
    for (const auto& [language, strings] : set.languageStrings) CheckLanguage(language, strings, findings);
    for (const RequiredPicture& p : RequiredPictures()) CheckPicture(set, p, findings);
    return findings;
}

// An empty list counts as complete.
bool IsComplete(const std::vector<Finding>& findings) {
    for (const Finding& f : findings)
        if (f.kind == Finding::Kind::Problem) return false;
    return true;
}
