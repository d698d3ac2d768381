// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes: a QMessageBox whose buttons carry the classic ids.
#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "language/Translate.h"
#include "Window.h"
#include "internal/Objects.h"

namespace {

// Pairs a Qt standard button with the classic id the box returns when that button is clicked.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    int id;
};

std::vector<ButtonSpec> ButtonsOf(UINT type) {
    // Only the button-type bits choose; any type not listed gets a lone OK button.
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_ABORTRETRYIGNORE:
            return {{QMessageBox::Abort, IDABORT},
                    {QMessageBox::Retry, IDRETRY},
                    {QMessageBox::Ignore, IDIGNORE}};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        case MB_YESNO:
            return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        case MB_RETRYCANCEL:
            return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        default:
            return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT type) {
    // Icon bits not listed give a box without an icon.
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A title bar shows the caption in a bold face beside the window's icon and
// buttons: the box is made at least that wide (up to the size of the game's
// window), so a window manager does not cut the caption short.
void FitCaption(QMessageBox* box, const QString& title) {
    constexpr int TitleBarButtons = 100;
    constexpr int WidestBox = 640;
    QFont bold = QApplication::font();
    bold.setBold(true);
    // For example, a caption 300 pixels wide in bold asks for 400; one 600 wide is held to 640.
    const int wanted = std::min(QFontMetrics(bold).horizontalAdvance(title) + TitleBarButtons, WidestBox);
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) return;
    // A zero-height spacer spanning every column in a new bottom row raises only the minimum
    // width; without a grid layout nothing is added.
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return MessageBoxWithDetail(owner, text, caption, type, nullptr);
}

int MessageBoxWithDetail(HWND owner, LPCSTR text, LPCSTR caption, UINT type, LPCSTR detail) {
    const QString body = FromUtf8(text);
    // A null caption gives the translated "Error" as the title, on standard error too.
    const QString title = caption ? FromUtf8(caption) : QString::fromUtf8(Tr("Error"));
    // An empty detail is left out just like a null one.
    if (detail && *detail)
        std::fprintf(stderr, "%s: %s: %s\n", title.toUtf8().constData(), body.toUtf8().constData(), detail);
    else
        std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), body.toUtf8().constData());
    // Flushed now, as exec() below blocks until the box is answered.
    std::fflush(stderr);

    WindowObject* ownerObject = LiveWindow(owner);
    // Parented to the owner's top-level window; with no live owner or no frame the box has no
    // parent.
    QWidget* parent = ownerObject && ownerObject->frame ? ownerObject->frame->window() : nullptr;
    auto* box = new QMessageBox(IconOf(type), title, body, QMessageBox::NoButton, parent);
    // Plain text, so characters that look like markup show as written.
    box->setTextFormat(Qt::PlainText);
    const auto buttons = ButtonsOf(type);
    // A one-button box answers Esc with its only button; every other box uses IDCANCEL, made the
    // escape button only when a button carries that id.
    int escapeId = buttons.size() == 1 ? buttons[0].id : IDCANCEL;
    for (const ButtonSpec& spec : buttons) {
        QAbstractButton* b = box->addButton(spec.button);
        // The id travels on the button so the clicked one maps back to it after exec().
        b->setProperty("vestrelId", spec.id);
        if (spec.id == escapeId) box->setEscapeButton(b);
    }
    FitCaption(box, title);
    auto* w = new WindowObject;
    w->kind = WindowKind::MessageBox;
    w->widget = box;
    w->frame = box;
    w->style = type;
    RegisterWindowObject(w);
    PushModal(w);
    // Posted so NotifyOpened runs from inside exec(), once the box is showing, and only while it
    // is still live.
    QTimer::singleShot(0, box, [w] {
        if (LiveWindow(w)) NotifyOpened(w);
    });
    box->exec();
    PopModal(w);
    // With no button clicked the result is the escape id.
    int result = escapeId;
    if (QAbstractButton* clicked = box->clickedButton()) result = clicked->property("vestrelId").toInt();
    DestroyWindow(w);
    return result;
}
