// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Module pictures are decoded only when drawn, at the scale drawn, once; a
// picture that cannot be decoded is drawn as a blank panel and named on
// standard error, never left to the image library's own words.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <string>

#include "ZipFixture.h"
#include "platform/Gdi.h"
#include "platform/Modules.h"
#include "platform/Testing.h"
#include "platform/Windows.h"
#include "platform/internal/Objects.h"

namespace {

class PicturesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    HINSTANCE module = nullptr;
    void SetUp() override { SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString()); }
    void TearDown() override {
        if (IsModuleHandle(module)) FreeLibrary(module);
        SetProgramFileNameForTesting("");
    }
    void Load(const std::map<std::string, QByteArray>& files) {
        ASSERT_TRUE(WriteZip(dir.path() + "/pics.vtl", files));
        module = LoadLibrary("pics.vtl");
        ASSERT_TRUE(IsModuleHandle(module));
    }
};

// Draws the bitmap at its own size into a fresh memory bitmap of that size
// and returns what was drawn.
QImage DrawAtScale1(HBITMAP bitmap) {
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, bm.bmWidth, bm.bmHeight);
    HGDIOBJ oldCanvas = SelectObject(target, canvas);
    HDC source = CreateCompatibleDC(screen);
    HGDIOBJ oldSource = SelectObject(source, bitmap);
    BitBlt(target, 0, 0, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, oldSource);
    DeleteDC(source);
    SelectObject(target, oldCanvas);
    DeleteDC(target);
    const QImage drawn = canvas->image.copy();
    DeleteObject(canvas);
    ReleaseDC(nullptr, screen);
    return drawn;
}

// A PNG whose header is whole but whose picture data stops short.
QByteArray TruncatedPng(int width, int height) {
    const QByteArray whole = SolidPng(width, height, Qt::magenta);
    return whole.left(whole.indexOf("IDAT") + 12);
}

// Changes the CRC the archive's central directory gives the file of that
// name: its header still reads, its bytes no longer check out.
bool SpoilCrc(const QString& archive, const QByteArray& name) {
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.lastIndexOf(name) - 46;  // the central record's fixed part
    if (at < 0 || !bytes.mid(at, 4).startsWith("PK\x01\x02")) return false;
    bytes[at + 16] = static_cast<char>(bytes[at + 16] ^ 0x5A);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

TEST_F(PicturesTest, APictureSpoiledPastItsHeaderIsFoundWhenDrawnAndItsTwiceSizeFileOnlyWhenDrawnLarge) {
    Load({{"5.png", SolidPng(112, 160, Qt::green)},
          {"5@2x.png", SolidPng(224, 320, Qt::green)},
          {"19.png", SolidPng(112, 160, Qt::green)}});
    FreeLibrary(module);
    ASSERT_TRUE(SpoilCrc(dir.path() + "/pics.vtl", "5@2x.png"));
    ASSERT_TRUE(SpoilCrc(dir.path() + "/pics.vtl", "19.png"));
    module = LoadLibrary("pics.vtl");
    ASSERT_TRUE(IsModuleHandle(module)) << "only the headers are read at load";
    HBITMAP card = LoadBitmap(module, 5);
    HBITMAP room = LoadBitmap(module, 19);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(room, nullptr);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DrawAtScale1(card).pixelColor(56, 80), QColor(Qt::green));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the twice-size file is not read at scale 1";

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(BitmapPixels(card, 2).size(), QSize(112, 160)) << "the plain picture stands in";
    EXPECT_EQ(DrawAtScale1(room).pixelColor(56, 20), QColor(0xC0, 0xC0, 0xC0)) << "a blank panel";
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("pics.vtl: picture 5@2x.png cannot be decoded (it cannot be read from the module "
                        "file); its plain picture is drawn larger\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("pics.vtl: picture 19.png cannot be decoded (it cannot be read from the module "
                        "file); a blank picture is drawn in its place\n"),
              std::string::npos)
        << said;
}

TEST_F(PicturesTest, AModuleFileCutShortWhileLoadedGivesBlankPictures) {
    Load({{"19.png", SolidPng(112, 160, Qt::green)}});
    HBITMAP room = LoadBitmap(module, 19);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(QFile::resize(dir.path() + "/pics.vtl", 40));
    ::testing::internal::CaptureStderr();
    const QImage drawn = DrawAtScale1(room);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(drawn.pixelColor(56, 20), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_NE(said.find("picture 19.png cannot be decoded"), std::string::npos) << said;
}

TEST_F(PicturesTest, NothingIsDecodedUntilDrawnAndThenOnlyAtTheScaleDrawn) {
    Load({{"19.png", SolidPng(112, 160, Qt::green)}, {"19@2x.png", SolidPng(224, 320, Qt::green)}});
    HBITMAP bitmap = LoadBitmap(module, 19);
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 112);
    EXPECT_EQ(bm.bmHeight, 160);
    EXPECT_TRUE(bitmap->image.isNull()) << "loading read the header only";
    EXPECT_TRUE(bitmap->image2x.isNull());

    const QImage drawn = DrawAtScale1(bitmap);
    EXPECT_EQ(drawn.pixelColor(56, 80), QColor(Qt::green));
    EXPECT_EQ(bitmap->image.size(), QSize(112, 160)) << "kept for the next draw";
    EXPECT_TRUE(bitmap->image2x.isNull()) << "the twice-size picture is never drawn here";
    const QImage& twice = BitmapPixels(bitmap, 2);
    EXPECT_EQ(twice.size(), QSize(224, 320));
    EXPECT_EQ(&BitmapPixels(bitmap, 2), &twice) << "decoded once";
}

TEST_F(PicturesTest, APictureLoadedAtASizeIsDrawnAtThatSize) {
    Load({{"31.png", SolidPng(32, 24, Qt::red)}, {"32@2x.png", SolidPng(20, 20, Qt::blue)}});
    HBITMAP piece = LoadBitmapAtSize(module, 31, 16, 16, 3);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(LoadBitmap(module, 31), piece) << "the first load fixes the size";
    const QImage drawn = DrawAtScale1(piece);
    EXPECT_EQ(drawn.size(), QSize(16, 16));
    EXPECT_EQ(drawn.pixelColor(15, 15), QColor(Qt::red));
    // Only a twice-size file: read at half its size at scale 1, at its size at scale 2.
    HBITMAP blue = LoadBitmapAtSize(module, 32, 16, 16, 3);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(DrawAtScale1(blue).pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_EQ(BitmapPixels(blue, 2).size(), QSize(32, 32));
    // Files left out by the caller are not used.
    EXPECT_EQ(LoadBitmapAtSize(module, 33, 16, 16, 3), nullptr);
    int w = -1;
    int h = -1;
    EXPECT_FALSE(GetPictureFileSize(module, 32, 1, &w, &h));
    EXPECT_TRUE(GetPictureFileSize(module, 32, 2, &w, &h));
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 20);
}

TEST_F(PicturesTest, APictureThatCannotBeDecodedIsDrawnBlankAndNamedOnce) {
    Load({{"5.png", TruncatedPng(112, 160)},
          {"SQUARE.png", TruncatedPng(16, 16)},
          {"SQUARE@2x.png", SolidPng(32, 32, Qt::cyan)}});
    HBITMAP card = LoadBitmap(module, 5);
    ASSERT_NE(card, nullptr) << "its header is whole";
    ::testing::internal::CaptureStderr();
    const QImage first = DrawAtScale1(card);
    const QImage second = DrawAtScale1(card);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(first.pixelColor(56, 20), QColor(0xC0, 0xC0, 0xC0)) << "a plain grey panel";
    EXPECT_EQ(first.pixelColor(0, 0), QColor(0x60, 0x60, 0x60)) << "framed and crossed";
    EXPECT_EQ(second, first);
    EXPECT_EQ(said.rfind("pics.vtl: picture 5.png cannot be decoded (", 0), 0u) << said;
    EXPECT_NE(said.find("); a blank picture is drawn in its place\n"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
    EXPECT_EQ(said.find("libpng"), std::string::npos) << said;

    // The other size stands in when there is one.
    ::testing::internal::CaptureStderr();
    const QImage tile = DrawAtScale1(LoadBitmap(module, "SQUARE"));
    const std::string tileSaid = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(tile.pixelColor(8, 8), QColor(Qt::cyan));
    EXPECT_NE(tileSaid.find("pics.vtl: picture SQUARE.png cannot be decoded"), std::string::npos) << tileSaid;
    EXPECT_NE(tileSaid.find("its twice-size picture is drawn smaller"), std::string::npos) << tileSaid;
}

// Decoded ahead on another thread, a picture draws as one decoded when first
// drawn; one that cannot be decoded is still drawn blank and named once, in
// the game's own words, with nothing from the image library.
TEST_F(PicturesTest, PicturesDecodedAheadDrawAsTheOthersAndAFaultIsToldWhenDrawn) {
    Load({{"19.png", SolidPng(112, 160, Qt::magenta)}, {"20.png", TruncatedPng(112, 160)}});
    ::testing::internal::CaptureStderr();
    PrefetchBitmaps(module, {ResName(19), ResName(20), ResName(21)}, 1);  // 21: no such picture
    const QImage good = DrawAtScale1(LoadBitmap(module, 19));
    const QImage bad = DrawAtScale1(LoadBitmap(module, 20));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(good.pixelColor(56, 80), QColor(Qt::magenta));
    EXPECT_EQ(bad.pixelColor(56, 20), QColor(0xC0, 0xC0, 0xC0)) << "a plain grey panel";
    EXPECT_EQ(said.rfind("pics.vtl: picture 20.png cannot be decoded (", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
    EXPECT_EQ(said.find("libpng"), std::string::npos) << said;
}

// A window's icon from a module bitmap is decoded only when asked for, and
// then from the file of the size asked.
TEST_F(PicturesTest, AWindowIconIsDecodedOnlyWhenAskedFor) {
    Load({{"ICON.png", SolidPng(16, 16, Qt::red)}, {"ICON@2x.png", SolidPng(32, 32, Qt::blue)}});
    HICON icon = LoadIcon(module, "ICON");
    ASSERT_NE(icon, nullptr);
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); };
    wc.lpszClassName = "ICONED";
    wc.hIcon = icon;
    ASSERT_TRUE(RegisterClass(&wc));
    HWND window = CreateWindow("ICONED", "Iconed", WS_CAPTION | WS_SYSMENU, 0, 0, 100, 80, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(icon->image.isNull() && icon->image2x.isNull()) << "nothing decoded by making the window";
    const QIcon shown = window->frame->windowIcon();
    EXPECT_EQ(shown.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(icon->image2x.isNull()) << "the small size asked for, the small file read";
    EXPECT_EQ(shown.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16), QColor(Qt::blue));
    DestroyWindow(window);
    UnregisterClass("ICONED", nullptr);
}

}  // namespace
