// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A screenshot run: the game starts as usual, its main window's client area
// is saved (pixel (0, 0) is the client area's top-left corner) and the program
// ends. The file's extension names the format when Qt can write it (".bmp" and
// ".ppm" give an uncompressed picture); any other file is written as PNG.
// Nobody is there to answer a box: each is taken as read.

// Returns the program's exit status: 0 when the picture was saved.
int RunScreenshot(const char* fileName);
