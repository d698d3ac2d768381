// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetInstall.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CardSetReport.h"
#include "files/SafeWrite.h"
#include "model/GameState.h"
#include "modules/ModuleLoading.h"
#include "platform/ModuleContents.h"
#include "platform/Modules.h"
#include "services/ModuleFolders.h"
#include "services/Paths.h"

namespace {

constexpr int INSTALLED = 0, REFUSED = 1;

// Far more than the game reads of a whole set (128 MiB of pictures): a
// larger file is refused before it is read into memory.
constexpr qint64 LARGEST_ARCHIVE = qint64(256) << 20;

// The installed set the game would load for `name` instead of the player's,
// when there is one: its data folder is found from this tool's own file, as
// the game finds it from its program (beside it in a build, the
// installation's share/games/vestrel from its games folder).
std::string InstalledSetOfName(const std::string& name) {
    char self[PATH_WIDTH];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    self[length] = '\0';
    if (!BuildPaths(self)) return {};
    SetModuleFolders({DataDir});
    return FindModuleFile(name.c_str());
}

// The player's card-set folder, its missing folders made private to the
// player; false, saying why, when it cannot be made or is no folder. A
// folder that is there keeps its permissions.
bool MakeCardSetFolder(const std::string& dir) {
    if (const std::string failed = MakePrivateFolders(dir); !failed.empty()) {
        std::printf("%s: cannot be made: %s\n", failed.c_str(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        std::printf("%s: not a folder\n", dir.c_str());
        return false;
    }
    return true;
}

// The file's bytes, read once: what is checked is what is installed.
bool ReadWhole(const std::string& file, QByteArray* bytes) {
    QFile in(QString::fromStdString(file));
    const QFileInfo info(in);
    if (!info.isFile()) {
        std::printf("%s: no such file\n", file.c_str());
        return false;
    }
    if (info.size() > LARGEST_ARCHIVE || !in.open(QIODevice::ReadOnly)) {
        std::printf("%s: %s\n", file.c_str(),
                    info.size() > LARGEST_ARCHIVE ? NOT_AN_ARCHIVE : "cannot be read");
        return false;
    }
    *bytes = in.read(LARGEST_ARCHIVE + 1);
    if (bytes->size() > LARGEST_ARCHIVE) {
        std::printf("%s: %s\n", file.c_str(), NOT_AN_ARCHIVE);
        return false;
    }
    return true;
}

bool EndsWithVtl(const std::string& name) {
    return QString::fromStdString(name).endsWith(QLatin1String(".vtl"), Qt::CaseInsensitive);
}

bool HasControlOrOuterSpace(const std::string& name) {
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return true;
    return name.front() == ' ' || name.back() == ' ';
}

bool IsUtf8(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toStdString() == name;
}

int Refuse(const std::string& file) {
    std::printf("%s: not installed\n", file.c_str());
    return REFUSED;
}

}  // namespace

std::string CardSetNameProblem(const std::string& name) {
    if (!IsBareModuleName(name.c_str())) return "not a plain file name: no folder, no \"..\"";
    // The game keeps the name in its settings (a line cut at its ends) and
    // lists files whose names end in .vtl, hidden ones left out.
    if (name.size() >= static_cast<size_t>(CARDSET_WIDTH))
        return "longer than the " + std::to_string(CARDSET_WIDTH - 1) +
               " bytes the game keeps of a card set's name";
    if (!EndsWithVtl(name)) return "does not end in .vtl, as the game's card sets do";
    if (name.front() == '.') return "starts with '.': the game does not list hidden files";
    if (HasControlOrOuterSpace(name) || !IsUtf8(name))
        return "holds a control character, a space at an end or bytes that are not UTF-8";
    return {};
}

int InstallCardSet(const std::string& file, const std::string& givenName) {
    const std::string name =
        givenName.empty() ? QFileInfo(QString::fromStdString(file)).fileName().toStdString() : givenName;
    if (const std::string problem = CardSetNameProblem(name); !problem.empty()) {
        std::printf("%s: %s\n", name.c_str(), problem.c_str());
        return Refuse(file);
    }
    QByteArray bytes;
    ModuleContents set;
    if (!ReadWhole(file, &bytes) || !ReadArchiveBytes(file, bytes, &set)) return Refuse(file);
    if (!Report(file, CheckCardSet(set))) return Refuse(file);
    std::printf("%s: complete card set\n", file.c_str());
    // The installed set of a name is the one the game loads: a set of the
    // player's under that name would never be seen. (Asked only now: finding
    // the installation may make the game's own folders in the player's home.)
    if (const std::string installed = InstalledSetOfName(name); !installed.empty()) {
        std::printf(
            "%s: the game already has a card set of that name (%s); choose another name:\n"
            "  vestrel-cardset install %s NEWNAME.vtl\n",
            name.c_str(), installed.c_str(), file.c_str());
        return Refuse(file);
    }

    const std::string folder = PlayerCardSetFolder();
    if (folder.empty()) {
        std::printf("no home folder to install into: set HOME or XDG_DATA_HOME\n");
        return Refuse(file);
    }
    if (!MakeCardSetFolder(folder)) return Refuse(file);
    const std::string target = folder + name;
    struct stat before {};
    const bool replacing = lstat(target.c_str(), &before) == 0 && S_ISREG(before.st_mode);
    // A new file renamed over the target: a crash leaves the old set or the
    // new one, and a link in the target's place is refused, never followed.
    const SafeWriteResult saved =
        WriteFileAtomically(target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!saved) {
        std::printf("%s: not written: %s\n", target.c_str(), SafeWriteReason(saved).c_str());
        return Refuse(file);
    }
    std::printf(
        "%s: installed as %s%s\n"
        "Choose it in the game under Setup > Options, Card Set to Load.\n",
        file.c_str(), target.c_str(), replacing ? ", replacing the set of that name there" : "");
    return INSTALLED;
}
