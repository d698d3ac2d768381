// Reading a module's strings, bitmaps, dialog templates and menus.
#include <QBuffer>
#include <QImageReader>

#include "Menus.h"
#include "Modules.h"
#include "internal/Objects.h"

HMENU MakeMenuFromJson(const QByteArray& json);

namespace {

constexpr int MaxBitmapSide = 4096;

QImage Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxBitmapSide || size.height() > MaxBitmapSide) return QImage();
    QImage image = reader.read();
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QByteArray* Entry(ModuleObject* m, const std::string& key) {
    auto it = m->entries.find(key);
    return it == m->entries.end() ? nullptr : &it->second;
}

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

}  // namespace

int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    ModuleObject* m = LiveModule(module);
    auto it = m ? m->strings.find(static_cast<int>(id)) : decltype(m->strings.end()){};
    if (!m || it == m->strings.end()) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return CopyText(QByteArray::fromStdString(it->second), buffer, size);
}

HBITMAP LoadBitmap(HINSTANCE module, ResName name) {
    ModuleObject* m = LiveModule(module);
    if (!m) return nullptr;
    const std::string key = ResourceKeyName(name);
    if (auto cached = m->bitmaps.find(key); cached != m->bitmaps.end()) return cached->second;
    const QByteArray* one = Entry(m, "B:" + key);
    const QByteArray* two = Entry(m, "B2:" + key);
    QImage image = one ? Decode(*one) : QImage();
    QImage image2x = two ? Decode(*two) : QImage();
    if (image.isNull() && !image2x.isNull() && image2x.width() % 2 == 0 && image2x.height() % 2 == 0)
        image = image2x.scaled(image2x.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull()) return nullptr;
    // A twice-size picture that is not exactly twice the size is not used.
    if (!image2x.isNull() && image2x.size() != image.size() * 2) image2x = QImage();
    auto* bitmap = new GdiObject;
    bitmap->kind = GdiObject::Kind::Bitmap;
    bitmap->shared = true;
    bitmap->image = image;
    bitmap->image2x = image2x;
    RegisterGdiObject(bitmap);
    m->bitmaps[key] = bitmap;
    return bitmap;
}

HICON LoadIcon(HINSTANCE module, ResName name) { return LoadBitmap(module, name); }

HRSRC FindResource(HINSTANCE module, ResName name, ResName type) {
    ModuleObject* m = LiveModule(module);
    const std::string prefix = TypePrefix(type);
    if (!m || prefix.empty()) return nullptr;
    const std::string key = prefix + ResourceKeyName(name);
    if (!Entry(m, key)) return nullptr;
    auto& slot = m->found[key];
    if (!slot) slot.reset(new ResourceInfo{m, key, ResourceKeyName(name)});
    return slot.get();
}

HGLOBAL LoadResource(HINSTANCE module, HRSRC resource) {
    ModuleObject* m = LiveModule(module);
    if (!m || !resource) return nullptr;
    auto it = m->found.find(resource->key);
    if (it == m->found.end() || it->second.get() != resource) return nullptr;
    const QByteArray* bytes = Entry(m, resource->key);
    if (!bytes) return nullptr;
    auto* data = new ResourceData;
    data->bytes = *bytes;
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
    const QByteArray* bytes = Entry(m, resource->key);
    return bytes ? static_cast<DWORD>(bytes->size()) : 0;
}

HMENU LoadMenu(HINSTANCE module, ResName name) {
    ModuleObject* m = LiveModule(module);
    if (!m) return nullptr;
    const QByteArray* bytes = Entry(m, "M:" + ResourceKeyName(name));
    return bytes ? MakeMenuFromJson(*bytes) : nullptr;
}
