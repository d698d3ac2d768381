// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder a card set is made from: strings.txt and the pictures the game
// reads (NAME.png and NAME@2x.png), in the order they are packed.
#include <QByteArray>
#include <QString>
#include <string>
#include <utility>
#include <vector>

struct ModuleContents;

struct CardSetFiles {
    std::vector<std::pair<QString, QByteArray>> files;  // name in the archive, bytes; packing order
    std::vector<std::string> leftOut;                   // "notes.txt: not a picture or strings.txt"
    std::string problem;                                // why the folder cannot be packed at all
};

// Reads the folder's own files (not its subfolders). Without strings.txt, or
// when a file cannot be read, `problem` says so.
CardSetFiles ReadCardSetFolder(const QString& folder);

// Adds the files to the module as the game adds an archive's entries.
void AddToModule(const CardSetFiles& set, ModuleContents* module);
