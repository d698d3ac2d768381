# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop the player sits at: Xvfb, a private D-Bus session bus, the
AT-SPI bus and registry, and the game started from a scratch copy of its
program folder with Qt's accessibility on.

Every process is started here and stopped again by its own pid, newest first.
The environment of this Python process is pointed at the new display and bus
before Atspi is imported (see Session.start), so the reader talks to them only.
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# Files of a player's own that must not come along into the scratch copy:
# settings, records and a kept game would change what the game starts with.
LEFT_BEHIND = ("vestrel.ini", "vtl_name.dat", "vestrel.sav")


class StartError(RuntimeError):
    pass


class MissingTool(StartError):
    """A program or library the desktop needs is not installed."""


def _wait(what, ready, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        if ready():
            return
        time.sleep(0.1)
    raise StartError("%s did not start within %.0f s" % (what, seconds))


class Session:
    def __init__(self, program, args=(), log=None):
        self.program = os.path.abspath(program)
        self.args = list(args)
        self.log = log  # a callable taking one line, or None
        self.tmp = tempfile.mkdtemp(prefix="atspi-play.")
        self.procs = []  # (what, Popen), in start order
        self.game = None

    def _say(self, text):
        if self.log:
            self.log(text)

    def _spawn(self, what, argv, **kw):
        out = open(os.path.join(self.tmp, what + ".log"), "ab")
        p = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, **kw)
        out.close()
        self.procs.append((what, p))
        return p

    def _dbus(self, bus, *args):
        where = "--session" if bus == "session" else "--bus=" + bus
        r = subprocess.run(["dbus-send", where, "--print-reply"] + list(args),
                           capture_output=True, text=True, check=False)
        return r.stdout if r.returncode == 0 else ""

    def _has_owner(self, bus, name):
        return "boolean true" in self._dbus(bus, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus.NameHasOwner", "string:" + name)

    def start(self):
        for tool in ("Xvfb", "xdotool", "dbus-daemon", "dbus-send"):
            if shutil.which(tool) is None:
                raise MissingTool("%s is missing (scripts/install-deps installs it)" % tool)
        for tool in ("/usr/libexec/at-spi-bus-launcher", "/usr/libexec/at-spi2-registryd"):
            if not os.path.exists(tool):
                raise MissingTool("%s is missing (package at-spi2-core)" % tool)
        try:
            import gi
            gi.require_version("Atspi", "2.0")
        except (ImportError, ValueError) as exc:
            raise MissingTool("python3-gi with gir1.2-atspi-2.0 is missing (%s)" % exc) from exc
        if not os.access(self.program, os.X_OK):
            raise StartError("%s is not an executable" % self.program)
        env = os.environ
        # X server
        display = self._start_x()
        # private folders; GSettings in memory so nothing is written to dconf
        for var, sub in (("XDG_RUNTIME_DIR", "run"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state")):
            env[var] = os.path.join(self.tmp, sub)
            os.makedirs(env[var], mode=0o700, exist_ok=True)
        env["GSETTINGS_BACKEND"] = "memory"
        # session bus
        addr_file = os.path.join(self.tmp, "session.addr")
        with open(addr_file, "wb") as f:
            self._spawn("dbus", ["dbus-daemon", "--session", "--nofork",
                                 "--address=unix:path=" + os.path.join(self.tmp, "session_bus"),
                                 "--print-address=%d" % f.fileno()], pass_fds=(f.fileno(),))
        _wait("dbus-daemon", lambda: os.path.getsize(addr_file) > 0)
        with open(addr_file) as f:
            env["DBUS_SESSION_BUS_ADDRESS"] = f.readline().strip()
        # AT-SPI bus and registry
        self._spawn("atspi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        _wait("the AT-SPI bus launcher", lambda: self._has_owner("session", "org.a11y.Bus"))
        reply = self._dbus("session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        m = re.search(r'string "(.*)"', reply)
        if not m:
            raise StartError("the AT-SPI bus gave no address")
        self.a11y_bus = m.group(1)
        self._spawn("atspi-registry", ["/usr/libexec/at-spi2-registryd"])
        _wait("the AT-SPI registry", lambda: self._has_owner(self.a11y_bus, "org.a11y.atspi.Registry"))
        # what a desktop says when a screen reader runs
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            self._dbus("session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                       "string:org.a11y.Status", "string:" + prop, "variant:boolean:true")
        # the game, from a scratch copy of its folder
        folder = os.path.join(self.tmp, "prog")
        shutil.copytree(os.path.dirname(self.program), folder, ignore=self._not_for_the_game)
        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
        self.game = self._spawn("game", [os.path.join(folder, os.path.basename(self.program))] + self.args,
                                cwd=folder, env=game_env)
        self._say("display %s, game pid %d in %s" % (display, self.game.pid, folder))
        return self.game.pid

    def _not_for_the_game(self, folder, names):
        """The program and its data files come along; other programs built beside
        it (tests, benchmarks), sub-folders and the player's own files stay."""
        def skipped(n):
            path = os.path.join(folder, n)
            if n == os.path.basename(self.program):
                return False
            return (n in LEFT_BEHIND or ".sav.new-" in n or not os.path.isfile(path)
                    or os.access(path, os.X_OK))
        return {n for n in names if skipped(n)}

    def _start_x(self):
        """Xvfb on a display it picks itself (-displayfd): no race with another
        server starting at the same moment, such as a test running beside this one."""
        rd, wr = os.pipe()
        xvfb = self._spawn("xvfb", ["Xvfb", "-displayfd", str(wr), "-screen", "0", "1280x1024x24",
                                    "-nolisten", "tcp", "-noreset"], pass_fds=(wr,))
        os.close(wr)
        with os.fdopen(rd) as f:
            number = f.readline().strip()  # written once the server listens; empty when it failed
        if not number.isdigit():
            xvfb.wait(5)
            raise StartError("Xvfb did not start (see %s)" % os.path.join(self.tmp, "xvfb.log"))
        os.environ["DISPLAY"] = ":" + number
        _wait("Xvfb", lambda: subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                             check=False).returncode == 0)
        return os.environ["DISPLAY"]

    def game_output(self, lines=20):
        try:
            with open(os.path.join(self.tmp, "game.log"), errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""

    def game_running(self):
        return self.game is not None and self.game.poll() is None

    def _registry_pid(self):
        if not getattr(self, "a11y_bus", None):
            return None
        m = re.search(r"uint32 (\d+)", self._dbus(self.a11y_bus, "--dest=org.freedesktop.DBus",
                                                  "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                                  "string:org.a11y.atspi.Registry"))
        return int(m.group(1)) if m else None

    @staticmethod
    def _children_of(parent):
        kids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry) as f:
                    stat = f.read()
            except OSError:
                continue
            if int(stat.rsplit(")", 1)[1].split()[1]) == parent:
                kids.append(int(entry))
        return kids

    @staticmethod
    def _stop_pid(pid):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        for _ in range(30):
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.1)
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def stop(self):
        """Stops every process started here, newest first, each by its pid."""
        ours = {p.pid for _, p in self.procs}
        reg = self._registry_pid()
        if reg and reg not in ours:  # a registry the bus activated by itself
            self._stop_pid(reg)
        for what, p in reversed(self.procs):
            if what == "atspi-bus":  # its own dbus-daemon first, so that the launcher reaps it
                for kid in self._children_of(p.pid):
                    self._stop_pid(kid)
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(3)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.procs = []
        shutil.rmtree(self.tmp, ignore_errors=True)
