// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a module file holds, read exactly as the game reads it but without
// loading it into a running program: for tools that check or pack module files.
#include <QByteArray>
#include <QString>
#include <map>
#include <string>

struct ModuleContents {
    // Entries by kind and upper-case name: "B:SQUARE", "B2:SQUARE", "D:2005", "M:VESTREL".
    std::map<std::string, QByteArray> entries;
    std::map<int, std::string> strings;
    std::map<std::string, std::map<int, std::string>> languageStrings;  // "de": strings.de.txt
};

// The keys of a picture named `name` ("SQUARE", "19"): at its own size and twice as large.
std::string PictureKey(const std::string& name);
std::string TwiceSizePictureKey(const std::string& name);

// Whether a file of a module is a language's strings, "strings.de.txt".
bool IsLanguageStringsFile(const QString& relativePath);

// Fills `contents` from the archive; false when the file is not a readable
// zip archive or breaks the size limits.
bool ReadModuleContents(const QString& path, ModuleContents* contents);

// Adds one file as the game adds an archive's entry; false for a file of no known kind.
bool AddModuleContentsEntry(ModuleContents* contents, const QString& relativePath, const QByteArray& bytes);
