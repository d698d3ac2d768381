// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/ModuleArchive.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QDirIterator>
#include <QFile>

namespace {

// Limits that keep a damaged or hostile archive from exhausting memory.
constexpr qint64 MaxEntryBytes = 16 << 20;
constexpr qint64 MaxTotalBytes = 128 << 20;
constexpr int MaxEntries = 4000;

}  // namespace

bool AddModuleEntry(ModuleObject* module, const QString& relativePath, const QByteArray& bytes) {
    const QString path = QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString file = path.section(QLatin1Char('/'), -1);
    const QString folder =
        path.contains(QLatin1Char('/')) ? path.section(QLatin1Char('/'), 0, 0).toLower() : QString();
    const QString lower = file.toLower();
    if (lower == QLatin1String("strings.txt") && folder.isEmpty()) {
        for (auto& [id, text] : ParseStringTable(bytes.toStdString())) module->strings[id] = text;
        return true;
    }
    std::string prefix;
    QString name;
    if (lower.endsWith(QLatin1String(".png"))) {
        name = file.left(file.size() - 4);
        prefix = "B:";
        if (name.toLower().endsWith(QLatin1String("@2x"))) {
            name.chop(3);
            prefix = "B2:";
        }
    } else if (lower.endsWith(QLatin1String(".json"))) {
        name = file.left(file.size() - 5);
        prefix = folder == QLatin1String("menus") ? "M:" : "D:";
    } else {
        return false;
    }
    if (name.isEmpty()) return false;
    const std::string key = prefix + UpperAscii(name.toStdString());
    module->entries.emplace(key, bytes);  // the first of two same names stays
    return true;
}

bool ReadModuleArchive(const QString& path, ModuleObject* module) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) return false;
    qint64 total = 0;
    int count = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (++count > MaxEntries) return false;
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) return false;
        if (info.name.endsWith(QLatin1Char('/'))) continue;
        const qint64 declared = static_cast<qint64>(info.uncompressedSize);
        if (declared > MaxEntryBytes) return false;
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly)) return false;
        // A buffer of the declared size, not of the limit: one byte more shows
        // an entry longer than it says.
        QByteArray bytes = entry.read(declared + 1);
        entry.close();
        if (entry.getZipError() != UNZ_OK || bytes.size() > declared) return false;
        total += bytes.size();
        if (total > MaxTotalBytes) return false;
        AddModuleEntry(module, info.name, bytes);
    }
    return zip.getZipError() == UNZ_OK;
}

void ReadResourceFolder(const QString& folder, ModuleObject* module) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString relative = file.mid(folder.size());
        if (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
        // The program keeps bitmaps and dialogs in folders of their own.
        if (relative.startsWith(QLatin1String("bitmaps/"), Qt::CaseInsensitive) ||
            relative.startsWith(QLatin1String("dialogs/"), Qt::CaseInsensitive))
            relative = relative.section(QLatin1Char('/'), 1);
        AddModuleEntry(module, relative, f.readAll());
    }
}
