// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextChecks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "model/Cards.h"
#include "model/GameState.h"
#include "platform/TextFit.h"
#include "services/CardWords.h"
#include "services/Language.h"

namespace {

bool On = false;
TextTally Tally;
std::set<std::string> Seen;

// The names a sentence may hold, in every form: these are no untranslated text.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int card = 0; card < CARD_COUNT; ++card)
        for (CardForm form : {CardForm::Name, CardForm::Object, CardForm::Phrase, CardForm::To})
            names.push_back(CardWords(card, form));
    names.emplace_back(Game.PlayerName);
    for (int p = 1; p < PLAYER_COUNT; ++p) names.emplace_back(Game.ComputerNames[p]);
    // Languages by their own names, as the language list shows them.
    names.push_back(LanguageName("en"));
    for (const std::string& language : AvailableLanguages()) names.push_back(LanguageName(language));
    // The longest first, so that a name is taken out before a part of it.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return names;
}

// English left in a text: two ASCII letters in a row once names are out. The
// pseudo-language and the translations accent or change every word; a
// card-set file name or a key name stays as it is.
bool LooksEnglish(std::string text, const std::vector<std::string>& names) {
    // A card set's file name is a name too.
    if (text.size() > 4 && text.compare(text.size() - 4, 4, ".vtl") == 0) return false;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), " ");
    }
    for (const char* kept : {"Ctrl+", "Alt+", "Shift+", "F1", "Vestrel"})
        for (size_t at = text.find(kept); at != std::string::npos; at = text.find(kept, at))
            text.replace(at, std::string(kept).size(), " ");
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

}  // namespace

void CheckTexts(bool on) {
    On = on;
    Tally = TextTally{};
    Seen.clear();
}

bool CheckingTexts() { return On; }

void CheckShownTexts(const OpenedWindow& opened) {
    if (!On || opened.kind != OpenedKind::Dialog) return;
    // Texts left in English are told apart in the pseudo-language, whose
    // every word is accented; a real language's words cannot be told from
    // English this way (its catalogue's coverage tells what it lacks).
    const bool pseudo = LanguageInUse() == "pseudo";
    const std::vector<std::string> names = pseudo ? Names() : std::vector<std::string>{};
    for (const ShownText& t : DialogShownTexts(opened.hwnd)) {
        const std::string key = opened.resourceName + "|" + std::to_string(t.id) + "|" + t.text;
        if (!Seen.insert(key).second) continue;
        ++Tally.checked;
        if (!t.fits) {
            ++Tally.cut;
            std::fprintf(stderr, "texts: cut in dialog %s, %s %d: \"%s\" needs %d pixels of %d\n",
                         opened.resourceName.c_str(), t.kind.c_str(), t.id, t.text.c_str(), t.needed, t.available);
        }
        if (pseudo && LooksEnglish(t.text, names)) {
            ++Tally.untranslated;
            std::fprintf(stderr, "texts: in English in dialog %s, %s %d: \"%s\"\n", opened.resourceName.c_str(),
                         t.kind.c_str(), t.id, t.text.c_str());
        }
    }
}

const TextTally& TextTallyOfRun() { return Tally; }
