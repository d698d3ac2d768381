// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "CardSetRules.h"
#include "platform/ModuleContents.h"

namespace {

// Packing order: the required pictures in their order, each plain then twice.
int PictureRank(const RequiredPicture* picture, bool twice) {
    // The rank comes from the picture's place in RequiredPictures(), so `picture` must point into
    // that same vector, as FindRequiredPicture's result does.
    const auto& all = RequiredPictures();
    // Each picture takes two ranks, plain first, then twice-size. For example, the third required
    // picture gives 4 plain and 5 for its @2x twin.
    return static_cast<int>(picture - all.data()) * 2 + (twice ? 1 : 0);
}

}  // namespace

CardSetFiles ReadCardSetFolder(const QString& folder) {
    CardSetFiles set;
    const QDir dir(folder);
    // A missing path or a plain file ends here, before anything is listed.
    if (!QFileInfo(folder).isDir()) {
        set.problem = "no such folder";
        return set;
    }
    QByteArray strings;
    bool haveStrings = false;
    std::map<int, std::pair<QString, QByteArray>> pictures;  // by packing rank
    std::map<QString, QByteArray> languages;                  // strings.de.txt, by lower-case name
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const std::string shown = name.toStdString();
        if (!entry.isFile()) {
            set.leftOut.push_back(shown + ": not a plain file");
            continue;
        }
        const QString lower = name.toLower();
        QString base = name.left(name.size() - 4);
        const bool png = lower.endsWith(QLatin1String(".png"));
        const bool twice = png && base.endsWith(QLatin1String("@2x"), Qt::CaseInsensitive);
        if (twice) base.chop(3);
        const RequiredPicture* picture = png ? FindRequiredPicture(base.toStdString()) : nullptr;
        const bool isStrings = lower == QLatin1String("strings.txt");
        // "strings.de.txt": the names and sentence forms in a language, as the game reads them.
        const bool isLanguage = !isStrings && IsLanguageStringsFile(name);
        if (!isStrings && !isLanguage && !picture) {
            set.leftOut.push_back(shown + (png ? ": the game reads no picture of that name"
                                               : ": neither a picture nor strings.txt nor strings.LANGUAGE.txt"));
            continue;
        }
        if (isLanguage) {
            QFile file(entry.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                set.problem = shown + " cannot be read";
                return set;
            }
            // Keyed by the lower-case name, so a second language file differing only in letter
            // case is left out. That file is also stored under that lower-case name.
            if (!languages.emplace(lower, file.readAll()).second)
                set.leftOut.push_back(shown + ": the same name in other letter case is packed already");
            continue;
        }
        const int rank = picture ? PictureRank(picture, twice) : -1;
        // The rank of -1 is never looked up, because `pictures.count` runs only when `picture` is
        // non-null.
        if ((isStrings && haveStrings) || (picture && pictures.count(rank))) {
            set.leftOut.push_back(shown + ": the same name in other letter case is packed already");
            continue;
        }
        QFile file(entry.filePath());
        // Any unreadable file stops the whole folder, and the files read so far are dropped.
        if (!file.open(QIODevice::ReadOnly)) {
            set.problem = shown + " cannot be read";
            return set;
        }
        if (isStrings) {
            strings = file.readAll();
            haveStrings = true;
        } else {
            pictures[rank] = {name, file.readAll()};
        }
    }
    // A folder of pictures alone cannot be packed.
    if (!haveStrings) {
        set.problem = "no strings.txt in the folder";
        return set;
    }
    // Packing order is strings.txt first, then the language files by lower-case name, then the
    // pictures by rank.
    set.files.emplace_back(QStringLiteral("strings.txt"), strings);
    for (auto& [name, bytes] : languages) set.files.emplace_back(name, std::move(bytes));
    for (auto& [rank, file] : pictures) set.files.push_back(std::move(file));
    return set;
}

void AddToModule(const CardSetFiles& set, ModuleContents* module) {
    // Entries are added in packing order.
    for (const auto& [name, bytes] : set.files) AddModuleContentsEntry(module, name, bytes);
}
