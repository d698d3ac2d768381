// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// The little-endian signatures of the zip records, and the fixed sizes of the end, central and
// local headers.
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 End64LocatorSignature = 0x07064b50;
constexpr quint32 End64Signature = 0x06064b50;
constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 LocalSignature = 0x04034b50;
constexpr int EndSize = 22;
constexpr int CentralSize = 46;
constexpr int LocalSize = 30;
// The comment length is a 16-bit field, so the end record always lies within the last EndSize +
// 0xFFFF bytes.
constexpr qint64 MaxCommentBytes = 0xFFFF;
// A central directory larger than this is no module file of ours.
constexpr qint64 MaxDirectoryBytes = 16 << 20;

// Zip fields are little-endian and are read byte by byte, whatever the host's byte order.
quint16 U16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<quint16>(b[0] | (b[1] << 8));
}
quint32 U32(const char* p) { return U16(p) | (static_cast<quint32>(U16(p + 2)) << 16); }
quint64 U64(const char* p) { return U32(p) | (static_cast<quint64>(U32(p + 4)) << 32); }

// `size` is the device's, asked once: a file's size is a system call each time.
bool ReadAt(QIODevice& device, qint64 size, qint64 at, qint64 count, QByteArray* bytes) {
    if (at < 0 || count < 0 || at > size || count > size - at || !device.seek(at))
        return false;
    *bytes = device.read(count);
    return bytes->size() == count;
}

// Where the central directory lies and how many entries it holds.
struct Directory {
    qint64 offset = 0;
    qint64 size = 0;
    qint64 count = 0;
};

// Only the file's tail is read. The record is searched for backwards, and a match must have a
// comment that ends exactly at the end of the file. With no comment, in a file of 100 000 bytes,
// tail is 65 557 and the record starts at tail − 22.
bool FindDirectory(QIODevice& device, qint64 fileSize, Directory* dir) {
    if (fileSize < EndSize) return false;
    const qint64 tail = std::min(fileSize, EndSize + MaxCommentBytes);
    QByteArray bytes;
    if (!ReadAt(device, fileSize, fileSize - tail, tail, &bytes)) return false;
    // The last end record whose comment reaches exactly to the end of the file.
    qint64 end = -1;
    for (qint64 at = tail - EndSize; at >= 0; --at) {
        if (U32(bytes.constData() + at) == EndSignature &&
            at + EndSize + U16(bytes.constData() + at + 20) == tail) {
            end = at;
            break;
        }
    }
    if (end < 0) return false;
    const char* e = bytes.constData() + end;
    // Both disk numbers must be 0, and the entries on this disk must equal the total; otherwise it
    // is a split archive.
    if (U16(e + 4) != 0 || U16(e + 6) != 0 || U16(e + 8) != U16(e + 10)) return false;  // one file only
    dir->count = U16(e + 10);
    dir->size = U32(e + 12);
    dir->offset = U32(e + 16);
    // The end record's offset in the file, since the locator lies just before it.
    const qint64 endAt = fileSize - tail + end;
    if (dir->count == 0xFFFF || dir->size == 0xFFFFFFFF || dir->offset == 0xFFFFFFFF) {
        // A zip64 archive: its own end record, found through the locator before the end.
        QByteArray locator;
        if (!ReadAt(device, fileSize, endAt - 20, 20, &locator) ||
            U32(locator.constData()) != End64LocatorSignature)
            return false;
        QByteArray end64;
        // The offset is clamped to the file size before the cast, so a huge value fails in ReadAt
        // instead of turning negative.
        const auto end64At = static_cast<qint64>(std::min<quint64>(U64(locator.constData() + 8), fileSize));
        if (!ReadAt(device, fileSize, end64At, 56, &end64) ||
            U32(end64.constData()) != End64Signature)
            return false;
        const char* z = end64.constData();
        // The zip64 values are bounded by the file size, so the casts to qint64 below keep them
        // unchanged.
        if (U32(z + 16) != 0 || U32(z + 20) != 0 || U64(z + 24) != U64(z + 32)) return false;
        if (U64(z + 32) > static_cast<quint64>(fileSize) || U64(z + 40) > static_cast<quint64>(fileSize) ||
            U64(z + 48) > static_cast<quint64>(fileSize))
            return false;
        dir->count = static_cast<qint64>(U64(z + 32));
        dir->size = static_cast<qint64>(U64(z + 40));
        dir->offset = static_cast<qint64>(U64(z + 48));
    }
    // A directory over 16 MiB, or one running past the end of the file, is refused.
    return dir->size <= MaxDirectoryBytes && dir->offset + dir->size <= fileSize;
}

// The zip64 extra field's values for the fields the entry marks as too large.
bool ApplyZip64(const char* extra, int length, ZipEntry* entry, bool sizeMarked, bool packedMarked,
                bool offsetMarked) {
    for (int at = 0; at + 4 <= length;) {
        const int id = U16(extra + at);
        const int size = U16(extra + at + 2);
        if (at + 4 + size > length) return false;
        if (id == 1) {
            const char* p = extra + at + 4;
            int left = size;
            auto take = [&](qint64* field) {
                if (left < 8) return false;
                const quint64 value = U64(p);
                if (value > static_cast<quint64>(std::numeric_limits<qint64>::max())) return false;
                *field = static_cast<qint64>(value);
                p += 8;
                left -= 8;
                return true;
            };
            if (sizeMarked && !take(&entry->size)) return false;
            if (packedMarked && !take(&entry->compressedSize)) return false;
            if (offsetMarked && !take(&entry->headerOffset)) return false;
            return true;
        }
        at += 4 + size;
    }
    return !sizeMarked && !packedMarked && !offsetMarked;
}

}  // namespace

// Needs an open, seekable device, and at most maxEntries entries. Each central record is 46 bytes
// plus its name, extra field and comment; the lengths are at 28, 30 and 32. Flag bit 0 marks
// encryption; only stored (0) and deflated (8) files are accepted. Folders are taken whatever
// their method.
bool ZipArchive::Open(std::unique_ptr<QIODevice> device, int maxEntries) {
    entries_.clear();
    device_ = std::move(device);
    if (!device_ || !device_->isOpen() || device_->isSequential()) return false;
    Directory dir;
    size_ = device_->size();
    if (!FindDirectory(*device_, size_, &dir) || dir.count > maxEntries) return false;
    QByteArray central;
    if (!ReadAt(*device_, size_, dir.offset, dir.size, &central)) return false;
    const char* p = central.constData();
    const qint64 end = central.size();
    qint64 at = 0;
    // The reserve is bounded, because the count has already been checked against maxEntries.
    entries_.reserve(static_cast<size_t>(dir.count));
    for (qint64 i = 0; i < dir.count; ++i) {
        if (at + CentralSize > end || U32(p + at) != CentralSignature) return false;
        const char* h = p + at;
        const int nameLength = U16(h + 28);
        const int extraLength = U16(h + 30);
        const qint64 next = at + CentralSize + nameLength + extraLength + U16(h + 32);
        if (next > end) return false;
        ZipEntry entry;
        entry.name = QString::fromUtf8(h + CentralSize, nameLength);
        entry.method = U16(h + 10);
        entry.crc = U32(h + 16);
        entry.compressedSize = U32(h + 20);
        entry.size = U32(h + 24);
        entry.headerOffset = U32(h + 42);
        if (!ApplyZip64(h + CentralSize + nameLength, extraLength, &entry, entry.size == 0xFFFFFFFF,
                        entry.compressedSize == 0xFFFFFFFF, entry.headerOffset == 0xFFFFFFFF))
            return false;
        entry.folder = entry.name.endsWith(QLatin1Char('/'));
        if (!entry.folder && ((U16(h + 8) & 1) != 0 || (entry.method != 0 && entry.method != 8)))
            return false;  // encrypted, or packed in a way not read here
        entries_.push_back(std::move(entry));
        at = next;
    }
    return true;
}

// The local header has its own name and extra lengths, at 26 and 28, which can differ from the
// central ones, so the data's place is read from it. The packed data must also fit inside the
// file.
bool ZipArchive::DataOffset(const ZipEntry& entry, qint64* at) {
    QByteArray local;
    if (!device_ || !ReadAt(*device_, size_, entry.headerOffset, LocalSize, &local) ||
        U32(local.constData()) != LocalSignature)
        return false;
    *at = entry.headerOffset + LocalSize + U16(local.constData() + 26) + U16(local.constData() + 28);
    return *at <= size_ && entry.compressedSize <= size_ - *at;
}

// A stored entry needs equal sizes and reads at most limit bytes. A deflated entry is raw deflate
// (negative window bits). When reading the whole entry, the buffer holds limit + 1 bytes, so if a
// 1000-byte entry yields 1001 bytes, the loop stops before Z_STREAM_END and the read fails. A
// partial read fetches 256 packed bytes at a time, so reading a start reads little.
bool ZipArchive::Unpack(const ZipEntry& entry, qint64 limit, bool whole, QByteArray* bytes) {
    bytes->clear();
    qint64 at = 0;
    if (!DataOffset(entry, &at)) return false;
    if (entry.method == 0) {
        if (entry.compressedSize != entry.size) return false;
        return ReadAt(*device_, size_, at, std::min(limit, entry.size), bytes);
    }
    // Deflated: unpacked a piece at a time, never beyond the limit; one byte
    // more than declared shows an entry longer than it says.
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    const qint64 want = whole ? limit + 1 : limit;
    bytes->resize(want);
    qint64 left = entry.compressedSize;
    int result = Z_OK;
    QByteArray packed;
    const qint64 piece = whole ? std::min<qint64>(left, 64 << 10) : 256;
    while (result == Z_OK && static_cast<qint64>(z.total_out) < want) {
        if (z.avail_in == 0) {
            if (left == 0) break;
            const qint64 n = std::min(left, piece);
            if (!ReadAt(*device_, size_, at, n, &packed)) break;
            at += n;
            left -= n;
            z.next_in = reinterpret_cast<Bytef*>(packed.data());
            z.avail_in = static_cast<uInt>(n);
        }
        z.next_out = reinterpret_cast<Bytef*>(bytes->data()) + z.total_out;
        z.avail_out = static_cast<uInt>(want - static_cast<qint64>(z.total_out));
        result = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR with the input used up, while packed bytes remain, only means another piece
        // must be read.
        if (result == Z_BUF_ERROR && z.avail_in == 0 && left > 0) result = Z_OK;  // wants more input
    }
    const qint64 out = static_cast<qint64>(z.total_out);
    inflateEnd(&z);
    bytes->resize(out);
    if (whole) return result == Z_STREAM_END && out == entry.size;
    return result == Z_OK || result == Z_STREAM_END;
}

// The whole entry must unpack to exactly its declared size and match its CRC-32; on any failure
// the bytes are cleared.
bool ZipArchive::Read(const ZipEntry& entry, QByteArray* bytes) {
    if (!Unpack(entry, entry.size, true, bytes) || bytes->size() != entry.size ||
        crc32(0, reinterpret_cast<const Bytef*>(bytes->constData()), static_cast<uInt>(bytes->size())) !=
            entry.crc) {
        bytes->clear();
        return false;
    }
    return true;
}

// Reads at most count bytes from the start. No CRC check is made, since the CRC covers the whole
// entry.
bool ZipArchive::ReadStart(const ZipEntry& entry, int count, QByteArray* bytes) {
    return Unpack(entry, std::min<qint64>(count, entry.size), false, bytes);
}
