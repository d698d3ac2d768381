// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: the least a Qt Widgets program does
// to show a 640 x 480 window, paint it once, save it and exit, as
// `vestrel --screenshot FILE` does.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class PaintedOnce : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x7f, 0x7f, 0x7f));
        painter.drawText(20, 20, "Vestrel");
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    PaintedOnce window;
    window.resize(640, 480);
    window.show();
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
