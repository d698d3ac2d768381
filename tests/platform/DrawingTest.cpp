// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting a class window: brushes, rectangles, lines, text and bitmaps
// blitted with SRCCOPY and SRCPAINT, checked on the painted pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "ZipFixture.h"
#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"

namespace {

HINSTANCE Pictures = nullptr;

// 8 x 8: left half black, right half white.
QByteArray HalfAndHalfPng() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) image.setPixelColor(x, y, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void Blit(HDC hdc, int x, int y, DWORD rop) {
    HBITMAP bitmap = LoadBitmap(Pictures, "HALF");
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    POINT size{bm.bmWidth, bm.bmHeight};
    DPtoLP(hdc, &size, 1);
    BitBlt(hdc, x, y, size.x, size.y, memory, 0, 0, rop);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

LRESULT PaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(hdc, blue);
    Rectangle(hdc, 0, 0, 40, 20);  // blue, black outline
    SelectObject(hdc, old);
    DeleteObject(blue);
    Blit(hdc, 10, 5, SRCPAINT);  // onto the blue
    Blit(hdc, 50, 5, SRCCOPY);   // onto the grey background
    MoveTo(hdc, 0, 30);
    LineTo(hdc, 20, 30);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(255, 0, 0));
    SetTextAlign(hdc, TA_CENTER);
    TextOut(hdc, 100, 40, "WWWW", 4);
    EndPaint(hwnd, &ps);
    return 0;
}

TEST(Drawing, PaintedPixelsFollowTheRasterOperations) {
    QTemporaryDir dir;
    SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString());
    ASSERT_TRUE(WriteZip(dir.path() + "/pics.vtl", {{"HALF.png", HalfAndHalfPng()}}));
    Pictures = LoadLibrary("pics.vtl");
    ASSERT_TRUE(IsModuleHandle(Pictures));

    WNDCLASS wc{};
    wc.lpfnWndProc = PaintProc;
    wc.hbrBackground = CreateSolidBrush(RGB(128, 128, 128));
    wc.lpszClassName = "PAINTPROBE";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND hwnd =
        CreateWindow("PAINTPROBE", "probe", WS_CAPTION, 0, 0, 208, 128, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 200);   // 208 less two 4-pixel frames
    EXPECT_EQ(client.bottom, 100);  // 128 less the frames and a 20-pixel caption
    ShowWindow(hwnd, SW_SHOW);
    QImage image = GrabWindowImage(hwnd);
    ASSERT_EQ(image.size(), QSize(200, 100));

    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));    // outline
    EXPECT_EQ(image.pixelColor(39, 19), QColor(Qt::black));  // the last pixel inside right and bottom
    EXPECT_EQ(image.pixelColor(40, 19), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(11, 6), QColor(Qt::blue));   // black OR blue stays blue
    EXPECT_EQ(image.pixelColor(16, 6), QColor(Qt::white));  // white OR blue is white
    EXPECT_EQ(image.pixelColor(51, 6), QColor(Qt::black));  // copied as it is
    EXPECT_EQ(image.pixelColor(56, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::black));      // the line
    EXPECT_EQ(image.pixelColor(20, 30), QColor(128, 128, 128));  // its end point is not drawn
    int redLeft = 200, redRight = -1;
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80) {
                redLeft = std::min(redLeft, x);
                redRight = std::max(redRight, x);
            }
    ASSERT_GE(redRight, 0);
    EXPECT_NEAR((redLeft + redRight) / 2.0, 100, 3);  // centred on x = 100

    DestroyWindow(hwnd);
    UnregisterClass("PAINTPROBE", nullptr);
    DeleteObject(wc.hbrBackground);
    FreeLibrary(Pictures);
    PumpMessages();
    SetProgramFileNameForTesting("");
}

TEST(Drawing, FontHeightsFollowTheClassicRules) {
    // A positive height is the whole character cell (tmHeight), a negative one
    // the character alone (the cell less its internal leading); the average
    // width is that of the letters a..z and A..Z. The system font is the
    // default font of every context.
    struct Case {
        const char* what;
        LONG height;  // 0: the system font, not a created one
        LONG weight;
        BYTE italic;
        LONG tmHeight;
        LONG internalLeading;
        LONG aveCharWidth;
    } cases[] = {
        {"system font", 0, 0, 0, 14, 2, 7},
        {"notes font, 14 high, bold", 14, FW_BOLD, 0, 14, 2, 8},
        {"result font, 24 high, bold italic", 24, FW_BOLD, 1, 24, 4, 14},
        {"result font with motives, 32 high, bold italic", 32, FW_BOLD, 1, 32, 5, 19},
        {"character height 12", -12, FW_NORMAL, 0, 14, 2, 7},
        {"character height 20, bold", -20, FW_BOLD, 0, 24, 4, 14},
    };
    HDC hdc = GetDC(nullptr);
    for (const Case& c : cases) {
        HFONT font = nullptr;
        HGDIOBJ old = nullptr;
        if (c.height != 0) {
            LOGFONT lf{};
            lf.lfHeight = c.height;
            lf.lfWeight = c.weight;
            lf.lfItalic = c.italic;
            lf.lfQuality = PROOF_QUALITY;
            font = CreateFontIndirect(&lf);
            old = SelectObject(hdc, font);
        }
        TEXTMETRIC tm{};
        ASSERT_TRUE(GetTextMetrics(hdc, &tm)) << c.what;
        EXPECT_EQ(tm.tmHeight, c.tmHeight) << c.what;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << c.what;
        EXPECT_EQ(tm.tmInternalLeading, c.internalLeading) << c.what;
        EXPECT_EQ(tm.tmExternalLeading, 0) << c.what;
        EXPECT_EQ(tm.tmAveCharWidth, c.aveCharWidth) << c.what;
        EXPECT_EQ(tm.tmWeight, c.weight >= FW_BOLD ? FW_BOLD : FW_NORMAL) << c.what;
        POINT extent{};
        GetTextExtentPoint(hdc, "Wg", 2, &extent);
        EXPECT_EQ(extent.y, c.tmHeight) << c.what;
        if (font) {
            SelectObject(hdc, old);
            DeleteObject(font);
        }
    }
    ReleaseDC(nullptr, hdc);
}

}  // namespace
