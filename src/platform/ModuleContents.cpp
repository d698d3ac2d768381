// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleContents.h"

#include "internal/ModuleArchive.h"

namespace {

void CopyOut(const ModuleObject& module, ModuleContents* contents) {
    contents->entries = module.entries;
    contents->strings = module.strings;
    contents->languageStrings = module.languageStrings;
}

}  // namespace

std::string PictureKey(const std::string& name) { return "B:" + UpperAscii(name); }
std::string TwiceSizePictureKey(const std::string& name) { return "B2:" + UpperAscii(name); }

// "strings.de.txt" at top level gives "S:STRINGS.de" and passes; plain "strings.txt" gives
// "S:STRINGS" with no dot, so it fails.
bool IsLanguageStringsFile(const QString& relativePath) {
    return ModuleEntryKey(relativePath).rfind("S:STRINGS.", 0) == 0;
}

bool ReadModuleContents(const QString& path, ModuleContents* contents) {
    ModuleObject module;
    if (!ReadModuleArchive(path, &module)) return false;
    // The game reads its pictures when drawn; a tool sees them all now, each
    // checked as the game checks it then.
    for (const auto& [key, entry] : module.archived) {
        QByteArray bytes;
        // One deferred entry that cannot be read fails the whole file.
        if (!module.archive->Read(entry, &bytes)) return false;
        if (IsLanguageStringsKey(key))
            AddLanguageStrings(&module, key, bytes);
        else
            module.entries.emplace(key, bytes);
    }
    // Only now, after every deferred entry was read, is `contents` written, so a failed read
    // leaves it as it was; the archive handle is not copied out.
    CopyOut(module, contents);
    return true;
}

bool AddModuleContentsEntry(ModuleContents* contents, const QString& relativePath, const QByteArray& bytes) {
    ModuleObject module;
    module.entries = contents->entries;
    module.strings = contents->strings;
    module.languageStrings = contents->languageStrings;
    // AddModuleEntry merges strings id by id, so a repeated id takes the new text, but an entry
    // whose key is already present keeps its old bytes.
    if (!AddModuleEntry(&module, relativePath, bytes)) return false;
    CopyOut(module, contents);
    return true;
}
