# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the person's piece stands, from the words F2 says on the main window.
No AT-SPI here, so it can be tried on plain strings."""
import re

_WAY = re.compile(r"([^;:]+?), (\d+) steps?, first (Up|Down|Left|Right)")


class Position:
    """What F2 says of the person's piece: 'You are in the Mess Hall.' or 'You
    are in a corridor at column 12, row 8.' or 'You stand in the door of the
    Bridge: ...', then the steps left, then 'Ways: Bridge, 4 steps, first Up; ...'.
    Sentences it does not know are passed over."""

    def __init__(self, said):
        self.said = said
        m = re.search(r"You (?:are in|stand in the door of) the (.+?)[.:](?: |$)", said)
        self.room = m.group(1) if m else None
        m = re.search(r"(\d+) steps? left|walk (\d+) steps?", said)
        self.steps_left = int(m.group(1) or m.group(2)) if m else 0
        self.twelve = "Return chooses any room" in said and "You rolled 12" in said
        ways = re.search(r"Ways: (.*?)(?:\. [A-Z][a-z]+:|\.?$)", said)
        self.ways = [(r.strip(), int(n), k) for r, n, k in _WAY.findall(ways.group(1))] if ways else []
