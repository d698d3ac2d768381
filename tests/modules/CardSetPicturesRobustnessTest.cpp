// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A card set whose pictures are missing, unreadable, of the wrong size or
// far too large: refused with the picture named, or loaded with every picture
// at the size the game draws it, and a line on standard error either way.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <string>

#include "ZipFixture.h"
#include "modules/ModuleIds.h"
#include "modules/ModuleLoading.h"
#include "platform/Gdi.h"
#include "platform/Testing.h"
#include "platform/internal/Objects.h"

namespace {

// Every picture of a card set at its own size, in plain colours.
std::map<std::string, QByteArray> GoodPictures() {
    std::map<std::string, QByteArray> files;
    for (int n = 1; n <= 27; ++n) files[std::to_string(n) + ".png"] = SolidPng(112, 160, Qt::gray);
    for (int n = 31; n <= 34; ++n) files[std::to_string(n) + ".png"] = SolidPng(16, 16, Qt::red);
    files["SQUARE.png"] = SolidPng(16, 16, Qt::white);
    return files;
}

// The CRC of a PNG chunk's type and data.
quint32 ChunkCrc(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header declares a picture of that size over the data of a
// 1 x 1 picture: what the loader reads of a 4096 x 4096 picture, without the
// cost of making one.
QByteArray HeaderOnlyPng(int width, int height) {
    QByteArray png = SolidPng(1, 1, Qt::black);
    auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    };
    put(16, static_cast<quint32>(width));  // IHDR: type at 12, width at 16, height at 20, CRC at 29
    put(20, static_cast<quint32>(height));
    put(29, ChunkCrc(png.mid(12, 17)));
    return png;
}

int BitmapWidth(HBITMAP bitmap) {
    BITMAP bm{};
    GetObject(bitmap, sizeof bm, &bm);
    return bm.bmWidth;
}

class CardSetPictures : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { SetProgramFileNameForTesting((dir.path() + "/vestrel").toStdString()); }
    void TearDown() override { SetProgramFileNameForTesting(""); }
};

TEST_F(CardSetPictures, EachKindOfBadPictureHasItsOwnOutcome) {
    struct Case {
        const char* name;
        std::map<std::string, QByteArray> changes;  // an empty picture is left out
        const char* problem;                        // empty: the card set loads
        const char* line;                           // on standard error, when it loads
    } cases[] = {
        {"notile.vtl", {{"SQUARE.png", {}}}, "picture SQUARE is missing", ""},
        {"twiceonly.vtl", {{"SQUARE.png", {}}, {"SQUARE@2x.png", SolidPng(32, 32, Qt::white)}}, "", ""},
        {"unreadable.vtl", {{"19.png", "not a picture"}}, "picture 19 cannot be read", ""},
        {"bigpiece.vtl",
         {{"31.png", SolidPng(224, 320, Qt::red)}},
         "picture 31 is 224 x 320 pixels, more than twice its size of 16 x 16",
         ""},
        {"huge.vtl",
         {{"1.png", HeaderOnlyPng(4096, 4096)}},
         "picture 1 is 4096 x 4096 pixels, more than twice its size of 112 x 160",
         ""},
        {"smallpiece.vtl",
         {{"32.png", SolidPng(24, 20, Qt::blue)}},
         "",
         "smallpiece.vtl: picture 32 is 24 x 20 pixels; it is drawn at 16 x 16\n"},
        {"hugetwice.vtl",
         {{"5@2x.png", HeaderOnlyPng(4096, 4096)}},
         "",
         "hugetwice.vtl: picture 5@2x.png is 4096 x 4096 pixels, more than twice its size of 224 x 320; "
         "it is not used\n"},
    };
    for (const Case& c : cases) {
        std::map<std::string, QByteArray> files = GoodPictures();
        for (const auto& [file, bytes] : c.changes) {
            if (bytes.isEmpty())
                files.erase(file);
            else
                files[file] = bytes;
        }
        ASSERT_TRUE(WriteZip(dir.path() + "/" + c.name, files));
        std::string problem;
        ::testing::internal::CaptureStderr();
        HINSTANCE cards = LoadCardSetModule(c.name, &problem);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(problem, c.problem) << c.name;
        EXPECT_EQ(IsModuleHandle(cards), !*c.problem) << c.name;
        if (IsModuleHandle(cards)) {
            EXPECT_EQ(said, c.line) << c.name;
            for (int id = CARD_PICTURE_FIRST; id <= CARD_PICTURE_LAST; ++id)
                EXPECT_EQ(BitmapWidth(LoadBitmap(cards, id)), CARD_BITMAP_WIDTH) << c.name << " " << id;
            for (int id = PIECE_BITMAP_FIRST; id <= PIECE_BITMAP_LAST; ++id)
                EXPECT_EQ(BitmapWidth(LoadBitmap(cards, id)), SQUARE_BITMAP_SIDE) << c.name << " " << id;
            EXPECT_EQ(BitmapWidth(LoadBitmap(cards, SQUARE_BITMAP)), SQUARE_BITMAP_SIDE) << c.name;
        }
        ReleaseModule(cards);
    }
}

TEST_F(CardSetPictures, LoadingDecodesNothing) {
    ASSERT_TRUE(WriteZip(dir.path() + "/cards.vtl", GoodPictures()));
    HINSTANCE cards = LoadCardSetModule("cards.vtl");
    ASSERT_TRUE(IsModuleHandle(cards));
    for (int id = CARD_PICTURE_FIRST; id <= CARD_PICTURE_LAST; ++id)
        EXPECT_TRUE(LoadBitmap(cards, id)->image.isNull()) << id;
    EXPECT_TRUE(LoadBitmap(cards, SQUARE_BITMAP)->image.isNull());
    ReleaseModule(cards);
}

}  // namespace
