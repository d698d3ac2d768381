// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a card set's archive: a zip file the game reads as a module.
#include <QByteArray>
#include <QString>
#include <string>
#include <utility>
#include <vector>

// Writes the files, in order, into a new archive at `path` (replacing any
// file there). Entries carry a fixed date: the same files always give the
// same archive. False, with the reason, on failure; nothing is left at
// `path` then.
bool WriteCardSetArchive(const QString& path, const std::vector<std::pair<QString, QByteArray>>& files,
                         std::string* problem);
