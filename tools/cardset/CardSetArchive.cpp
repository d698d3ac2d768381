// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardSetArchive.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <QDateTime>
#include <QFile>

namespace {

// The earliest date a zip entry can carry.
const QDateTime FixedDate(QDate(1980, 1, 1), QTime(0, 0));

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
    const bool written = entry.write(bytes) == bytes.size();
    entry.close();
    return written && entry.getZipError() == ZIP_OK;
}

}  // namespace

bool WriteCardSetArchive(const QString& path, const std::vector<std::pair<QString, QByteArray>>& files,
                         std::string* problem) {
    QFile::remove(path);
    bool ok = true;
    {
        QuaZip zip(path);
        if (!zip.open(QuaZip::mdCreate)) {
            *problem = "cannot be created";
            return false;
        }
        for (const auto& [name, bytes] : files) {
            if (!AddEntry(zip, name, bytes)) {
                *problem = "writing " + name.toStdString() + " failed";
                ok = false;
                break;
            }
        }
        zip.close();
        if (ok && zip.getZipError() != ZIP_OK) {
            *problem = "cannot be written to the end";
            ok = false;
        }
    }
    if (!ok) QFile::remove(path);
    return ok;
}
