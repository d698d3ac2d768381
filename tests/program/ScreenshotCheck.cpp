// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the screenshot of the main window right after start: the client
// area's size, the grey margin left of the board, the status frame with its
// text, the five buttons standing out from the background, and the board.
#include <QColor>
#include <QImage>
#include <cstdio>

namespace {

int Failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "screenshot: %s\n", what);
        ++Failures;
    }
}

bool Dark(QColor c) { return c.red() < 64 && c.green() < 64 && c.blue() < 64; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QImage image(argv[1]);
    if (image.isNull()) {
        std::fprintf(stderr, "screenshot: cannot read %s\n", argv[1]);
        return 1;
    }
    Check(image.width() == 632 && image.height() == 456, "the client area is 632 x 456");
    if (Failures) return 1;
    const QColor grey(127, 127, 127);
    Check(image.pixelColor(2, 200) == grey, "grey left of the board");
    // (the piece of the player on the status line stands at 148..163 between them)
    Check(image.pixelColor(143, 405) == grey && image.pixelColor(170, 405) == grey,
          "grey between the status frame and the buttons");
    Check(Dark(image.pixelColor(10, 392)) && Dark(image.pixelColor(137, 420)),
          "the status frame's black corners");
    Check(image.pixelColor(12, 394) == grey, "inside the frame, around the text, the background shows");
    int dark = 0;
    for (int y = 399; y < 417; ++y)
        for (int x = 14; x < 134; ++x) dark += Dark(image.pixelColor(x, y));
    Check(dark > 20, "the status line's text");
    for (int i = 0; i < 5; ++i) {
        const QColor face = image.pixelColor(176 + 94 * i + 6, 392 + 4);
        Check(face.lightness() > grey.lightness() + 40, "a button's face");
    }
    // The board is drawn: the human's red piece on its start square (9, 0), the
    // corridor tiles and the room pictures cover the grey background.
    const QColor piece = image.pixelColor(8 + 16 * 9 + 3, 8);  // left of the number over its middle
    Check(piece.red() > piece.green() + 60 && piece.red() > piece.blue() + 60, "the human's red piece at (9, 0)");
    int grey_on_board = 0;
    for (int y = 0; y < 384; y += 4)
        for (int x = 8; x < 632; x += 4) grey_on_board += image.pixelColor(x, y) == grey;
    Check(grey_on_board < 50, "the board covers the background");
    return Failures ? 1 : 0;
}
