// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtWords.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void UseQtTranslations(const std::string& language) {
    // Holds the translator this function installed, across calls, so it is removed and deleted
    // before another is loaded.
    static QTranslator* current = nullptr;
    if (!QCoreApplication::instance()) return;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    // "en" leaves no translator, so Qt's own English is used.
    if (language == "en") return;
    auto* translator = new QTranslator;
    // Looks for qtbase_<language> in Qt's translations directory. If it is not found, nothing is
    // installed and the words stay English.
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        current = translator;
    } else {
        delete translator;
    }
}
