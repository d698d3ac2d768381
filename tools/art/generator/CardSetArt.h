// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "IconLibrary.h"

#include <QColor>
#include <QPainter>
#include <QString>

inline constexpr int kCardWidth = 112;
inline constexpr int kCardHeight = 160;
inline constexpr int kCardCount = 27;

// The names a card set's strings table gives (strings 900 and 910..936).
struct CardNames {
    QString author;
    QString cards[kCardCount];
};
CardNames readCardNames(const QString& stringsFile);

// One card set's look. Cards are painted at 112 x 160 in logical pixels; the
// room cards (18..26) are also the rooms' floors on the board.
class CardSetArt {
public:
    explicit CardSetArt(const IconLibrary& icons) : icons_(icons) {}
    virtual ~CardSetArt() = default;
    virtual QString folder() const = 0;
    virtual void paintTile(QPainter& painter) const = 0;  // 16 x 16, seamless
    virtual void paintCard(QPainter& painter, int card, const QString& name) const = 0;

protected:
    const IconLibrary& icons_;
};

// Writes every bitmap of the card set (cards, pieces, tile) at 1x and 2x.
void writeCardSet(const CardSetArt& art, const CardNames& names, const QString& folder);

// Pieces 31..34: red, blue, green, yellow tokens standing on the tile.
QColor pieceColour(int piece);
void paintPiece(QPainter& painter, const CardSetArt& art, int piece);
