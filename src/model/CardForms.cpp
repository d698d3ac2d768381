// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardForms.h"

#include "language/Translate.h"

// The pattern chosen by form and category is translated under its own context, then Fill puts the
// name in: the Phrase form of a room named Library gives "in the Library" in English.
std::string CardFormFromName(const std::string& name, CardCategory category, CardForm form) {
    const char* pattern = "{name}";
    // A form and category with no case here keep "{name}", the name alone, as with the Object form
    // of a motive.
    switch (form) {
        case CardForm::Name: break;
        case CardForm::Object:
            if (category == CardCategory::Weapon || category == CardCategory::Room)
                pattern = TrC("a card as the object of a verb", "the {name}");
            break;
        case CardForm::Phrase:
            if (category == CardCategory::Weapon) pattern = TrC("a weapon's phrase", "with the {name}");
            if (category == CardCategory::Room) pattern = TrC("a room's phrase", "in the {name}");
            if (category == CardCategory::Motive) pattern = TrC("a motive's phrase", "for {name}");
            break;
        case CardForm::To:
            if (category == CardCategory::Room) pattern = TrC("going to a room", "to the {name}");
            break;
    }
    return Fill(pattern, {{"name", name}});
}
