// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the commands print about a card set: its findings, one line each
// after the file's or folder's name, and why an archive cannot be read.
#include <QByteArray>
#include <string>
#include <vector>

#include "CardSetCheck.h"

struct ModuleContents;

// Prints the findings under the name; true when the set is complete.
bool Report(const std::string& file, const std::vector<Finding>& findings);

// Reads the archive as the game does; false (after saying why) when it cannot.
bool ReadArchive(const std::string& file, ModuleContents* set);

// Reads archive bytes held in memory as the game reads a file: through a
// private temporary file that goes again at once. False (after saying why,
// under `file`) when they are no card-set archive.
bool ReadArchiveBytes(const std::string& file, const QByteArray& archive, ModuleContents* set);

// The words for an archive the game cannot read.
inline constexpr const char* NOT_AN_ARCHIVE =
    "not a card-set archive (not a zip file, damaged, or beyond the game's size limits)";
