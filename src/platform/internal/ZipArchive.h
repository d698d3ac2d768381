// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A zip archive read in place: its central directory once, then any entry's
// bytes (or only its first few) when asked. Stored and deflated entries; no
// encryption, no archives split over several files.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <vector>

struct ZipEntry {
    QString name;  // as the archive spells it, '/' between folders
    qint64 headerOffset = 0;
    qint64 compressedSize = 0;
    qint64 size = 0;  // as the central directory declares it
    quint32 crc = 0;
    int method = 0;  // 0 stored, 8 deflated
    bool folder = false;
};

class ZipArchive {
public:
    // Reads the central directory from the device, which stays in use for
    // the entries' bytes. False when it is no zip archive this reader reads,
    // holds more than maxEntries entries, or an entry is encrypted or packed
    // in another way than stored or deflated.
    bool Open(std::unique_ptr<QIODevice> device, int maxEntries);
    const std::vector<ZipEntry>& Entries() const { return entries_; }

    // The whole entry, checked against its declared size and CRC; false
    // (and an empty array) when it cannot be read so.
    bool Read(const ZipEntry& entry, QByteArray* bytes);
    // The entry's first `count` bytes (all of a shorter one), without the
    // CRC check; false when they cannot be read.
    bool ReadStart(const ZipEntry& entry, int count, QByteArray* bytes);

private:
    bool DataOffset(const ZipEntry& entry, qint64* at);
    // Unpacks up to `limit` bytes; `whole` asks for the entry to the end.
    bool Unpack(const ZipEntry& entry, qint64 limit, bool whole, QByteArray* bytes);

    std::unique_ptr<QIODevice> device_;
    qint64 size_ = 0;  // the device's, as it was at Open
    std::vector<ZipEntry> entries_;
};
