// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a module's strings, bitmaps, dialog templates and menus.
#include <unistd.h>
#include <zlib.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "Menus.h"
#include "Modules.h"
#include "internal/ModuleArchive.h"
#include "internal/Objects.h"

HMENU MakeMenuFromJson(const QByteArray& json);

// A module bitmap's picture files. Nothing is decoded when the bitmap is
// loaded: each scale is decoded the first time it is drawn, at the size it is
// drawn at, and kept.
struct ModulePicture {
    std::string module;    // the module file's name, for the line on standard error
    std::string name;      // "19", "SQUARE"
    QSize size;            // drawn at, at scale 1
    PictureFile files[2];  // NAME.png and NAME@2x.png; not present when not used
    bool tried[2] = {false, false};
    std::shared_future<QImage> early[2];  // decoding ahead of the first draw (PrefetchBitmaps)
};

namespace {

constexpr int MaxBitmapSide = 4096;

QString FileName(const ModulePicture& picture, int scale) {
    return QString::fromStdString(picture.name) +
           (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

// What the image library prints while it decodes goes into a file of our
// own for that time: a failure is then told in our own line, with the
// library's words ("Read Error") as the reason, not left standing alone.
class LibraryWords {
public:
    LibraryWords() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = file_ ? dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) dup2(fileno(file_), STDERR_FILENO);
    }
    ~LibraryWords() {
        Restore();
        if (file_) std::fclose(file_);
    }
    LibraryWords(const LibraryWords&) = delete;
    LibraryWords& operator=(const LibraryWords&) = delete;

    // The first line printed, without its "libpng error: ".
    QString Text() {
        Restore();
        char line[256] = "";
        if (!file_ || (std::rewind(file_), !std::fgets(line, sizeof line, file_))) return QString();
        const QString text = QString::fromUtf8(line).trimmed();
        const int at = text.indexOf(QLatin1String("error: "));
        return at >= 0 ? text.mid(at + 7) : text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

// The size a PNG file declares in its header, from its first bytes and
// without decoding anything: the signature, then a whole IHDR chunk (its
// CRC right, its fields ones a PNG may hold). An invalid size otherwise.
constexpr int PngHeaderBytes = 33;

// A PNG's numbers: four bytes, the most significant first.
quint32 BigEndian32(const unsigned char* b) {
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
}

QSize PngHeaderSize(const QByteArray& start) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (start.size() < PngHeaderBytes || !start.startsWith(QByteArray(signature, 8))) return QSize();
    const auto* b = reinterpret_cast<const unsigned char*>(start.constData());
    auto u32 = [b](int at) { return BigEndian32(b + at); };
    if (u32(8) != 13 || start.mid(12, 4) != "IHDR") return QSize();
    if (crc32(0, b + 12, 17) != u32(29)) return QSize();
    const quint32 width = u32(16);
    const quint32 height = u32(20);
    const int depth = b[24];
    const int colour = b[25];
    const bool depthFits =
        (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
        (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
        ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
    if (!depthFits || b[26] != 0 || b[27] != 0 || b[28] > 1) return QSize();
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return QSize();
    return QSize(int(width), int(height));
}

QSize DeclaredSize(const PictureFile& file) { return PngHeaderSize(file.Start(PngHeaderBytes)); }

// Whether a PNG file's chunks are whole: each within the file, each with its
// checksum right, picture data present, the end chunk last. What the image
// library would stop at with a message mostly shows here first.
bool PngChunksWhole(const QByteArray& bytes) {
    if (PngHeaderSize(bytes.left(PngHeaderBytes)).isEmpty()) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    bool data = false;
    for (qsizetype at = 8; at + 12 <= size;) {
        const quint32 length = BigEndian32(b + at);
        if (length > quint32(size - at - 12)) return false;
        const qsizetype end = at + 8 + qsizetype(length);
        if (crc32(0, b + at + 4, uInt(length + 4)) != BigEndian32(b + end)) return false;
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IDAT") data = true;
        if (type == "IEND") return data && end + 4 == size;
        at = end + 4;
    }
    return false;
}

// Decodes a PNG file at the given size (scaled when its own size differs);
// a null image and the reason when it cannot be decoded.
QImage DecodeAt(const QByteArray& bytes, QSize size, QString* why, bool catchWords = true) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    std::optional<LibraryWords> words;
    if (catchWords) words.emplace();
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.width() > MaxBitmapSide || declared.height() > MaxBitmapSide) {
        const QString said = words ? words->Text() : QString();
        *why = said.isEmpty() ? QStringLiteral("not a picture of at most %1 pixels a side").arg(MaxBitmapSide)
                              : said;
        return QImage();
    }
    if (declared != size) reader.setScaledSize(size);
    QImage image = reader.read();
    const QString said = words ? words->Text() : QString();
    if (image.isNull()) {
        *why = said.isEmpty() ? reader.errorString() : said;
        return image;
    }
    if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Report(const ModulePicture& picture, int scale, const QString& why, const char* outcome) {
    std::fprintf(stderr, "%s: picture %s cannot be decoded (%s); %s\n", picture.module.c_str(),
                 FileName(picture, scale).toUtf8().constData(), why.toUtf8().constData(), outcome);
}

// Drawn where a picture cannot be decoded: a plain grey panel with a cross,
// so the place is plainly marked and nothing else is drawn over.
QImage BlankPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.drawLine(0, 0, size.width() - 1, size.height() - 1);
    p.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return image;
}

// Decodes the picture file of that scale (1 or 2) at its size there, once.
QImage DecodeFile(ModulePicture& picture, int scale, int drawnScale, const char* outcome) {
    const PictureFile& file = picture.files[scale - 1];
    if (!file.present || picture.tried[scale - 1]) return QImage();
    if (picture.early[scale - 1].valid() && scale == drawnScale) {
        const QImage early = picture.early[scale - 1].get();
        picture.early[scale - 1] = {};
        if (!early.isNull()) return early;  // else decoded again here, so the reason is told
    }
    QString why;
    const QByteArray bytes = file.Whole();
    QImage image = bytes.isEmpty() ? QImage() : DecodeAt(bytes, picture.size * drawnScale, &why);
    if (bytes.isEmpty()) why = QStringLiteral("it cannot be read from the module file");
    if (image.isNull()) {
        picture.tried[scale - 1] = true;  // a file that failed is not tried again
        Report(picture, scale, why, outcome);
    }
    return image;
}

const QByteArray* Entry(ModuleObject* m, const std::string& key) {
    auto it = m->entries.find(key);
    return it == m->entries.end() ? nullptr : &it->second;
}

// The module's bitmap of that name drawn at `size`, from the files chosen in
// `scales` (bit 1: NAME.png, bit 2: NAME@2x.png). Only the files' headers
// are read here.
HBITMAP MakeModuleBitmap(ModuleObject* m, const std::string& key, QSize size, UINT scales) {
    auto picture = std::make_shared<ModulePicture>();
    picture->module = m->program ? std::string("vestrel")
                                 : QFileInfo(QString::fromStdString(m->path)).fileName().toStdString();
    picture->name = key;
    picture->size = size;
    if (scales & 1) picture->files[0] = FindPictureFile(m, "B:" + key);
    if (scales & 2) picture->files[1] = FindPictureFile(m, "B2:" + key);
    if (!picture->files[0].present && !picture->files[1].present) return nullptr;
    auto* bitmap = new GdiObject;
    bitmap->kind = GdiObject::Kind::Bitmap;
    bitmap->shared = true;
    bitmap->picture = std::move(picture);
    RegisterGdiObject(bitmap);
    m->bitmaps[key] = bitmap;
    return bitmap;
}

bool Fits(QSize size, int limit) { return size.isValid() && size.width() <= limit && size.height() <= limit; }

std::string TypePrefix(ResName type) {
    if (type.name) return {};
    switch (type.id) {
        case RT_BITMAP:
            return "B:";
        case RT_DIALOG:
            return "D:";
        case RT_MENU:
            return "M:";
        default:
            return {};
    }
}

// The threads decoding ahead; each ends once its pictures are decoded, and
// all are waited for before the application goes.
std::vector<std::thread>& EarlyDecoders() {
    static auto& threads = *new std::vector<std::thread>;  // never destroyed: joined instead
    return threads;
}

void JoinEarlyDecoders() {
    for (std::thread& t : EarlyDecoders()) t.join();
    EarlyDecoders().clear();
}

}  // namespace

void PrefetchBitmaps(HINSTANCE module, const std::vector<ResName>& names, int scale) {
    if (scale != 1 && scale != 2) return;
    struct Job {
        QByteArray bytes;
        QSize size;
        std::promise<QImage> done;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const ResName& name : names) {
        GdiObject* bitmap = LiveGdi(LoadBitmap(module, name), GdiObject::Kind::Bitmap);
        ModulePicture* picture = bitmap ? bitmap->picture.get() : nullptr;
        const int i = scale - 1;
        if (!picture || !picture->files[i].present || picture->tried[i] || picture->early[i].valid())
            continue;
        if (!(scale == 1 ? bitmap->image : bitmap->image2x).isNull()) continue;
        // Read here: the module's file is not shared with another thread.
        QByteArray bytes = picture->files[i].Whole();
        // One that is unreadable or not whole is left to its first drawing,
        // which tells what is wrong in the game's own words.
        if (!PngChunksWhole(bytes)) continue;
        jobs->push_back({std::move(bytes), picture->size * scale, {}});
        picture->early[i] = jobs->back().done.get_future().share();
    }
    if (jobs->empty()) return;
    JoinEarlyDecoders();  // those before are done long since: at most one runs
    // Joined as the application ends, or as the process exits without it.
    static const bool joinedAtEnd = (qAddPostRoutine(JoinEarlyDecoders), std::atexit(JoinEarlyDecoders), true);
    (void)joinedAtEnd;
    EarlyDecoders().emplace_back([jobs] {
        for (Job& job : *jobs) {
            QString why;
            QImage image = DecodeAt(job.bytes, job.size, &why, false);
            job.done.set_value(std::move(image));
        }
    });
}

QSize BitmapSize(const GdiObject* bitmap) {
    if (!bitmap) return QSize();
    if (bitmap->picture) return bitmap->picture->size;
    return bitmap->image.deviceIndependentSize().toSize();
}

const QImage& BitmapPixels(GdiObject* bitmap, int scale) {
    ModulePicture* picture = bitmap->picture.get();
    if (!picture) return scale == 2 && !bitmap->image2x.isNull() ? bitmap->image2x : bitmap->image;
    if (scale == 2 && bitmap->image2x.isNull()) {
        bitmap->image2x = DecodeFile(*picture, 2, 2, "its plain picture is drawn larger");
        bitmap->image2x.setDevicePixelRatio(2);
    }
    if (scale == 2 && !bitmap->image2x.isNull()) return bitmap->image2x;
    if (bitmap->image.isNull()) {
        // Its own file first, else the twice-size one read at half its size.
        const bool other = picture->files[1].present && !picture->tried[1];
        bitmap->image = DecodeFile(
            *picture, 1, 1,
            other ? "its twice-size picture is drawn smaller" : "a blank picture is drawn in its place");
        if (bitmap->image.isNull())
            bitmap->image = DecodeFile(*picture, 2, 1, "a blank picture is drawn in its place");
        if (bitmap->image.isNull()) bitmap->image = BlankPicture(picture->size);
    }
    return bitmap->image;
}

namespace {

std::string StringLanguage;  // "" or "en": the module's own strings.txt

}  // namespace

void SetModuleStringLanguage(const std::string& language) { StringLanguage = language; }

namespace {

// A language's table of a module, read from its archive the first time it is asked for.
const std::map<int, std::string>* LanguageTable(ModuleObject* m, const std::string& language) {
    if (auto found = m->languageStrings.find(language); found != m->languageStrings.end()) return &found->second;
    const auto at = m->archived.find(LanguageStringsKey(language));
    if (at == m->archived.end() || !m->archive) return nullptr;
    QByteArray bytes;
    if (!m->archive->Read(at->second, &bytes)) return nullptr;
    AddLanguageStrings(m, at->first, bytes);
    m->archived.erase(at);
    return &m->languageStrings[language];
}

}  // namespace

bool LoadStringOf(HINSTANCE module, UINT id, const std::string& language, std::string* text) {
    ModuleObject* m = LiveModule(module);
    if (!m) return false;
    const std::map<int, std::string>* table = language.empty() ? &m->strings : LanguageTable(m, language);
    if (!table) return false;
    const auto it = table->find(static_cast<int>(id));
    if (it == table->end() || it->second.empty()) return false;
    *text = it->second;
    return true;
}

std::vector<std::string> ModuleStringLanguages(HINSTANCE module) {
    std::vector<std::string> languages;
    if (ModuleObject* m = LiveModule(module)) {
        for (const auto& [language, table] : m->languageStrings) languages.push_back(language);
        for (const auto& [key, entry] : m->archived)
            if (IsLanguageStringsKey(key)) languages.push_back(key.substr(key.find('.') + 1));
        std::sort(languages.begin(), languages.end());
    }
    return languages;
}

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    ModuleObject* m = LiveModule(module);
    // The language's string first; what its file lacks, the module's own.
    if (m && !StringLanguage.empty())
        if (const auto* table = LanguageTable(m, StringLanguage))
            if (auto it = table->find(static_cast<int>(id)); it != table->end())
                return CopyText(QByteArray::fromStdString(it->second), buffer, size);
    auto it = m ? m->strings.find(static_cast<int>(id)) : decltype(m->strings.end()){};
    if (!m || it == m->strings.end()) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return CopyText(QByteArray::fromStdString(it->second), buffer, size);
}

BOOL GetPictureFileSize(HINSTANCE module, ResName name, int scale, int* width, int* height) {
    ModuleObject* m = LiveModule(module);
    if (!m || (scale != 1 && scale != 2)) return FALSE;
    const PictureFile file = FindPictureFile(m, (scale == 2 ? "B2:" : "B:") + ResourceKeyName(name));
    if (!file.present) return FALSE;
    const QSize size = DeclaredSize(file);
    if (width) *width = size.isValid() ? size.width() : 0;
    if (height) *height = size.isValid() ? size.height() : 0;
    return TRUE;
}

HBITMAP LoadBitmapAtSize(HINSTANCE module, ResName name, int width, int height, UINT scales) {
    ModuleObject* m = LiveModule(module);
    if (!m || !Fits(QSize(width, height), MaxBitmapSide) || width <= 0 || height <= 0) return nullptr;
    const std::string key = ResourceKeyName(name);
    if (auto cached = m->bitmaps.find(key); cached != m->bitmaps.end()) return cached->second;
    return MakeModuleBitmap(m, key, QSize(width, height), scales);
}

HBITMAP LoadBitmap(HINSTANCE module, ResName name) {
    ModuleObject* m = LiveModule(module);
    if (!m) return nullptr;
    const std::string key = ResourceKeyName(name);
    if (auto cached = m->bitmaps.find(key); cached != m->bitmaps.end()) return cached->second;
    const PictureFile one = FindPictureFile(m, "B:" + key);
    const PictureFile two = FindPictureFile(m, "B2:" + key);
    const QSize size = one.present ? DeclaredSize(one) : QSize();
    const QSize size2x = two.present ? DeclaredSize(two) : QSize();
    if (Fits(size, MaxBitmapSide))  // a twice-size picture not exactly twice the size is not used
        return MakeModuleBitmap(m, key, size, size2x == size * 2 ? 3 : 1);
    if (Fits(size2x, MaxBitmapSide) && size2x.width() % 2 == 0 && size2x.height() % 2 == 0)
        return MakeModuleBitmap(m, key, size2x / 2, 2);
    return nullptr;
}

HICON LoadIcon(HINSTANCE module, ResName name) { return LoadBitmap(module, name); }

HRSRC FindResource(HINSTANCE module, ResName name, ResName type) {
    ModuleObject* m = LiveModule(module);
    const std::string prefix = TypePrefix(type);
    if (!m || prefix.empty()) return nullptr;
    const std::string key = prefix + ResourceKeyName(name);
    if (!Entry(m, key) && !m->archived.count(key)) return nullptr;
    auto& slot = m->found[key];
    if (!slot) slot.reset(new ResourceInfo{m, key, ResourceKeyName(name)});
    return slot.get();
}

HGLOBAL LoadResource(HINSTANCE module, HRSRC resource) {
    ModuleObject* m = LiveModule(module);
    if (!m || !resource) return nullptr;
    auto it = m->found.find(resource->key);
    if (it == m->found.end() || it->second.get() != resource) return nullptr;
    // A picture still in the module file is read (and checked) now.
    const QByteArray bytes = FindPictureFile(m, resource->key).Whole();
    if (bytes.isEmpty() && !Entry(m, resource->key)) return nullptr;
    auto* data = new ResourceData;
    data->bytes = bytes;
    data->bytes.detach();  // its own copy; QByteArray keeps a NUL after the data
    data->displayName = resource->displayName;
    RegisterResourceData(data);
    return data;
}

const void* LockResource(HGLOBAL data) {
    ResourceData* d = LiveResourceData(data);
    if (!d) return nullptr;
    ++d->locks;
    return d->bytes.constData();
}

BOOL UnlockResource(HGLOBAL data) {
    ResourceData* d = LiveResourceData(data);
    if (!d || d->locks == 0) return FALSE;
    --d->locks;
    return TRUE;
}

BOOL FreeResource(HGLOBAL data) {
    ResourceData* d = LiveResourceData(data);
    if (!d) return FALSE;
    UnregisterResourceData(d);
    delete d;
    return TRUE;
}

DWORD SizeofResource(HINSTANCE module, HRSRC resource) {
    ModuleObject* m = LiveModule(module);
    if (!m || !resource) return 0;
    if (const QByteArray* bytes = Entry(m, resource->key)) return static_cast<DWORD>(bytes->size());
    auto at = m->archived.find(resource->key);
    return at != m->archived.end() ? static_cast<DWORD>(at->second.size) : 0;
}

HMENU LoadMenu(HINSTANCE module, ResName name) {
    ModuleObject* m = LiveModule(module);
    if (!m) return nullptr;
    const QByteArray* bytes = Entry(m, "M:" + ResourceKeyName(name));
    return bytes ? MakeMenuFromJson(*bytes) : nullptr;
}
