#include "Screenshot.h"

#include <QImage>
#include <QString>

#include "platform/DialogObserver.h"

bool SaveClientAreaPng(HWND hwnd, const char* fileName) {
    QImage image = GrabWindowImage(hwnd);
    if (image.isNull() || !fileName) return false;
    return image.save(QString::fromUtf8(fileName), "PNG");
}
