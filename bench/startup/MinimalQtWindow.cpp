// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: the least a Qt Widgets program does
// to show a window of the game's client size (632 x 434), paint it once, save
// it and exit, as `vestrel --screenshot FILE` does. The file's extension names
// the format as it does for the game, so `scripts/bench` has both write the
// same uncompressed picture (BMP) and the comparison holds no image encoding.
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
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

QByteArray FormatFor(const QString& fileName) {
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix)) return suffix;
    return "png";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    PaintedOnce window;
    window.resize(632, 434);
    window.show();
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QImage image = window.grab().toImage();
    return image.save(name, FormatFor(name).constData()) ? 0 : 1;
}
