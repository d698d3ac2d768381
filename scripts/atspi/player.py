# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A player that plays whole games from what a screen reader hears.

It reads the main window's labels and buttons, the dialogs' names and texts,
the notes' cells and the game's announcements (tree.py), and acts by keys
only. The strategy: walk to the nearest room whose card is still open,
suggest cards still open, and accuse once every category is down to one card.
"""
import re
import time

from . import tree
from .casebook import Casebook, card_of_button
from .position import Position


class Stuck(RuntimeError):
    """The game stopped answering: the message says what was seen last."""


class Player:
    def __init__(self, desk, heard, rng, log, stuck_seconds=60):
        self.desk = desk
        self.heard = heard  # tree.Announcements
        self.rng = rng
        self.log = log
        self.stuck_seconds = stuck_seconds
        self.book = Casebook()
        self.missing = set()  # what the game did not say that the player needed, once each
        self.no_f2 = False  # F2 went unanswered once: walking blind from then on

    # ---- looking -----------------------------------------------------------
    def main(self):
        win = self.desk.main()
        if win is None:
            raise Stuck("the main window 'Vestrel' is gone")
        return win

    def buttons(self):
        """{name: enabled} of the main window's push buttons."""
        return {tree.name(b): tree.enabled(b) for b in tree.find_all(self.main(), "push button")}

    def labels(self):
        return [tree.label(n) for n in tree.find_all(self.main(), "label")]

    def whose_turn(self):
        """The seat number on the turn label (' 1 Human'), or None."""
        for said in self.labels():
            m = re.match(r"\s*(\d)\s+\S", said)
            if m:
                return int(m.group(1))
        return None

    def news(self):
        found = [s for s in self.labels() if s and not re.match(r"\s*\d\s+\S", s)]
        return found[-1] if found else ""

    def dialog(self):
        wins = [w for w in self.desk.dialogs() if tree.name(w) not in ("Case Log",)]
        return wins[-1] if wins else None

    def seen(self):
        """Everything showing, for the message when the game is stuck."""
        parts = []
        for w in self.desk.windows():
            parts.append("window [%s] %s\n%s" % (tree.role(w), tree.name(w), tree.describe(w)))
        said = self.heard.heard[-5:]
        if said:
            parts.append("last announcements:\n" + "\n".join("  " + s for _, s in said))
        return "\n".join(parts)

    def need(self, what):
        if what not in self.missing:
            self.missing.add(what)
            self.log("MISSING: " + what)

    # ---- waiting ------------------------------------------------------------
    def wait(self, what, ready, seconds=None):
        end = time.time() + (seconds or self.stuck_seconds)
        while True:
            got = ready()
            if got:
                return got
            if time.time() > end:
                raise Stuck("waited %.0f s for %s; last seen:\n%s" % (seconds or self.stuck_seconds, what, self.seen()))
            tree.pump(0.1)

    def wait_dialog(self, title_re, seconds=10):
        def ready():
            d = self.dialog()
            return d if d is not None and re.search(title_re, tree.name(d)) else None
        return self.wait("a window named /%s/" % title_re, ready, seconds)

    def wait_no_dialog(self, dlg, seconds=10):
        self.wait("'%s' to close" % tree.name(dlg), lambda: dlg not in self.desk.dialogs() or "showing" not in tree.states(dlg), seconds)

    # ---- pressing -------------------------------------------------------------
    @staticmethod
    def focused(win):
        """The node in focus. Qt also marks a list's current item focused while
        the list itself has no focus: items lose to any other focused node."""
        found = [n for n in tree.walk(win) if n is not win and "focused" in tree.states(n)]
        items = ("list item", "table cell", "tree item")
        other = [n for n in found if tree.role(n) not in items]
        return (other or found or [None])[-1]

    def tab_to(self, win, wanted, presses=40):
        """Tabs through win until the node in focus is named `wanted` (a predicate on the name)."""
        for _ in range(presses):
            f = self.focused(win)
            if f is not None and wanted(tree.name(f)):
                return f
            self.desk.keys("Tab", window=win, pause=0.03)
        raise Stuck("Tab never reached the control wanted in '%s'; it shows:\n%s" % (tree.name(win), tree.describe(win)))

    def press(self, win, button_name):
        self.tab_to(win, lambda n: n == button_name)
        self.desk.keys("space", window=win)

    # ---- dialogs ---------------------------------------------------------------
    def handle(self, dlg):
        """Answers a window the game opened by itself. Returns the game's result when it ends."""
        title = tree.name(dlg)
        words = " | ".join(s for s in (tree.label(n) for n in tree.walk(dlg) if n is not dlg) if s)
        self.log("dialog '%s': %s" % (title, words[:300]))
        result = None
        if title.startswith("Dice"):
            self.take_dice(dlg)
            return None
        elif title in ("Answer", "Another Player Answers"):
            rec = tree.find(dlg, "push button", r"^Record$")
            if tree.enabled(rec):  # auto-record is off: write the answer down by hand
                self.press(dlg, "Record")
        elif title in ("Detective Notes", "Hint", "Name the Cards", "Make an Accusation"):
            self.desk.keys("Escape", window=dlg)
            self.wait_no_dialog(dlg)
            return None
        elif title == "Accusation":
            result = self.read_result(words) or "ended"
        self.desk.keys("Return", window=dlg)
        self.wait_no_dialog(dlg)
        if result == "ended":
            self.need("the verdict (win or lose) in the 'Accusation' window: read from the case log instead")
            result = self.verdict_from_case_log()
        return result

    def verdict_from_case_log(self):
        """Setup > Case Log ends with the verdict: 'The accusation is right: 1 Human solved the case.'"""
        self.desk.keys("alt+s", "l", window=self.main())
        win = self.wait("the Case Log", lambda: next((w for w in self.desk.windows() if tree.name(w) == "Case Log"), None), 10)
        lines = [tree.name(n) for n in tree.walk(win, hidden=True) if tree.role(n) == "list item"]  # scrolled off too
        self.log("case log: " + " / ".join(lines[-9:]))
        self.desk.keys("Escape", window=win)
        for line in reversed(lines):
            m = re.search(r"The accusation is (right|wrong): (\d) (.+?) (?:solved|is out)", line)
            if m:
                right, seat, who = m.group(1) == "right", int(m.group(2)), m.group(3)
                if seat == 1:
                    return "won" if right else "lost (wrong accusation)"
                if right:
                    return "lost (%s accused first)" % who
        return "ended (no verdict found in the case log)"

    @staticmethod
    def read_result(words):
        if "you win" in words:
            return "won"
        if "you lose" in words:
            return "lost (wrong accusation)"
        m = re.search(r"([^|]+?) wins!", words) or re.search(r"^([^|]+?) accuses ", words)
        if m and m.group(1) != "You":  # only a right accusation of a computer's shows this window
            return "lost (%s accused first)" % m.group(1).strip()
        return None

    def take_dice(self, dlg):
        """OK once the dice have stopped turning (their name stays the same)."""
        last, since = None, time.time()
        end = time.time() + 10
        while time.time() < end:
            said = tree.name(dlg)
            if said != last:
                last, since = said, time.time()
            elif "in all" in said and time.time() - since > 0.35:
                break
            tree.pump(0.1)
        self.log("rolled: " + last)
        self.desk.keys("Return", window=dlg)
        self.wait_no_dialog(dlg)

    # ---- notes and naming ---------------------------------------------------------
    def read_notes(self):
        self.desk.keys("alt+n", window=self.main())
        dlg = self.wait_dialog(r"^Detective Notes$")
        self.book.read_notes(tree.name(n) for n in tree.find_all(dlg, "image"))
        self.desk.keys("Escape", window=dlg)
        self.wait_no_dialog(dlg)
        self.log("open cards: " + self.book.summary())

    def mark_hints(self):
        """Setup > Hint works out what the notes prove; Mark in Notes writes it in."""
        self.desk.keys("alt+s", "h", window=self.main())
        dlg = self.wait_dialog(r"^Hint$")
        mark = tree.find(dlg, "push button", r"^Mark in Notes$")
        facts = " | ".join(tree.label(n) for n in tree.find_all(dlg, "list item"))
        if facts:
            self.log("hint: " + facts[:300])
        if tree.enabled(mark):
            self.press(dlg, "Mark in Notes")
        if dlg in self.desk.dialogs():
            self.desk.keys("Escape", window=dlg)
            self.wait_no_dialog(dlg)

    @staticmethod
    def groups(dlg):
        """{panel name: [(card, radio node)]} of a naming dialog, in the tree's order."""
        out, current = {}, None
        for n in tree.walk(dlg):
            r = tree.role(n)
            if r == "panel":
                current = tree.name(n)
                out[current] = []
            elif r == "radio button" and current is not None:
                out[current].append((card_of_button(tree.name(n)), n))
        return out

    def learn_cards(self):
        """Opens Accuse only to read the card lists by category, then cancels."""
        self.desk.keys("alt+a", window=self.main())
        dlg = self.wait_dialog(r"^Make an Accusation$")
        self.book.learn_categories({cat: [c for c, _ in cards] for cat, cards in self.groups(dlg).items()})
        self.desk.keys("Escape", window=dlg)
        self.wait_no_dialog(dlg)

    def name_cards(self, dlg, chosen):
        """Chooses the card `chosen` names for each category, then the default
        button. Each group of radio buttons is one Tab stop; the arrows move
        within it and choose the button they land on."""
        for cat, card in chosen.items():
            cards = [c for c, _ in self.groups(dlg).get(cat, [])]
            self.tab_to(dlg, lambda n, cards=cards: card_of_button(n) in cards)
            for _ in range(len(cards) + 1):
                f = self.focused(dlg)
                if f is not None and card_of_button(tree.name(f)) == card:
                    break
                self.desk.keys("Down", window=dlg, pause=0.03)
            if "checked" not in tree.states(self.focused(dlg)):
                self.desk.keys("space", window=dlg)
        groups = self.groups(dlg)
        picked = {cat: [c for c, n in cards if "checked" in tree.states(n)] for cat, cards in groups.items()}
        self.log("named: %s" % picked)
        self.desk.keys("Return", window=dlg)
        self.wait_no_dialog(dlg)

    def rooms_category(self):
        for cat in self.book.categories:
            if re.search(r"room|place|location", cat, re.I):
                return cat
        return list(self.book.categories)[-1]

    def suggest(self):
        self.desk.keys("alt+u", window=self.main())
        dlg = self.wait_dialog(r"^Name the Cards$")
        rooms = self.rooms_category()
        chosen = {cat: self.book.pick(cat, self.rng) for cat in self.book.categories if cat != rooms}
        self.name_cards(dlg, chosen)

    def accuse(self, solution):
        self.log("accusing: %s" % solution)
        self.desk.keys("alt+a", window=self.main())
        dlg = self.wait_dialog(r"^Make an Accusation$")
        self.name_cards(dlg, solution)

    # ---- moving ---------------------------------------------------------------------
    def where(self):
        """F2: the piece's place, the steps left and the ways to every room."""
        if self.no_f2:
            return None
        t = time.time()
        self.desk.keys("F2", window=self.main(), pause=0.05)
        said = self.heard.wait_for(r"^You (are|stand) ", t, 3)
        if said is None:  # no event heard: the announcement node may still say it
            node = tree.find(self.main(), "notification")
            said = tree.name(node) if node is not None and re.match(r"You (are|stand) ", tree.name(node)) else None
            if said is not None:
                self.need("the announcement events (name-change or showing) from the 'notification' node")
        if said is None:
            self.no_f2 = True
            self.need("F2 on the main window saying where the piece stands ('You are in ...', 'Ways: ...')")
            return None
        return Position(said)

    def target(self, pos, avoid=()):
        """The way to take: the nearest room whose card is open, else the nearest
        room; none whose first step was just refused (a piece in the way)."""
        ways = [w for w in pos.ways if w[0] != pos.room and w[2] not in avoid]
        if not ways:
            return None
        open_rooms = set(self.book.open_rooms(self.rooms_category()))
        useful = [w for w in ways if w[0] in open_rooms] or ways
        return min(useful, key=lambda w: w[1])

    def walk(self):
        """Walks the piece by arrows while the move lasts, asking F2 after each step."""
        pos = self.where()
        if pos is None:
            self.desk.keys("alt+d", window=self.main())  # no way to find a room: end the move where it stands
            return
        if pos.twelve and self.roll_of_twelve(pos):
            return
        tried = set()  # first steps refused at this square
        for _ in range(40):
            if pos is None or not pos.steps_left:
                return
            way = self.target(pos, avoid=tried)
            if way is None:
                self.desk.keys("alt+d", window=self.main())  # every way is blocked: the move ends here
                return
            t = time.time()
            self.desk.keys(way[2], window=self.main(), pause=0)
            pos = self.where()
            if any("Blocked:" in s for s in self.heard.since(t)):
                tried.add(way[2])
            else:
                tried = set()

    def roll_of_twelve(self, pos):
        """Return during a roll of 12 lists the rooms: the target is chosen with arrows and Return."""
        way = self.target(pos)
        if way is None or not pos.twelve:
            return False
        self.desk.keys("Return", window=self.main())
        dlg = self.wait_dialog(r".", 3)
        for _ in range(12):
            chosen = [tree.name(n) for n in tree.find_all(dlg, "list item") if "selected" in tree.states(n)]
            if chosen and chosen[0] == way[0]:
                break
            self.desk.keys("Down", window=dlg)
        self.log("roll of 12: straight to the %s" % way[0])
        self.desk.keys("Return", window=dlg)
        self.wait_no_dialog(dlg)
        return True

    # ---- a turn ------------------------------------------------------------------------
    def my_turn(self):
        """Plays the person's turn from wherever it stands, until Done! is pressed."""
        buttons = self.buttons()
        if buttons.get("Roll Dice"):
            self.turns += 1
            self.mark_hints()
            self.read_notes()
            solution = self.book.solution()
            # Two envelopes left for a second turn running: the computers are
            # likely as close, so an even chance now beats waiting.
            self.coin_turns = self.coin_turns + 1 if self.book.possibilities() == 2 else 0
            if solution is None and self.coin_turns >= 2:
                solution = self.book.guess(self.rng)
                self.log("guessing between two envelopes")
            if solution:
                self.accuse(solution)
                return
            if not buttons.get("Suspect"):
                self.desk.keys("alt+r", window=self.main())
                self.take_dice(self.wait_dialog(r"^Dice"))
                self.walk()
        self.settle()
        if self.buttons().get("Suspect"):
            self.suggest()
            self.settle()
        if self.buttons().get("Done!") and self.whose_turn() == 1:
            self.desk.keys("alt+d", window=self.main())

    def settle(self):
        """Answers every window the game opens until none is left for a moment."""
        quiet = time.time()
        while time.time() - quiet < 0.4:
            d = self.dialog()
            if d is None:
                tree.pump(0.1)
                continue
            r = self.handle(d)
            if r:
                self.result = r
            quiet = time.time()

    def no_animated_walks(self):
        """View > Animate Computer Moves off, as an impatient player would have it."""
        bar = tree.find(self.main(), "menu bar")
        item = next((n for n in tree.walk(bar, hidden=True) if tree.name(n) == "Animate Computer Moves"), None)
        if item is not None and "checked" in tree.states(item):
            self.desk.keys("alt+v", "a", window=self.main())
            self.log("computer moves no longer animated")

    # ---- a game ---------------------------------------------------------------------------
    def play(self, first):
        """Plays one game to its end: returns (result, turns, seconds)."""
        start = time.time()
        self.turns, self.result, self.coin_turns = 0, None, 0
        self.settle()
        if not first:
            self.desk.keys("alt+s", "n", window=self.main())
            self.settle()  # "Abandon the game in progress?" never comes after a game's end
        self.wait("Start Game", lambda: self.whose_turn() is not None, 20)
        self.no_animated_walks()
        self.desk.keys("alt+g", window=self.main())
        self.settle()
        self.learn_cards()
        last_change, last_seen = time.time(), None
        while self.result is None:
            d = self.dialog()
            if d is not None:
                self.result = self.handle(d)
                last_change = time.time()
                continue
            buttons, turn = self.buttons(), self.whose_turn()
            if turn == 1 and (buttons.get("Roll Dice") or buttons.get("Done!")):
                self.my_turn()
                last_change = time.time()
            elif turn != 1 and buttons.get("Done!"):
                self.desk.keys("alt+d", window=self.main())
                last_change = time.time()
            else:
                seen = (turn, tuple(sorted(buttons.items())), self.news())
                if seen != last_seen:
                    last_seen, last_change = seen, time.time()
                elif time.time() - last_change > self.stuck_seconds:
                    raise Stuck("nothing changed for %d s; last seen:\n%s" % (self.stuck_seconds, self.seen()))
                tree.pump(0.1)
        self.settle()
        return self.result, self.turns, time.time() - start
