// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sets of live objects: every handle is checked against them before use.
#include <QHash>
#include <QSet>
#include <set>

#include "Modules.h"
#include "internal/Objects.h"

namespace {

// Each set is a function-local static, built on first use.
std::set<WindowObject*>& Windows() {
    static std::set<WindowObject*> windows;
    return windows;
}
QHash<const QWidget*, WindowObject*>& WidgetWindows() {
    static QHash<const QWidget*, WindowObject*> map;
    return map;
}
std::set<GdiObject*>& GdiObjects() {
    static std::set<GdiObject*> objects;
    return objects;
}
std::set<ModuleObject*>& Modules() {
    static std::set<ModuleObject*> modules;
    return modules;
}
std::set<ResourceData*>& ResourceDatas() {
    static std::set<ResourceData*> data;
    return data;
}
std::set<DeviceContext*>& Dcs() {
    static std::set<DeviceContext*> dcs;
    return dcs;
}
std::set<MenuObject*>& Menus() {
    static std::set<MenuObject*> menus;
    return menus;
}

}  // namespace

// The widget's address is saved at registration, so unregistering can find the map key even if
// w->widget is cleared or changed after that.
void RegisterWindowObject(WindowObject* w) {
    Windows().insert(w);
    if (w->widget) {
        w->registeredWidget = w->widget.data();
        WidgetWindows().insert(w->registeredWidget, w);
    }
}

void UnregisterWindowObject(WindowObject* w) {
    Windows().erase(w);
    // Its own key only, unless a newer window's widget took that address since.
    if (auto it = WidgetWindows().find(w->registeredWidget); it != WidgetWindows().end() && it.value() == w)
        WidgetWindows().erase(it);
    w->registeredWidget = nullptr;
}

// A handle counts only when it is in the set and not marked destroyed. A pointer that is not in
// the set is never dereferenced.
WindowObject* LiveWindow(HWND hwnd) {
    if (!hwnd || !Windows().count(hwnd)) return nullptr;
    return hwnd->destroyed ? nullptr : hwnd;
}

HWND WindowOfWidget(const QWidget* widget) {
    // An unknown widget maps to null. LiveWindow also drops a window that is registered but
    // destroyed.
    WindowObject* w = WidgetWindows().value(widget, nullptr);
    return LiveWindow(w);
}

void RegisterGdiObject(GdiObject* o) { GdiObjects().insert(o); }
void UnregisterGdiObject(GdiObject* o) { GdiObjects().erase(o); }
// The second overload also requires the object's kind to match, so a brush handle passed where a
// bitmap is expected gives null.
GdiObject* LiveGdi(HGDIOBJ object) { return object && GdiObjects().count(object) ? object : nullptr; }
GdiObject* LiveGdi(HGDIOBJ object, GdiObject::Kind kind) {
    GdiObject* o = LiveGdi(object);
    return o && o->kind == kind ? o : nullptr;
}

void RegisterModule(ModuleObject* m) { Modules().insert(m); }
void UnregisterModule(ModuleObject* m) { Modules().erase(m); }
ModuleObject* LiveModule(HINSTANCE module) {
    // A handle that fails IsModuleHandle is rejected before the set is searched.
    if (!IsModuleHandle(module)) return nullptr;
    return Modules().count(module) ? module : nullptr;
}
// The program's own module is never matched. Paths are compared as exact strings, so the same file
// reached by a different path is not found.
ModuleObject* FindLoadedModule(const std::string& path) {
    for (ModuleObject* m : Modules())
        if (!m->program && m->path == path) return m;
    return nullptr;
}

void RegisterResourceData(ResourceData* d) { ResourceDatas().insert(d); }
void UnregisterResourceData(ResourceData* d) { ResourceDatas().erase(d); }
ResourceData* LiveResourceData(HGLOBAL data) { return data && ResourceDatas().count(data) ? data : nullptr; }
// Finds a resource by the data pointer LockResource gave out, and returns an empty name when no
// live resource owns those bytes.
std::string ResourceNameOfBytes(const void* bytes) {
    for (ResourceData* d : ResourceDatas())
        if (d->bytes.constData() == bytes) return d->displayName;
    return {};
}

// Only membership in the set is checked here; DCs and menus carry no destroyed mark for this
// check.
bool LiveDc(HDC hdc) { return hdc && Dcs().count(hdc); }
void RegisterDc(DeviceContext* dc) { Dcs().insert(dc); }
void UnregisterDc(DeviceContext* dc) { Dcs().erase(dc); }

bool LiveMenu(HMENU menu) { return menu && Menus().count(menu); }
void RegisterMenu(MenuObject* m) { Menus().insert(m); }
void UnregisterMenu(MenuObject* m) { Menus().erase(m); }
