# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The AT-SPI player's reading of the game's words: the notes' cells, the
naming dialog's coded card names and F2's account of the piece."""
import os
import random
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from atspi.casebook import Casebook, card_of_button, parse_cell  # noqa: E402
from atspi.player import Player  # noqa: E402 - imports gi, but connects to nothing
from atspi.position import Position  # noqa: E402

PLAYERS = ["Human", "Inspector Rook", "Sergeant Wren", "Agent Kestrel"]


def cells(rows):
    """Notes cell names for {card: (state of seat 1, ..., state of seat 4)}."""
    return ["%s, %s: %s" % (p, card, s) for card, states in rows.items() for p, s in zip(PLAYERS, states)]


class WordsTest(unittest.TestCase):
    def test_coded_card_names(self):
        for spoken, card in [("Mess Hall, your card", "Mess Hall"), ("Ion Pistol, in the envelope", "Ion Pistol"),
                             ("Bridge, a computer's card", "Bridge"), ("Captain Vane", "Captain Vane")]:
            self.assertEqual(card_of_button(spoken), card)

    def test_cells(self):
        self.assertEqual(parse_cell("Sergeant Wren, Toxin Vial: open", PLAYERS),
                         ("Sergeant Wren", "Toxin Vial", "open"))
        # a known player's name wins over the first comma
        self.assertEqual(parse_cell("Wren, Jr, Bridge: holds it", ["Wren, Jr"]), ("Wren, Jr", "Bridge", "holds it"))
        self.assertIsNone(parse_cell("Notes sheet", PLAYERS))

    def test_solution_only_when_every_category_has_one_card_left(self):
        book = Casebook()
        book.learn_categories({"Suspects": ["A", "B"], "Rooms": ["X", "Y", "Z"]})
        out, held = ("ruled out",) * 4, ("holds it", "ruled out", "ruled out", "ruled out")
        book.read_notes(cells({"A": held, "B": ("open",) * 4, "X": ("open",) * 4, "Y": ("open",) * 4, "Z": held}))
        self.assertEqual(book.candidates("Suspects"), ["B"])
        self.assertEqual(book.candidates("Rooms"), ["X", "Y"])
        self.assertIsNone(book.solution())
        # nobody holds X: it is the envelope's, though the notes did not say so yet
        book.read_notes(cells({"A": held, "B": ("open",) * 4, "X": out, "Y": ("open",) * 4, "Z": held}))
        self.assertEqual(book.solution(), {"Suspects": "B", "Rooms": "X"})

    def test_suggests_an_open_card_else_its_own(self):
        book = Casebook()
        book.learn_categories({"Weapons": ["P", "Q", "R"]})
        held = ("holds it", "ruled out", "ruled out", "ruled out")
        book.read_notes(cells({"P": held, "Q": ("open",) * 4, "R": ("open",) * 4}))
        self.assertIn(book.pick("Weapons", random.Random(1)), ("Q", "R"))
        book.read_notes(cells({"P": held, "Q": ("ruled out", "holds it", "ruled out", "ruled out"),
                               "R": ("open",) * 4}))
        self.assertEqual(book.pick("Weapons", random.Random(1)), "P")

    def test_where_the_piece_stands(self):
        cases = [
            ("You are in a corridor at column 12, row 8. 5 steps left. Ways: Mess Hall, 4 steps, first Right; "
             "Engine Room, 1 step, first Up. Pieces: 2 Inspector Rook in the Bridge.",
             None, 5, False, [("Mess Hall", 4, "Right"), ("Engine Room", 1, "Up")]),
            ("You stand in the door of the Bridge: Down steps out; any other key ends the move in the room. "
             "7 steps left. Ways: Mess Hall, 9 steps, first Down.", "Bridge", 7, False, [("Mess Hall", 9, "Down")]),
            ("You are in the Bridge. No move under way. A move out of the Bridge begins on its door; Down steps out. "
             "Ways: Mess Hall, 9 steps, first Down. Pieces: 2 A in the Bridge.",
             "Bridge", 0, False, [("Mess Hall", 9, "Down")]),
            ("You are in the Bridge. You rolled 12: Return chooses any room to go into, or walk 12 steps. "
             "Ways: Mess Hall, 9 steps, first Down.", "Bridge", 12, True, [("Mess Hall", 9, "Down")]),
        ]
        for said, room, left, twelve, ways in cases:
            p = Position(said)
            self.assertEqual((p.room, p.steps_left, p.twelve, p.ways), (room, left, twelve, ways), said)

    def test_verdicts(self):
        for words, result in [
            ("You accuse A, in the B,\nusing the C | In the envelope: A | CORRECT ... you win! | OK", "won"),
            ("You accuse A, in the B,\nusing the C | INCORRECT ... you lose | OK", "lost (wrong accusation)"),
            ("Agent Kestrel accuses A, in the B,\nusing the C | In the envelope: A | Agent Kestrel wins! | OK",
             "lost (Agent Kestrel accused first)"),
            ("You accuse A, in the B,\nusing the C | OK", None),  # not said: the case log is asked
        ]:
            self.assertEqual(Player.read_result(words), result, words)


if __name__ == "__main__":
    unittest.main()
