// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vestrel-cardset: makes a card set from a folder of pictures and a strings
// file, and checks a card set for everything the game needs from it.
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CardSetArchive.h"
#include "CardSetCheck.h"
#include "CardSetFolder.h"
#include "files/SafeWrite.h"
#include "platform/ModuleContents.h"

namespace {

constexpr int OK = 0, INCOMPLETE = 1, USAGE = 2;

const char* const USAGE_TEXT =
    "usage: vestrel-cardset pack FOLDER FILE.vtl   make a card set from a folder\n"
    "       vestrel-cardset check FILE.vtl         check a card set\n"
    "       vestrel-cardset --help                 show this help\n"
    "\n"
    "The folder holds strings.txt (lines \"ID<TAB>TEXT\": 900 the author, 910-936\n"
    "the card names) and the pictures 1.png-27.png (112 x 160), 31.png-34.png\n"
    "(the red, blue, green and yellow pieces, 16 x 16) and SQUARE.png (the\n"
    "corridor tile, 16 x 16), each optionally with NAME@2x.png at twice the size.\n"
    "pack writes nothing when the set is incomplete. Both list every problem and\n"
    "exit with status 1 when the set is incomplete, 0 when it is complete.\n";

// Prints the findings under the file's name; true when the set is complete.
bool Report(const std::string& file, const std::vector<Finding>& findings) {
    int problems = 0;
    for (const Finding& f : findings) {
        const bool problem = f.kind == Finding::Kind::Problem;
        problems += problem ? 1 : 0;
        std::printf("%s: %s%s\n", file.c_str(), problem ? "" : "warning: ", f.text.c_str());
    }
    if (problems > 0)
        std::printf("%s: incomplete card set: %d problem%s\n", file.c_str(), problems,
                    problems == 1 ? "" : "s");
    return problems == 0;
}

void WarnAboutName(const std::string& file) {
    if (!QString::fromStdString(file).endsWith(QLatin1String(".vtl"), Qt::CaseInsensitive))
        std::printf("%s: warning: the game offers only files whose names end in .vtl\n", file.c_str());
}

// Reads the archive as the game does; false (after saying why) when it cannot.
bool ReadArchive(const std::string& file, ModuleContents* set) {
    if (!QFileInfo(QString::fromStdString(file)).isFile()) {
        std::printf("%s: no such file\n", file.c_str());
        return false;
    }
    if (!ReadModuleContents(QString::fromStdString(file), set)) {
        std::printf(
            "%s: not a card-set archive (not a zip file, damaged, or beyond the game's size limits)\n",
            file.c_str());
        return false;
    }
    return true;
}

// The archive made in memory, read as the game reads a file: through a
// private temporary file that goes again at once.
bool ReadBackArchive(const QByteArray& archive, ModuleContents* set) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(archive) != archive.size() || !copy.flush()) {
        std::printf("the archive cannot be read back: no temporary file\n");
        return false;
    }
    if (ReadModuleContents(copy.fileName(), set)) return true;
    std::printf("the archive made cannot be read back\n");
    return false;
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
    bool complete = ReadBackArchive(archive, &written);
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
    if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    std::fputs(USAGE_TEXT, stderr);
    return USAGE;
}
