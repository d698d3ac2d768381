// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetReport.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/ModuleContents.h"

bool Report(const std::string& file, const std::vector<Finding>& findings) {
    int problems = 0;
    for (const Finding& f : findings) {
        const bool problem = f.kind == Finding::Kind::Problem;
        problems += problem ? 1 : 0;
        // Problems carry no prefix, while warnings and notes are marked.
        const char* kind = problem ? "" : f.kind == Finding::Kind::Warning ? "warning: " : "note: ";
        std::printf("%s: %s%s\n", file.c_str(), kind, f.text.c_str());
    }
    // The summary line appears only when there are problems, with the plural "problems" for any
    // count but 1.
    if (problems > 0)
        std::printf("%s: incomplete card set: %d problem%s\n", file.c_str(), problems,
                    problems == 1 ? "" : "s");
    return problems == 0;
}

bool ReadArchive(const std::string& file, ModuleContents* set) {
    // Checking that the file exists first gives a missing file its own message instead of
    // NOT_AN_ARCHIVE.
    if (!QFileInfo(QString::fromStdString(file)).isFile()) {
        std::printf("%s: no such file\n", file.c_str());
        return false;
    }
    if (!ReadModuleContents(QString::fromStdString(file), set)) {
        std::printf("%s: %s\n", file.c_str(), NOT_AN_ARCHIVE);
        return false;
    }
    return true;
}

bool ReadArchiveBytes(const std::string& file, const QByteArray& archive, ModuleContents* set) {
    QTemporaryFile copy;
    // All bytes must be written and flushed before ReadModuleContents reopens the file by name,
    // and a short write counts as failure. QTemporaryFile removes the copy when it goes out of
    // scope.
    if (!copy.open() || copy.write(archive) != archive.size() || !copy.flush()) {
        std::printf("%s: cannot be read back: no temporary file\n", file.c_str());
        return false;
    }
    if (ReadModuleContents(copy.fileName(), set)) return true;
    std::printf("%s: %s\n", file.c_str(), NOT_AN_ARCHIVE);
    return false;
}
