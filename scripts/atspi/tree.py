# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the game the way a screen reader does, and pressing its keys.

Only AT-SPI is read here: the accessible tree (roles, names, states, text)
and the announcements the game sends as events. Keys go through xdotool to
the X window of the window that is in front, as a window manager would give
it the focus; nothing else of the game is looked at.

Import this only after session.Session.start(): libatspi connects to the
display and bus that the environment names at its first call.
"""
import re
import subprocess
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)  # the *_iface getters warn on Debian 12


def safe(fn, default=None):
    try:
        value = fn()
    except Exception:  # noqa: BLE001 - a node that went away reads as nothing
        return default
    return default if value is None else value


def name(acc):
    return safe(acc.get_name, "").replace("&", "")


def role(acc):
    return safe(acc.get_role_name, "")


def states(acc):
    st = safe(acc.get_state_set)
    if st is None:
        return set()
    return {s.value_nick.replace("-", " ") for s in safe(st.get_states, [])}


def text(acc):
    ti = safe(acc.get_text_iface)
    if ti is None:
        return ""
    n = safe(lambda: Atspi.Text.get_character_count(ti), 0)
    return safe(lambda: Atspi.Text.get_text(ti, 0, n), "") if n else ""


def label(acc):
    """What a reader says of a node: its name, else its text."""
    return name(acc).strip() or text(acc).strip()


def kids(acc):
    n = safe(acc.get_child_count, 0)
    out = []
    for i in range(n):
        c = safe(lambda: acc.get_child_at_index(i))
        if c is not None:
            out.append(c)
    return out


def extents(acc):
    ci = safe(acc.get_component_iface)
    r = safe(lambda: Atspi.Component.get_extents(ci, Atspi.CoordType.SCREEN)) if ci else None
    return (r.x, r.y, r.width, r.height) if r else None


def walk(acc, depth=0, hidden=False):
    """Every showing node under acc (acc included), parents first; with
    hidden, the nodes not on screen too (the items of closed menus)."""
    if depth > 30:
        return
    yield acc
    for c in kids(acc):
        if hidden or "showing" in states(c):
            yield from walk(c, depth + 1, hidden)


def find_all(acc, role_is=None, name_re=None):
    out = []
    for n in walk(acc):
        if role_is and role(n) != role_is:
            continue
        if name_re and not re.search(name_re, name(n)):
            continue
        out.append(n)
    return out


def find(acc, role_is=None, name_re=None):
    found = find_all(acc, role_is, name_re)
    return found[0] if found else None


def enabled(acc):
    return acc is not None and "enabled" in states(acc)


def pump(seconds=0.0):
    """Lets AT-SPI events in (they arrive through GLib's default context)."""
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


class Announcements:
    """What the game says aloud: the name of its 'notification' node, read
    from the name-change and showing events it fires."""

    EVENTS = ("object:property-change:accessible-name", "object:state-changed:showing")

    def __init__(self, log=None):
        self.log = log
        self.heard = []  # (time, text), oldest first
        self.listener = Atspi.EventListener.new(self._on_event)
        for ev in self.EVENTS:
            self.listener.register(ev)

    def _on_event(self, event):
        src = event.source
        if src is None or role(src) != "notification":
            return
        if event.type.startswith("object:state-changed") and event.detail1 != 1:
            return
        said = name(src)
        if not said or (self.heard and self.heard[-1][1] == said and time.time() - self.heard[-1][0] < 0.2):
            return  # the same words by both events
        self.heard.append((time.time(), said))
        if self.log:
            self.log("heard: " + said)

    def since(self, t):
        pump()
        return [s for when, s in self.heard if when >= t]

    def wait_for(self, pattern, since, seconds):
        """The first announcement since `since` matching pattern, or None."""
        end = time.time() + seconds
        while True:
            for s in self.since(since):
                if re.search(pattern, s):
                    return s
            if time.time() > end:
                return None
            pump(0.05)

    def close(self):
        for ev in self.EVENTS:
            safe(lambda: self.listener.deregister(ev))


def _xdo(*args):
    return subprocess.run(["xdotool"] + list(args), capture_output=True, text=True, check=False).stdout


class Desk:
    """The game's application on the AT-SPI bus, its windows and the keyboard."""

    def __init__(self, pid, seconds=30):
        Atspi.set_timeout(3000, 15000)
        self.pid = pid
        self.app = None
        end = time.time() + seconds
        while self.app is None and time.time() < end:
            desk = Atspi.get_desktop(0)
            for a in kids(desk):
                if safe(a.get_process_id, -1) == pid and safe(a.get_child_count, 0) > 0:
                    self.app = a
            if self.app is None:
                time.sleep(0.3)
        if self.app is None:
            raise RuntimeError("the game did not appear on the AT-SPI bus within %d s" % seconds)
        safe(lambda: self.app.set_cache_mask(Atspi.Cache.NONE))
        self.x_windows = {}  # a window's place on screen -> its X window id

    def windows(self):
        return [w for w in kids(self.app) if "showing" in states(w)]

    def main(self):
        frames = [w for w in self.windows() if role(w) == "frame" and name(w).startswith("Vestrel")]
        return frames[0] if frames else None

    def dialogs(self):
        """Showing windows other than the main one (dialogs, the dice, the case log...)."""
        return [w for w in self.windows() if not (role(w) == "frame" and name(w).startswith("Vestrel"))]

    def front(self):
        """The window keys go to: the active one, else the newest dialog, else the main one."""
        wins = self.windows()
        active = [w for w in wins if "active" in states(w)]
        if active:
            return active[-1]
        others = self.dialogs()
        return others[-1] if others else self.main()

    def _x_window_of(self, win):
        ext = extents(win)
        if not ext:
            return None
        if ext in self.x_windows:
            return self.x_windows[ext]
        best = None
        for wid in _xdo("search", "--onlyvisible", "--pid", str(self.pid)).split():
            g = dict(kv.split("=", 1) for kv in _xdo("getwindowgeometry", "--shell", wid).split() if "=" in kv)
            try:
                err = sum(abs(int(g[k]) - v) for k, v in zip(("X", "Y", "WIDTH", "HEIGHT"), ext))
            except (KeyError, ValueError):
                continue
            if best is None or err < best[0]:
                best = (err, wid)
        if best and best[0] == 0:
            self.x_windows[ext] = best[1]
        return best[1] if best else None

    def keys(self, *keys, window=None, pause=0.05):
        """Presses keys (xdotool names: Return, alt+r, Up...) in `window`, else the front one."""
        win = window or self.front()
        wid = self._x_window_of(win) if win is not None else None
        if wid:
            _xdo("windowfocus", "--sync", wid)
        for k in keys:
            subprocess.run(["xdotool", "key", "--delay", "30", k], check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            pump(pause)


def describe(win):
    """One line per showing named node of a window: what was seen last when stuck."""
    lines = []
    for n in walk(win):
        said = label(n)
        if said:
            lines.append("  [%s] %s%s" % (role(n), said[:120], "" if enabled(n) else " (disabled)"))
    return "\n".join(lines)
