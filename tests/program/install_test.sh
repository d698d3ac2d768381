#!/usr/bin/env bash
# The installation: `cmake --install` lays the game out so that it starts
# from its installed command and finds its modules and help; the desktop
# files are in place and valid. Where the settings are read from: beside the
# program in a writable installation, from the player's own directories in a
# shared one (/opt) and, when this runs as root, for an ordinary user who
# cannot write the program's directory.
# Usage: install_test.sh BUILD_DIR CMAKE
set -uo pipefail
build=$1 cmake=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs an installed game for one screenshot; sets status and err.
shoot() {  # vestrel home [env...]
  local vestrel=$1 home=$2
  shift 2
  shot=$home/shot.png
  rm -f "$shot"
  err=$(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$@" \
    timeout 60 "$vestrel" --screenshot "$shot" 2>&1 >/dev/null)
  status=$?
}
ini() {  # file: a settings file naming a card set that does not exist
  mkdir -p "$(dirname "$1")"
  printf '[VESTREL]\ncardset=nosuch.vtl\n' >"$1"
}

# --- a private installation (writable, not shared) ---
local=$work/local
"$cmake" --install "$build" --prefix "$local" >/dev/null || fail "cmake --install failed"
program=$local/lib/vestrel
for f in vestrel starship.vtl carnival.vtl vtl_std.dll vtl_mot.dll vestrel.hlp help-board.png; do
  [ -f "$program/$f" ] || fail "missing lib/vestrel/$f"
done
[ "$(readlink "$local/bin/vestrel")" = "../lib/vestrel/vestrel" ] || fail "bin/vestrel is not the relative link"
[ -x "$local/bin/vestrel-cardset" ] || fail "missing bin/vestrel-cardset"
[ ! -e "$program/vestrel.shared" ] || fail "a private installation is marked as shared"
desktop=$local/share/applications/org.vestrel.Vestrel.desktop
metainfo=$local/share/metainfo/org.vestrel.Vestrel.metainfo.xml
[ -f "$desktop" ] || fail "missing the desktop entry"
[ -f "$metainfo" ] || fail "missing the AppStream file"
for size in 16 32 48 64 128 256; do
  icon=$local/share/icons/hicolor/${size}x${size}/apps/org.vestrel.Vestrel.png
  file "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size" || fail "icon $size x $size: $(file "$icon")"
done
[ -f "$local/share/doc/vestrel/copyright" ] || fail "missing the copyright file"

home=$work/home
ini "$home/.config/vestrel/vestrel.ini"  # not read here: the settings stay beside the program
shoot "$local/bin/vestrel" "$home"
[ "$status" -eq 0 ] || fail "the installed game did not start from bin/vestrel: status $status: $err"
[ -s "$shot" ] || fail "no screenshot from the installed game"

# The desktop entry's command is the installed command.
exec_line=$(grep '^Exec=' "$desktop" | cut -d= -f2-)
version=$(PATH="$local/bin:$PATH" $exec_line --version 2>&1)
[ "$version" = "Vestrel 1.0" ] || fail "the desktop entry's command '$exec_line' gave: $version"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo")"
else
  echo "appstreamcli not installed: not run"
fi

# --- a shared installation: each player's own settings are read ---
shared=$work/stage/opt/vestrel
DESTDIR=$work/stage "$cmake" --install "$build" --prefix /opt/vestrel >/dev/null || fail "install to /opt"
[ -f "$shared/lib/vestrel/vestrel.shared" ] || fail "an installation under /opt is not marked as shared"
shoot "$shared/bin/vestrel" "$home"
[ "$status" -eq 1 ] || fail "shared installation: the player's settings were not read (status $status)"
printf '%s' "$err" | grep -q "Cards not loaded: nosuch.vtl" || fail "shared installation: $err"
rm -r "$home/.config"
xdg=$work/xdg-config
ini "$xdg/vestrel/vestrel.ini"
shoot "$shared/bin/vestrel" "$home" XDG_CONFIG_HOME="$xdg"
[ "$status" -eq 1 ] || fail "shared installation: \$XDG_CONFIG_HOME was not read (status $status)"
mkdir "$work/home2"
shoot "$shared/bin/vestrel" "$work/home2"
[ "$status" -eq 0 ] || fail "shared installation without settings: status $status: $err"
[ -d "$work/home2/.config/vestrel" ] && [ -d "$work/home2/.local/share/vestrel" ] ||
  fail "shared installation: the player's folders were not made"
[ ! -e "$work/home2/.config/vestrel/vestrel.ini" ] || fail "a settings file was written at start"

# --- an ordinary user who cannot write the private installation ---
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  user=$work/user
  mkdir -p "$user"
  ini "$user/.config/vestrel/vestrel.ini"
  chown -R 65534:65534 "$user"
  shoot "$local/bin/vestrel" "$user" setpriv --reuid=65534 --regid=65534 --clear-groups
  [ "$status" -eq 1 ] || fail "a user without rights: the settings in the user's home were not read (status $status)"
  printf '%s' "$err" | grep -q "nosuch.vtl" || fail "a user without rights: $err"
  rm "$user/.config/vestrel/vestrel.ini"
  shoot "$local/bin/vestrel" "$user" setpriv --reuid=65534 --regid=65534 --clear-groups
  [ "$status" -eq 0 ] && [ -s "$shot" ] || fail "a user without rights could not play: status $status: $err"
  [ -d "$user/.local/share/vestrel" ] || fail "a user without rights: no folder for the records"
  [ ! -e "$local/lib/vestrel/vestrel.ini" ] || fail "a settings file appeared in the installation"
else
  echo "not root: the run as an ordinary user is left out"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "installation: all checks passed"
