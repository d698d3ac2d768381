# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the player knows of the cards, from words the game says aloud only:
the card lists of the naming dialog and the names of the notes' cells
("Inspector Rook, Ion Pistol: ruled out"). No AT-SPI here, so it can be
tried on plain strings.
"""
import re

# The colour coding spoken after a card's name in the naming dialog.
CODING_SUFFIXES = (", in the envelope", ", your card", ", a computer's card")
CELL_STATES = ("open", "holds it", "ruled out", "in the envelope")
_CELL = re.compile(r"^(?P<rest>.*): (?P<state>%s)$" % "|".join(CELL_STATES))


def card_of_button(spoken):
    """'Mess Hall, your card' -> 'Mess Hall'."""
    for suffix in CODING_SUFFIXES:
        if spoken.endswith(suffix):
            return spoken[: -len(suffix)]
    return spoken


def parse_cell(spoken, players):
    """'Sergeant Wren, Toxin Vial: open' -> ('Sergeant Wren', 'Toxin Vial', 'open'), or None.
    A known player's name is matched first, so that a comma in a name does no harm."""
    m = _CELL.match(spoken)
    if not m:
        return None
    rest = m.group("rest")
    for p in sorted(players, key=len, reverse=True):
        if rest.startswith(p + ", "):
            return p, rest[len(p) + 2:], m.group("state")
    player, sep, card = rest.partition(", ")
    return (player, card, m.group("state")) if sep else None


class Casebook:
    def __init__(self):
        self.categories = {}  # "Suspects" -> [card, ...], in the dialog's order
        self.players = []  # seat order, from the notes' columns; the person first
        self.holder = {}  # card -> the player who holds it
        self.envelope = set()  # cards the notes put in the envelope
        self.ruled_out = {}  # card -> players known not to hold it

    def learn_categories(self, groups):
        self.categories = {k: list(v) for k, v in groups.items() if v}

    def category_of(self, card):
        for cat, cards in self.categories.items():
            if card in cards:
                return cat
        return None

    def read_notes(self, cell_names):
        """Takes the names of every cell of the notes sheet, in their order."""
        holder, envelope, ruled, players = {}, set(), {}, []
        for spoken in cell_names:
            cell = parse_cell(spoken, self.players)
            if cell is None:
                continue
            player, card, state = cell
            if player not in players:
                players.append(player)
            if state == "holds it":
                holder[card] = player
            elif state == "in the envelope":
                envelope.add(card)
            elif state == "ruled out":
                ruled.setdefault(card, set()).add(player)
        if players:
            self.players = players
        self.holder, self.envelope, self.ruled_out = holder, envelope, ruled

    def me(self):
        return self.players[0] if self.players else None

    def candidates(self, category):
        """Cards of a category that may still be in the envelope: the one the
        notes put there (or that every player is known not to hold), else all
        whose holder is unknown."""
        cards = self.categories.get(category, [])
        everyone = len(self.players)
        sure = [c for c in cards if c in self.envelope or 0 < everyone <= len(self.ruled_out.get(c, ()))]
        if sure:
            return sure
        return [c for c in cards if c not in self.holder]

    def solution(self):
        """{category: card} once every category has one card left, else None."""
        if not self.categories:
            return None
        found = {}
        for cat in self.categories:
            left = self.candidates(cat)
            if len(left) != 1:
                return None
            found[cat] = left[0]
        return found

    def guess(self, rng):
        """A likely envelope: one of the cards left in each category."""
        return {cat: rng.choice(self.candidates(cat) or self.categories[cat]) for cat in self.categories}

    def possibilities(self):
        n = 1
        for cat in self.categories:
            n *= max(1, len(self.candidates(cat)))
        return n

    def open_rooms(self, rooms_category="Rooms"):
        left = self.candidates(rooms_category)
        return left if len(left) > 1 else []

    def pick(self, category, rng):
        """The card to name in a suggestion: one still open while the category
        is; else one of the person's own (nobody can show it), else the envelope's."""
        left = self.candidates(category)
        if len(left) > 1:
            return rng.choice(left)
        mine = [c for c in self.categories.get(category, []) if self.holder.get(c) == self.me()]
        if mine:
            return rng.choice(mine)
        return left[0] if left else rng.choice(self.categories[category])

    def summary(self):
        return "; ".join("%s: %s" % (cat, ", ".join(self.candidates(cat))) for cat in self.categories)
