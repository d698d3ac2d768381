// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a card set's archive: a zip file the game reads as a module.
#include <QByteArray>
#include <QString>
#include <string>
#include <utility>
#include <vector>

// Builds an archive of the files, in order, in memory (the caller writes
// it where it belongs). Entries carry a fixed date: the same files always
// give the same archive. False, with the reason, on failure.
bool BuildCardSetArchive(const std::vector<std::pair<QString, QByteArray>>& files, QByteArray* archive,
                         std::string* problem);
