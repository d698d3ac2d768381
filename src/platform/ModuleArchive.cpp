// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/ModuleArchive.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

#include "language/LanguageChoice.h"

namespace {

// Limits that keep a damaged or hostile archive from exhausting memory.
constexpr qint64 MaxEntryBytes = 16 << 20;
constexpr qint64 MaxTotalBytes = 128 << 20;
constexpr int MaxEntries = 4000;
const std::string StringsKey = "S:STRINGS";

// "strings.de.txt" gives "de": a language's name, plain (letters, digits,
// "_@-"), of 1 to 31 characters; empty for any other file name.
QString StringsLanguage(const QString& file) {
    const QLatin1String start("strings."), end(".txt");
    if (!file.startsWith(start) || !file.endsWith(end)) return {};
    const QString language = file.mid(start.size(), file.size() - start.size() - end.size());
    return IsPlainLanguageName(language.toStdString()) ? language : QString();
}

}  // namespace

std::string ModuleEntryKey(const QString& relativePath) {
    const QString path = QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString file = path.section(QLatin1Char('/'), -1);
    const QString folder =
        path.contains(QLatin1Char('/')) ? path.section(QLatin1Char('/'), 0, 0).toLower() : QString();
    const QString lower = file.toLower();
    if (lower == QLatin1String("strings.txt") && folder.isEmpty()) return StringsKey;
    // "strings.de.txt": the strings in a language, its name plain ("de", "pt_BR").
    if (const QString language = StringsLanguage(file); folder.isEmpty() && !language.isEmpty())
        return StringsKey + "." + language.toStdString();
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
        return {};
    }
    if (name.isEmpty()) return {};
    return prefix + UpperAscii(name.toStdString());
}

bool IsPictureKey(const std::string& key) { return key.rfind("B:", 0) == 0 || key.rfind("B2:", 0) == 0; }

bool IsLanguageStringsKey(const std::string& key) { return key.rfind(StringsKey + ".", 0) == 0; }

std::string LanguageStringsKey(const std::string& language) { return StringsKey + "." + language; }

void AddLanguageStrings(ModuleObject* module, const std::string& key, const QByteArray& bytes) {
    auto& table = module->languageStrings[key.substr(StringsKey.size() + 1)];
    for (auto& [id, text] : ParseStringTable(bytes.toStdString())) table[id] = text;
}

bool AddModuleEntry(ModuleObject* module, const QString& relativePath, const QByteArray& bytes) {
    const std::string key = ModuleEntryKey(relativePath);
    if (key.empty()) return false;
    if (key == StringsKey) {
        for (auto& [id, text] : ParseStringTable(bytes.toStdString())) module->strings[id] = text;
        return true;
    }
    if (IsLanguageStringsKey(key)) {
        AddLanguageStrings(module, key, bytes);
        return true;
    }
    module->entries.emplace(key, bytes);  // the first of two same names stays
    return true;
}

bool ReadModuleArchive(const QString& path, ModuleObject* module) {
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: the entries are read in pieces of the size asked for.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    auto archive = std::make_shared<ZipArchive>();
    if (!archive->Open(std::move(file), MaxEntries)) return false;
    // The limits count what the entries declare; an entry read later that is
    // longer than it says is refused then.
    qint64 total = 0;
    for (const ZipEntry& entry : archive->Entries()) {
        if (entry.folder) continue;
        if (entry.size > MaxEntryBytes) return false;
        total += entry.size;
        if (total > MaxTotalBytes) return false;
    }
    bool anyArchived = false;
    for (const ZipEntry& entry : archive->Entries()) {
        if (entry.folder) continue;
        const std::string key = ModuleEntryKey(entry.name);
        if (key.empty()) continue;  // a file of no known kind is not read
        // Pictures are read when drawn, a language's strings when the game
        // speaks it.
        if (IsPictureKey(key) || IsLanguageStringsKey(key)) {
            if (!module->entries.count(key) && module->archived.emplace(key, entry).second)
                anyArchived = true;
            continue;
        }
        // Strings, templates and menus are small and read whole now.
        QByteArray bytes;
        if (!archive->Read(entry, &bytes)) return false;
        AddModuleEntry(module, entry.name, bytes);
    }
    if (anyArchived) module->archive = std::move(archive);
    return true;
}

QByteArray PictureFile::Whole() const {
    if (!archive) return bytes;
    QByteArray read;
    archive->Read(entry, &read);
    return read;
}

QByteArray PictureFile::Start(int count) const {
    if (!archive) return bytes.left(count);
    QByteArray read;
    archive->ReadStart(entry, count, &read);
    return read;
}

PictureFile FindPictureFile(const ModuleObject* module, const std::string& key) {
    PictureFile file;
    if (auto it = module->entries.find(key); it != module->entries.end()) {
        file.bytes = it->second;
        file.present = true;
    } else if (auto at = module->archived.find(key); at != module->archived.end() && module->archive) {
        file.archive = module->archive;
        file.entry = at->second;
        file.present = true;
    }
    return file;
}

void ReadResourceFolder(const QString& folder, ModuleObject* module) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QResource resource(file);
        if (!resource.isValid()) continue;
        // Stored as they are, the bytes stay where they lie in the program,
        // read only when used; packed ones are unpacked now.
        const QByteArray bytes =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
                : resource.uncompressedData();
        QString relative = file.mid(folder.size());
        if (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
        // The program keeps bitmaps and dialogs in folders of their own.
        if (relative.startsWith(QLatin1String("bitmaps/"), Qt::CaseInsensitive) ||
            relative.startsWith(QLatin1String("dialogs/"), Qt::CaseInsensitive))
            relative = relative.section(QLatin1Char('/'), 1);
        AddModuleEntry(module, relative, bytes);
    }
}
