// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a module file (a zip archive) or the program's own resources into
// a module's entries.
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "platform/internal/Objects.h"

// Fills the module from the archive; false when the file is not a readable
// zip archive or breaks the size limits. Strings, templates and menus are read
// whole (and checked) now; pictures stay in the file, which is kept open.
bool ReadModuleArchive(const QString& path, ModuleObject* module);
// Fills the module from a folder of the Qt resource system, whose bytes
// are used where they lie in the program.
void ReadResourceFolder(const QString& folder, ModuleObject* module);
// A picture file of a module: its bytes when read whole already, or where
// they lie in the module file, read when asked.
struct PictureFile {
    QByteArray bytes;
    std::shared_ptr<ZipArchive> archive;
    ZipEntry entry;
    bool present = false;
    // The whole file, checked against the archive's size and CRC; empty when
    // it cannot be read.
    QByteArray Whole() const;
    // Its first `count` bytes (fewer when it is shorter or cannot be read).
    QByteArray Start(int count) const;
};
// The module's file of that key ("B:SQUARE", "B2:19"); not present when none.
PictureFile FindPictureFile(const ModuleObject* module, const std::string& key);

// The key a file's name gives it ("B:SQUARE", "B2:19", "D:2005", "M:VESTREL",
// and one key for strings.txt); empty for a file of no known kind.
std::string ModuleEntryKey(const QString& relativePath);

// Files whose names say what they hold: NAME.png, NAME@2x.png, NAME.json,
// menus/NAME.json, strings.txt. Returns false for a file of no known kind.
bool AddModuleEntry(ModuleObject* module, const QString& relativePath, const QByteArray& bytes);

// A language's strings ("strings.de.txt") are kept in the archive under the
// key LanguageStringsKey("de") until asked for; AddLanguageStrings reads
// them into the module's table of that language.
bool IsLanguageStringsKey(const std::string& key);
std::string LanguageStringsKey(const std::string& language);
void AddLanguageStrings(ModuleObject* module, const std::string& key, const QByteArray& bytes);

// strings.txt: one "ID<TAB>TEXT" per line; '#' lines and blank lines are
// skipped, and so is any line without a number 0..65535 before a TAB. A
// later line with the same id replaces an earlier one. Text that is not
// valid UTF-8 has U+FFFD in place of each stray byte. Plain C++.
std::map<int, std::string> ParseStringTable(const std::string& text);
