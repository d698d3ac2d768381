// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardWords.h"

#include "model/Cards.h"
#include "modules/ModuleIds.h"
#include "platform/Modules.h"
#include "services/Language.h"
#include "services/LoadedModules.h"

namespace {

// The table the card's name comes from: the language's when the set names
// the card in it, else the set's own. Its forms come from the same table
// only, never an English form into another language's sentence.
std::string NameTable(int cardIndex) {
    const std::string& language = LanguageInUse();
    std::string name;
    if (language != "en" && LoadStringOf(CardSetModule, CARD_NAME_STRING_FIRST + cardIndex, language, &name))
        return language;
    return "";
}

std::string String(int id, const std::string& table) {
    std::string text;
    LoadStringOf(CardSetModule, static_cast<UINT>(id), table, &text);
    return text;
}

}  // namespace

std::string CardWords(int cardIndex, CardForm form) {
    if (!IsValidCardIndex(cardIndex)) return "?";
    const std::string table = NameTable(cardIndex);
    const std::string name = String(CARD_NAME_STRING_FIRST + cardIndex, table);
    int first = 0;
    switch (form) {
        case CardForm::Name: return name;
        case CardForm::Object: first = CARD_OBJECT_STRING_FIRST; break;
        case CardForm::Phrase: first = CARD_PHRASE_STRING_FIRST; break;
        case CardForm::To: first = CARD_TO_STRING_FIRST; break;
    }
    const std::string given = String(first + cardIndex, table);
    return given.empty() ? CardFormFromName(name, CategoryOfCard(static_cast<int16_t>(cardIndex)), form) : given;
}
