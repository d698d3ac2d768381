// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadLibrary and friends: module files from the chosen folders only (by
// default the program's directory).
#include "Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "Testing.h"
#include "internal/ModuleArchive.h"
#include "internal/Objects.h"

namespace {

std::string ProgramFileOverride;
std::vector<QString> ModuleFolders;  // empty: the program's directory

HINSTANCE ErrorHandle(uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

QString ProgramFileName() {
    if (!ProgramFileOverride.empty()) return QString::fromStdString(ProgramFileOverride);
    return QCoreApplication::applicationFilePath();
}

QString ProgramDirectory() { return QFileInfo(ProgramFileName()).absolutePath(); }

std::vector<QString> FoldersToSearch() {
    if (ModuleFolders.empty()) return {ProgramDirectory()};
    return ModuleFolders;
}

// The file of that name in the directory; names are compared as the classic
// file system does, without regard to letter case, when the exact name is
// not there (the first match in name order wins).
QFileInfo FileInDirectory(const QString& dir, const QString& name) {
    const QFileInfo exact(dir + QLatin1Char('/') + name);
    if (exact.exists()) return exact;
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return QFileInfo(dir + QLatin1Char('/') + candidate);
    return exact;
}

}  // namespace

void SetProgramFileNameForTesting(const std::string& fileName) { ProgramFileOverride = fileName; }

void SetModuleFolders(const std::vector<std::string>& folders) {
    ModuleFolders.clear();
    for (const std::string& folder : folders)
        if (!folder.empty()) ModuleFolders.push_back(QString::fromStdString(folder));
}

HINSTANCE GetProgramInstance() {
    static ModuleObject* program = [] {
        auto* m = new ModuleObject;
        m->program = true;
        ReadResourceFolder(QStringLiteral(":/program"), m);
        RegisterModule(m);
        return m;
    }();
    return program;
}

int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size) {
    ModuleObject* m = LiveModule(module);
    if (!m) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return CopyText(m->program ? ProgramFileName() : QString::fromStdString(m->path), buffer, size);
}

namespace {

// The file a name stands for: a bare name is looked for in each folder in
// turn, a path only in the folders it names. Not a file when there is none.
QFileInfo ModuleFileFor(LPCSTR fileName) {
    if (!fileName || !*fileName) return {};
    const QString name = QString::fromUtf8(fileName);
    if (name.contains(QLatin1Char('\\'))) return {};
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    const QString base = name.mid(slash + 1);
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..")) return {};
    std::vector<QString> folders = FoldersToSearch();
    if (slash >= 0) {
        // A path is accepted only when it names one of the folders itself.
        const QString dir = QFileInfo(name.left(slash + 1)).canonicalFilePath();
        std::vector<QString> named;
        for (const QString& folder : folders)
            if (!dir.isEmpty() && dir == QFileInfo(folder).canonicalFilePath()) named.push_back(folder);
        folders = named;
    }
    for (const QString& folder : folders)
        if (QFileInfo file = FileInDirectory(folder, base); file.isFile()) return file;
    return {};
}

}  // namespace

std::vector<std::string> GetModuleFolders() {
    std::vector<std::string> folders;
    for (const QString& folder : FoldersToSearch()) folders.push_back(folder.toStdString());
    return folders;
}

std::string FindModuleFile(LPCSTR fileName) {
    const QFileInfo file = ModuleFileFor(fileName);
    return file.isFile() ? file.canonicalFilePath().toStdString() : std::string();
}

std::vector<std::string> ListModuleFiles(const char* pattern) {
    QStringList names;  // in folder order; a name some folder before holds is left out
    for (const QString& folder : FoldersToSearch()) {
        QDir dir(folder);
        dir.setNameFilters({QString::fromUtf8(pattern ? pattern : "")});
        dir.setFilter(QDir::Files | QDir::Readable);
        QStringList own;
        for (const QString& name : dir.entryList())
            if (!names.contains(name, Qt::CaseInsensitive)) own.push_back(name);
        names += own;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    std::vector<std::string> list;
    for (const QString& name : names) list.push_back(name.toStdString());
    return list;
}

HINSTANCE LoadLibrary(LPCSTR fileName) {
    const QFileInfo file = ModuleFileFor(fileName);
    if (!file.isFile() || !file.isReadable()) return ErrorHandle(ERROR_FILE_NOT_FOUND);
    const std::string path = file.canonicalFilePath().toStdString();
    if (ModuleObject* loaded = FindLoadedModule(path)) {
        ++loaded->references;
        return loaded;
    }
    auto* m = new ModuleObject;
    m->path = path;
    if (!ReadModuleArchive(QString::fromStdString(path), m)) {
        delete m;
        return ErrorHandle(ERROR_BAD_FORMAT);
    }
    RegisterModule(m);
    return m;
}

BOOL FreeLibrary(HINSTANCE module) {
    ModuleObject* m = LiveModule(module);
    if (!m || m->program) return FALSE;
    if (--m->references > 0) return TRUE;
    UnregisterModule(m);
    for (auto& [name, bitmap] : m->bitmaps) {
        UnregisterGdiObject(bitmap);
        delete bitmap;
    }
    delete m;
    return TRUE;
}
