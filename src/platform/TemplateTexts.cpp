// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TemplateTexts.h"

#include <algorithm>
#include <cctype>

#include "language/Translate.h"

namespace {

// Only words are looked up: "", "<<" or "12" are the same in every language.
bool HasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

}  // namespace

QString TemplateText(const std::string& english) {
    return QString::fromUtf8(HasLetter(english) ? Tr(english.c_str()) : english.c_str());
}

QString MenuText(const QString& english) {
    const qsizetype tab = english.indexOf(QLatin1Char('\t'));
    const QString label = tab >= 0 ? english.left(tab) : english;
    const QString translated = TemplateText(label.toStdString());
    return tab >= 0 ? translated + english.mid(tab) : translated;
}
