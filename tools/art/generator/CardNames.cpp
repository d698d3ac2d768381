// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetArt.h"

#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

// Reads lines of the form "id<TAB>text", skipping lines that start with '#' or have no tab. An
// unreadable file ends the tool.
CardNames readCardNames(const QString& stringsFile) {
    QFile file(stringsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(stringsFile));
        std::exit(1);
    }
    CardNames names;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf('\t');
        if (line.startsWith('#') || tab < 0) continue;
        // A non-numeric id gives 0, which matches neither case below, so that line is ignored.
        const int id = line.left(tab).toInt();
        const QString text = line.mid(tab + 1);
        // String 900 is the author, and 910..936 are cards 0..26. A repeated id overwrites the
        // earlier text.
        if (id == 900)
            names.author = text;
        else if (id >= 910 && id < 910 + kCardCount)
            names.cards[id - 910] = text;
    }
    // Every card must have a non-empty name. For example, a missing string 915 is reported as card
    // 5.
    for (int card = 0; card < kCardCount; ++card)
        if (names.cards[card].isEmpty()) {
            std::fprintf(stderr, "%s: no name for card %d (string %d)\n", qPrintable(stringsFile), card,
                         910 + card);
            std::exit(1);
        }
    return names;
}
