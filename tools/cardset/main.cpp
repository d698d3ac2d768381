// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vestrel-cardset: makes a card set from a folder of pictures and a strings
// file, checks a card set for everything the game needs from it, and
// installs one into the player's own card-set folder.
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CardSetArchive.h"
#include "CardSetCheck.h"
#include "CardSetFolder.h"
#include "CardSetInstall.h"
#include "CardSetReport.h"
#include "VestrelVersion.h"
#include "files/SafeWrite.h"
#include "platform/ModuleContents.h"

namespace {

constexpr int OK = 0, INCOMPLETE = 1, USAGE = 2;

// Wrapped at 79 columns. Every command and option here has its item in the
// manual page, vestrel-cardset.6.
const char* const USAGE_TEXT =
    "Usage: vestrel-cardset pack FOLDER FILE.vtl\n"
    "  or:  vestrel-cardset check FILE.vtl\n"
    "  or:  vestrel-cardset install FILE.vtl [NAME.vtl]\n"
    "  or:  vestrel-cardset --help\n"
    "  or:  vestrel-cardset --version\n"
    "Make, check and install card sets for the game vestrel.\n"
    "\n"
    "Commands:\n"
    "  pack FOLDER FILE.vtl    make a card set from a folder; nothing is written\n"
    "                          while the set is incomplete\n"
    "  check FILE.vtl          check a card set for everything the game needs\n"
    "  install FILE.vtl [NAME.vtl]\n"
    "                          check a card set and, when it is complete, copy it\n"
    "                          (as NAME.vtl when given) into your own card-set\n"
    "                          folder, $XDG_DATA_HOME/vestrel/cardsets (by default\n"
    "                          ~/.local/share/vestrel/cardsets), where the game\n"
    "                          offers it under Setup > Options; a name the game's\n"
    "                          installed sets already have is refused\n"
    "\n"
    "Options:\n"
    "  -h, --help              display this help and exit\n"
    "  -V, --version           output version information and exit\n"
    "\n"
    "The folder holds strings.txt (lines \"ID<TAB>TEXT\": 900 the author, 910-936\n"
    "the card names) and the pictures 1.png-27.png (112 x 160), 31.png-34.png\n"
    "(the red, blue, green and yellow pieces, 16 x 16) and SQUARE.png (the\n"
    "corridor tile, 16 x 16), each optionally with NAME@2x.png at twice the size.\n"
    "Every command lists every problem it finds. Exit status: 0 when the set is\n"
    "complete (and written or installed), 1 when it is incomplete, cannot be read\n"
    "or cannot be installed under that name (nothing is written then), 2 for a\n"
    "wrong command line.\n"
    "\n"
    "Report bugs to your distribution's bug tracker (on Debian: reportbug vestrel).\n";

const char* const VERSION_TEXT =
    "vestrel-cardset (Vestrel) " VESTREL_VERSION
    "\n"
    "Copyright (C) " VESTREL_RELEASE_YEAR
    " The Vestrel developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

void WarnAboutName(const std::string& file) {
    if (!QString::fromStdString(file).endsWith(QLatin1String(".vtl"), Qt::CaseInsensitive))
        std::printf("%s: warning: the game offers only files whose names end in .vtl\n", file.c_str());
}

int Check(const std::string& file) {
    ModuleContents set;
    if (!ReadArchive(file, &set)) return INCOMPLETE;
    WarnAboutName(file);
    if (!Report(file, CheckCardSet(set))) return INCOMPLETE;
    std::printf("%s: complete card set\n", file.c_str());
    return OK;
}

int Pack(const std::string& folder, const std::string& file) {
    const CardSetFiles files = ReadCardSetFolder(QString::fromStdString(folder));
    if (!files.problem.empty()) {
        std::printf("%s: %s\n", folder.c_str(), files.problem.c_str());
        return INCOMPLETE;
    }
    for (const std::string& left : files.leftOut)
        std::printf("%s: left out %s\n", folder.c_str(), left.c_str());
    ModuleContents fromFolder;
    AddToModule(files, &fromFolder);
    if (!Report(folder, CheckCardSet(fromFolder))) {
        std::printf("%s: not written\n", file.c_str());
        return INCOMPLETE;
    }
    // The archive is made in memory and read back as the game will read it;
    // only a complete one replaces the file, written safely (a new file
    // renamed over the old one, never through a link), so a failed pack never
    // leaves half a card set nor destroys the one there was.
    QByteArray archive;
    std::string problem;
    if (!BuildCardSetArchive(files.files, &archive, &problem)) {
        std::printf("%s: %s\n%s: not written\n", file.c_str(), problem.c_str(), file.c_str());
        return INCOMPLETE;
    }
    // Its findings are the folder's, told above, unless the archive lost something.
    ModuleContents written;
    bool complete = ReadArchiveBytes(file, archive, &written);
    if (complete && !IsComplete(CheckCardSet(written))) complete = Report(file, CheckCardSet(written));
    if (!complete) {
        std::printf("%s: not written\n", file.c_str());
        return INCOMPLETE;
    }
    const SafeWriteResult saved =
        WriteFileAtomically(file, std::string_view(archive.constData(), static_cast<size_t>(archive.size())));
    if (!saved) {
        std::printf("%s: not written: %s\n", file.c_str(), SafeWriteReason(saved).c_str());
        return INCOMPLETE;
    }
    WarnAboutName(file);
    std::printf("%s: complete card set of %zu files\n", file.c_str(), files.files.size());
    return OK;
}

// Qt's own complaints (a damaged picture's decoder errors) say less than
// the findings, which name the file and what is wrong with it.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(Quiet);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE_TEXT, stdout);
        return OK;
    }
    if (args.size() == 1 && (args[0] == "--version" || args[0] == "-V")) {
        std::fputs(VERSION_TEXT, stdout);
        return OK;
    }
    if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "install")
        return InstallCardSet(args[1], args.size() == 3 ? args[2] : std::string());
    std::fputs(USAGE_TEXT, stderr);
    return USAGE;
}
