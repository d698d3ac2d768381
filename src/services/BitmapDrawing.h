// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing one bitmap of a module at its own size with a raster operation.
#include <string>

#include "platform/Types.h"

// A module as pictures drawn from it are kept for: a handle alone is not
// enough, as a module loaded after another was let go may get its handle.
struct ModuleIdentity {
    HINSTANCE handle = nullptr;
    std::string file;
    friend bool operator==(const ModuleIdentity&, const ModuleIdentity&) = default;
};
ModuleIdentity IdentityOf(HINSTANCE module);

// Returns false when the module has no such bitmap (nothing is drawn).
bool DrawModuleBitmap(HDC hdc, HINSTANCE module, ResName name, int x, int y, DWORD rop);

// For a bitmap drawn many times in one paint: loaded once, then blitted.
class BitmapBrush {
public:
    BitmapBrush(HDC target, HINSTANCE module, ResName name);
    ~BitmapBrush();
    BitmapBrush(const BitmapBrush&) = delete;
    BitmapBrush& operator=(const BitmapBrush&) = delete;

    bool valid() const { return bitmap_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    void DrawAt(int x, int y, DWORD rop) const;

private:
    HDC target_;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
