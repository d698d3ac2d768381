#pragma once
// Saving a window's client area as a PNG file (pixel (0, 0) is the client
// area's top-left corner).
#include "platform/Windows.h"

bool SaveClientAreaPng(HWND hwnd, const char* fileName);
