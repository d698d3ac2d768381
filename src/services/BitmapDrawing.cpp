// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BitmapDrawing.h"

#include "platform/Windows.h"

// GetModuleFileName fills `file` with the module's path, and ModuleIdentity's operator== compares
// the handle and that path together.
ModuleIdentity IdentityOf(HINSTANCE module) {
    char file[1024];
    GetModuleFileName(module, file, sizeof file);
    return {module, file};
}

// Loads the bitmap into its own memory DC, set to the target's mapping mode. DPtoLP turns the
// pixel size into the target's logical units, so width_ and height_ are what BitBlt on the target
// takes. With no such bitmap, every member but target_ keeps its default and valid() is false.
BitmapBrush::BitmapBrush(HDC target, HINSTANCE module, ResName name) : target_(target) {
    bitmap_ = LoadBitmap(module, name);
    if (!bitmap_) return;
    memory_ = CreateCompatibleDC(target);
    previous_ = SelectObject(memory_, bitmap_);
    SetMapMode(memory_, GetMapMode(target));
    BITMAP info{};
    GetObject(bitmap_, sizeof info, &info);
    POINT size{info.bmWidth, info.bmHeight};
    DPtoLP(target, &size, 1);
    width_ = size.x;
    height_ = size.y;
}

// The DC's earlier object is put back first, because a bitmap still selected into a DC cannot be
// deleted.
BitmapBrush::~BitmapBrush() {
    if (!bitmap_) return;
    SelectObject(memory_, previous_);
    DeleteDC(memory_);
    DeleteObject(bitmap_);
}

// The source origin is the memory DC's device point 0,0 in its logical units, so the whole bitmap
// is copied in any mapping mode.
void BitmapBrush::DrawAt(int x, int y, DWORD rop) const {
    if (!bitmap_) return;
    POINT origin{0, 0};
    DPtoLP(memory_, &origin, 1);
    BitBlt(target_, x, y, width_, height_, memory_, origin.x, origin.y, rop);
}

// A brush for a single blit: the bitmap is loaded, drawn and freed within this one call.
bool DrawModuleBitmap(HDC hdc, HINSTANCE module, ResName name, int x, int y, DWORD rop) {
    BitmapBrush brush(hdc, module, name);
    brush.DrawAt(x, y, rop);
    return brush.valid();
}
