// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetArchive.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <QBuffer>
#include <QDateTime>
#include <QFile>

namespace {

// The earliest date a zip entry can carry.
const QDateTime FixedDate(QDate(1980, 1, 1), QTime(0, 0));

// Builds a zip archive in memory from named byte arrays. BuildCardSetArchive opens a QuaZip over a
// QBuffer bound to the caller's array and passes each file in turn to AddEntry. AddEntry writes it
// as one entry with a fixed date and fixed permissions, stores PNG pictures as they are and
// deflates everything else. A failed entry closes the archive and reports that entry's name, and
// the final close is checked as well.
bool AddEntry(QuaZip& zip, const QString& name, const QByteArray& bytes) {
    QuaZipNewInfo info(name);
    info.dateTime = FixedDate;
    info.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Pictures are compressed already; the strings are not.
    const bool picture = name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, picture ? 0 : Z_DEFLATED,
                    picture ? 0 : Z_BEST_COMPRESSION))
        return false;
    // A short write counts as failure even when the close succeeds.
    const bool written = entry.write(bytes) == bytes.size();
    entry.close();
    return written && entry.getZipError() == ZIP_OK;
}

}  // namespace

bool BuildCardSetArchive(const std::vector<std::pair<QString, QByteArray>>& files, QByteArray* archive,
                         std::string* problem) {
    // Clearing first makes the buffer start empty, so old bytes never trail the new archive.
    archive->clear();
    QBuffer buffer(archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) {
        *problem = "the archive cannot be made";
        return false;
    }
    for (const auto& [name, bytes] : files) {
        if (!AddEntry(zip, name, bytes)) {
            *problem = "writing " + name.toStdString() + " failed";
            zip.close();
            return false;
        }
    }
    zip.close();
    // Errors that happen while the zip's closing records are written show up only after close, so
    // they are checked here.
    if (zip.getZipError() != ZIP_OK) {
        *problem = "the archive cannot be made to its end";
        return false;
    }
    return true;
}
