#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installation: `cmake --install` lays the game out as Debian's policy for
# games asks, so that it starts from its installed command and finds its
# modules and help; the manual pages, the documents, the languages' catalogues
# (not the pseudo-language's) and the desktop files are in place and valid.
# Where the settings are read from: beside the program in a writable
# installation, from the player's own directories in a shared one (/opt)
# and, when this runs as root, for an ordinary user who cannot write the
# program's directory. Then the Debian package: its layout and fields,
# and lintian finds no error and no warning in it; and `reuse lint` passes on
# the source tree. Each of lintian, reuse and the validators runs when it is
# installed (scripts/install-deps installs them).
# Usage: install_test.sh BUILD_DIR CMAKE CPACK SOURCE_DIR
set -uo pipefail
build=$1 cmake=$2 cpack=$3 source=$4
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
data=$local/share/games/vestrel
for f in starship.vtl carnival.vtl vtl_std.dll vtl_mot.dll vestrel.hlp help-board.png; do
  [ -f "$data/$f" ] || fail "missing share/games/vestrel/$f"
done
for command in vestrel vestrel-cardset; do
  [ -x "$local/games/$command" ] && [ ! -L "$local/games/$command" ] || fail "missing games/$command"
done
[ ! -e "$local/bin" ] || fail "commands in bin/ instead of games/: $(ls "$local/bin")"
libs=$(cd "$local" && find lib ! -type d 2>/dev/null)
[ "$libs" = lib/games/vestrel/vestrel-statistics.so ] || fail "files in lib/: $libs"
[ ! -e "$data/vestrel.shared" ] || fail "a private installation is marked as shared"
# The modes are the installation's, whatever the source tree's (a release
# tarball's files may be 0664): 0755 for programs and folders, 0644 else.
odd_modes=$(find "$local" ! -type l \( \( -type d -o -path "$local/games/*" \) ! -perm 0755 -o \
  -type f ! -path "$local/games/*" ! -perm 0644 \) -printf '%m %P\n')
[ -z "$odd_modes" ] || fail "installed with other modes: $odd_modes"
# The handbook, also among the documentation: links that lead to the help.
[ "$(readlink "$local/share/doc/vestrel/handbook/index.html")" = "../../../games/vestrel/vestrel.hlp" ] ||
  fail "the handbook's page is not the link to the help"
[ -f "$local/share/doc/vestrel/handbook/help-board.png" ] || fail "the handbook's pictures do not lead to the help's"
desktop=$local/share/applications/org.vestrel.Vestrel.desktop
metainfo=$local/share/metainfo/org.vestrel.Vestrel.metainfo.xml
[ -f "$desktop" ] || fail "missing the desktop entry"
[ -f "$metainfo" ] || fail "missing the AppStream file"
for size in 16 32 48 64 128 256; do
  icon=$local/share/icons/hicolor/${size}x${size}/apps/org.vestrel.Vestrel.png
  file "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size" || fail "icon $size x $size: $(file "$icon")"
done
# Every language's catalogue where gettext's catalogues are; the pseudo-
# language's is for the tests alone.
languages=$(sed 's/#.*//' "$source/po/LINGUAS")
for lang in $languages; do
  [ -s "$local/share/locale/$lang/LC_MESSAGES/vestrel.mo" ] || fail "missing share/locale/$lang/LC_MESSAGES/vestrel.mo"
done
[ ! -e "$local/share/locale/pseudo" ] || fail "the pseudo-language's catalogue is installed"
for page in vestrel vestrel-cardset; do
  gzip -t "$local/share/man/man6/$page.6.gz" 2>/dev/null || fail "missing the manual page $page.6.gz"
done
# Only what helps a player: the licences, the release notes, the art's credits
# and how to make a card set.
docs=$(cd "$local/share/doc/vestrel" 2>/dev/null && LC_ALL=C ls | tr '\n' ' ')
[ "$docs" = "CREDITS.md cardsets.md changelog.Debian.gz copyright handbook " ] || fail "share/doc/vestrel holds: $docs"
copyright=$local/share/doc/vestrel/copyright
for licence in "License: GPL-3+" "License: CC-BY-SA-4.0" "License: CC-BY-3.0" "License: Expat" "License: CC0-1.0"; do
  grep -qx "$licence" "$copyright" || fail "the copyright file has no paragraph '$licence'"
done

home=$work/home
ini "$home/.config/vestrel/vestrel.ini"  # not read here: the settings stay beside the program
shoot "$local/games/vestrel" "$home"
[ "$status" -eq 0 ] || fail "the installed game did not start from games/vestrel: status $status: $err"
[ -s "$shot" ] || fail "no screenshot from the installed game"
# The Statistics window is a module the installed game opens from its own
# place: one game played under a name, then the window pictured.
printf '[VESTREL]\nplname1=Installer\n' >"$local/games/vestrel.ini"
env HOME="$home" QT_QPA_PLATFORM=offscreen timeout 120 "$local/games/vestrel" --autoplay 1 --seed 1 \
  --shots "$work/shots" >/dev/null 2>&1 || fail "the installed game's automatic play failed"
[ -s "$work/shots/statistics.png" ] || fail "the installed game did not open its Statistics window"
rm -f "$local/games/vestrel.ini" "$local/games/vtl_name.dat" "$local/games/vestrel-history.csv"

# The desktop entry's command is the installed command, by its full name.
exec_line=$(grep '^Exec=' "$desktop" | cut -d= -f2-)
[ "$exec_line" = "$local/games/vestrel" ] || fail "the desktop entry runs '$exec_line'"
version=$(env -i $exec_line --version 2>&1 | head -n 1)
[ "$version" = "Vestrel 1.0" ] || fail "the desktop entry's command '$exec_line' gave: $version"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null ||
    fail "appstreamcli validate: $(appstreamcli validate --pedantic --no-net "$metainfo")"
  grep -q "<project_license>GPL-3.0-or-later" "$metainfo" || fail "the AppStream file declares no project licence"
  grep -Eq '<release version="1.0" date="[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$metainfo" ||
    fail "the AppStream file names no release with version and date"
else
  echo "appstreamcli not installed: not run"
fi

# --- a shared installation: each player's own settings are read ---
shared=$work/stage/opt/vestrel
DESTDIR=$work/stage "$cmake" --install "$build" --prefix /opt/vestrel >/dev/null || fail "install to /opt"
[ -f "$shared/share/games/vestrel/vestrel.shared" ] || fail "an installation under /opt is not marked as shared"
shoot "$shared/games/vestrel" "$home"
[ "$status" -eq 1 ] || fail "shared installation: the player's settings were not read (status $status)"
printf '%s' "$err" | grep -q "Cards not loaded: nosuch.vtl" || fail "shared installation: $err"
rm -r "$home/.config"
xdg=$work/xdg-config
ini "$xdg/vestrel/vestrel.ini"
shoot "$shared/games/vestrel" "$home" XDG_CONFIG_HOME="$xdg"
[ "$status" -eq 1 ] || fail "shared installation: \$XDG_CONFIG_HOME was not read (status $status)"
mkdir "$work/home2"
shoot "$shared/games/vestrel" "$work/home2"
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
  shoot "$local/games/vestrel" "$user" setpriv --reuid=65534 --regid=65534 --clear-groups
  [ "$status" -eq 1 ] || fail "a user without rights: the settings in the user's home were not read (status $status)"
  printf '%s' "$err" | grep -q "nosuch.vtl" || fail "a user without rights: $err"
  rm "$user/.config/vestrel/vestrel.ini"
  shoot "$local/games/vestrel" "$user" setpriv --reuid=65534 --regid=65534 --clear-groups
  [ "$status" -eq 0 ] && [ -s "$shot" ] || fail "a user without rights could not play: status $status: $err"
  [ -d "$user/.local/share/vestrel" ] || fail "a user without rights: no folder for the records"
  [ -z "$(find "$local" -name vestrel.ini)" ] || fail "a settings file appeared in the installation"
else
  echo "not root: the run as an ordinary user is left out"
fi

# --- the Debian package ---
# Only a normal build makes a package to ship; a sanitizer build's programs
# need the sanitizer's runtime and are for the tests alone.
if grep -q '^VESTREL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "a sanitizer build: its package is not checked (the normal build's is)"
elif command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  # Made as a test, by a packager whose address is in the domain kept for
  # names that never reach anybody.
  VESTREL_PACKAGER="Vestrel installation test <installation-test@vestrel.invalid>" \
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    fail "cpack -G DEB: $(tail -5 "$work/cpack.log")"
  deb=$(ls "$work"/deb/vestrel_*.deb 2>/dev/null | head -n 1)
else
  echo "dpkg-deb or dpkg-shlibdeps not installed: the package is not checked"
fi
if [ -n "${deb:-}" ]; then
  for field in "Section: games" "Priority: optional" "Version: 1.0-1"; do
    dpkg-deb -f "$deb" | grep -qx "$field" || fail "the package has no '$field'"
  done
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
  for path in /usr/games/vestrel /usr/games/vestrel-cardset \
    /usr/share/games/vestrel/starship.vtl /usr/share/games/vestrel/vestrel.shared \
    /usr/share/man/man6/vestrel.6.gz /usr/share/man/man6/vestrel-cardset.6.gz \
    /usr/share/doc/vestrel/copyright /usr/share/doc/vestrel/changelog.Debian.gz \
    /usr/share/applications/org.vestrel.Vestrel.desktop /usr/share/metainfo/org.vestrel.Vestrel.metainfo.xml; do
    printf '%s\n' "$contents" | grep -qx "$path" || fail "the package lacks $path"
  done
  for lang in $languages; do
    printf '%s\n' "$contents" | grep -qx "/usr/share/locale/$lang/LC_MESSAGES/vestrel.mo" ||
      fail "the package lacks the $lang catalogue"
  done
  dpkg-deb -x "$deb" "$work/unpacked"
  grep -qx "Exec=/usr/games/vestrel" "$work/unpacked/usr/share/applications/org.vestrel.Vestrel.desktop" ||
    fail "the package's desktop entry does not run /usr/games/vestrel"
  # No invented address anywhere in the package: what does not exist is left out.
  invented=$(grep -rIl "example\.\(org\|com\|net\)" "$work/unpacked" | sed "s|^$work/unpacked||")
  invented="$invented$(dpkg-deb -f "$deb" | grep -i "example\.\(org\|com\|net\)")"
  [ -z "$invented" ] || fail "placeholder addresses in the package: $invented"
  if command -v lintian >/dev/null; then
    # Every tag down to the pedantic ones; what packaging/lintian-overrides
    # overrides is not shown.
    lintian_out=$(lintian --pedantic -I -E --display-info "$deb" 2>&1)
    lintian_status=$?
    echo "lintian --pedantic -I -E on $(basename "$deb"):"
    printf '%s\n' "$lintian_out"
    [ "$lintian_status" -eq 0 ] || fail "lintian: status $lintian_status"
    printf '%s\n' "$lintian_out" | grep -q '^[EWIPX]: ' && fail "lintian reports tags"
  else
    echo "lintian not installed: not run"
  fi
fi

# --- the licences of the source tree ---
if command -v reuse >/dev/null && git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  reuse --root "$source" lint >"$work/reuse.log" 2>&1 || fail "reuse lint: $(tail -n 30 "$work/reuse.log")"
  grep "Files with" "$work/reuse.log"
else
  echo "reuse not installed or the source is no git work tree: reuse lint not run"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "installation: all checks passed"
