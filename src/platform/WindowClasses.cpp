// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Registered window classes.
#include <map>

#include "Window.h"
#include "internal/Objects.h"
#include "internal/WindowClasses.h"

namespace {

// The function-local static map is built on first use. It is keyed by the class name in ASCII
// upper case, so "MyClass" and "MYCLASS" are one class. Each entry holds its own copies of the
// names.
std::map<std::string, RegisteredClass>& Classes() {
    static std::map<std::string, RegisteredClass> classes;
    return classes;
}

}  // namespace

// Returns 0 for a null struct, name or procedure, an empty name, a control class name, or a name
// already registered. Atoms count up from 0xC000, one for each class registered, and are not
// reused after UnregisterClass.
ATOM RegisterClass(const WNDCLASS* windowClass) {
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
    std::string key = UpperAscii(windowClass->lpszClassName);
    if (key.empty() || IsControlClass(key) || Classes().count(key)) return 0;
    RegisteredClass c;
    c.cls = *windowClass;
    c.name = windowClass->lpszClassName;
    c.menuName = windowClass->lpszMenuName ? windowClass->lpszMenuName : "";
    // A hollow brush leaves the class without a background; any other live brush gives its colour.
    if (GdiObject* brush = LiveGdi(windowClass->hbrBackground, GdiObject::Kind::Brush)) {
        c.hasBackground = !brush->hollow;
        c.background = brush->color;
    }
    Classes()[key] = c;
    static ATOM next = 0xC000;
    return next++;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    if (!className) return FALSE;
    return Classes().erase(UpperAscii(className)) ? TRUE : FALSE;
}

// The pointer points into the map's node, so it stays valid until that class is unregistered.
const RegisteredClass* FindRegisteredClass(const std::string& name) {
    auto it = Classes().find(UpperAscii(name));
    return it == Classes().end() ? nullptr : &it->second;
}
