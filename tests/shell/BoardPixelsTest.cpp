// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <cstdlib>

#include "../turnflow/GameWindowFixture.h"
#include "modules/ModuleLoading.h"
#include "services/BoardPixels.h"
#include "shell/BoardView.h"

namespace {

TEST(SquareOfPointTest, MarginAndOffBoardPoints) {
    struct {
        int x, y;
        Square square;
    } const cases[] = {
        {0, 0, {0, 0}},    {7, 5, {0, 0}},      {8, 16, {0, 1}},  {631, 383, {38, 23}},
        {632, 0, {39, 0}}, {100, 400, {5, 25}}, {-5, -5, {0, 0}}, {99999, 99999, {1000, 1000}}};
    for (const auto& c : cases) EXPECT_EQ(SquareOfPoint(c.x, c.y), c.square) << c.x << "," << c.y;
}

// The board of the game in progress, painted into a window of its own: with
// the prebuilt pictures, or layer by layer.
bool LayerByLayer = false;

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (LayerByLayer)
        PaintBoardLayerByLayer(hdc, 0);
    else
        PaintBoard(hdc, 0);
    EndPaint(hwnd, &ps);
    return 0;
}

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Pieces that let the board show through: clear corners, a half-clear ring
// round an opaque middle.
QByteArray SeeThroughPiece(QColor colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 128));
    p.drawEllipse(QRect(1, 1, 14, 14));
    p.setBrush(colour);
    p.drawEllipse(QRect(4, 4, 8, 8));
    p.end();
    return PngOf(image);
}

bool WriteSeeThroughCardSet(const QString& path) {
    std::map<std::string, QByteArray> files;
    for (int n = 1; n <= 27; ++n)
        files[std::to_string(n) + ".png"] = SolidPng(112, 160, QColor(40, n * 9, 90));
    const QColor pieces[4] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    for (int i = 0; i < 4; ++i) files[std::to_string(31 + i) + ".png"] = SeeThroughPiece(pieces[i]);
    files["SQUARE.png"] = SolidPng(16, 16, QColor(30, 60, 30));
    return WriteZip(path, files);
}

class PrebuiltBoard : public GameWindow {
protected:
    HWND probe = nullptr;
    WNDCLASS wc{};

    void SetUp() override {
        GameWindow::SetUp();
        wc.lpfnWndProc = ProbeProc;
        wc.hbrBackground = CreateSolidBrush(MAIN_BACKGROUND);
        wc.lpszClassName = "BOARDPROBE";
        ASSERT_TRUE(RegisterClass(&wc));
        probe = CreateWindow("BOARDPROBE", "board", WS_CAPTION, 0, 0, 640 + 8, 384 + 28, nullptr, nullptr,
                             nullptr, nullptr);
        ASSERT_NE(probe, nullptr);
        ShowWindow(probe, SW_SHOW);
        PumpMessages();
    }
    void TearDown() override {
        DestroyWindow(probe);
        UnregisterClass("BOARDPROBE", nullptr);
        DeleteObject(wc.hbrBackground);
        PumpMessages();
        GameWindow::TearDown();
    }
    QImage Painted(bool layerByLayer) {
        LayerByLayer = layerByLayer;
        InvalidateRect(probe, nullptr, TRUE);
        UpdateWindow(probe);
        return GrabWindowImage(probe).convertToFormat(QImage::Format_RGB32);
    }
    // The largest difference of a colour channel, and in how many pixels any.
    static std::pair<int, int> Difference(const QImage& a, const QImage& b) {
        int largest = 0, pixels = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
                largest = std::max(largest, d);
                pixels += d > 0;
            }
        return {largest, pixels};
    }
    // Prebuilt pictures made for a context of pixel ratio 1 first: a window of
    // another ratio must not be given those.
    static void PaintAtRatioOne() {
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 640, 384);
        HGDIOBJ old = SelectObject(memory, bitmap);
        PaintBoard(memory, 0);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }
};

// Pieces on a door's arrow, on the door square and in a room, in the
// fixture's, the game's own and a see-through card set one after the other:
// each time the prebuilt pictures give the pixels of the board drawn layer by
// layer. The game's own pieces are opaque, so there the pixels are the same to
// the bit; see-through pieces may differ by a rounding step where the number's
// soft edge lies on their half-clear ring.
TEST_F(PrebuiltBoard, LooksAsTheBoardDrawnLayerByLayer) {
    ASSERT_TRUE(QFile::copy(QString(VESTREL_RUN_DIR) + "/starship.vtl", dir.path() + "/real.vtl"));
    ASSERT_TRUE(WriteSeeThroughCardSet(dir.path() + "/clear.vtl"));
    Place(0, DoorMarks[0]);
    Place(1, DoorSquares[0]);
    Place(2, HumanRoomPlace(4));
    Place(3, DoorApproach[3]);

    HDC window = GetDC(probe);
    const int ratio = ContextScalePercent(window);
    ReleaseDC(probe, window);
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") ASSERT_EQ(ratio, 200);
    const HINSTANCE own = CardSetModule;
    struct {
        const char* file;  // null: the fixture's, in use
        int tolerance;
    } const sets[] = {{nullptr, 0}, {"real.vtl", 0}, {"clear.vtl", 2}, {nullptr, 0}};
    QImage previous;
    for (const auto& set : sets) {
        HINSTANCE cards = set.file ? LoadCardSetModule(set.file) : own;
        ASSERT_TRUE(IsModuleHandle(cards)) << set.file;
        CardSetModule = cards;
        PaintAtRatioOne();
        const QImage prebuilt = Painted(false);
        const QImage layered = Painted(true);
        CardSetModule = own;
        if (cards != own) ReleaseModule(cards);
        const auto [largest, pixels] = Difference(prebuilt, layered);
        const char* name = set.file ? set.file : "fixture";
        EXPECT_LE(largest, set.tolerance) << name << " at " << ratio << " %: " << pixels << " pixels differ";
        // The card set's own pieces, not the previous set's pictures.
        if (!previous.isNull()) EXPECT_GT(Difference(previous, prebuilt).second, 0) << name;
        previous = prebuilt;
    }
}

}  // namespace
