// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal dialogs from templates, and the services dialog procedures call.
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QPalette>
#include <QTimer>
#include <cstdlib>

#include "Dialogs.h"
#include "Modules.h"
#include "TemplateTexts.h"
#include "TextFit.h"
#include "Window.h"
#include "internal/DialogLabels.h"
#include "internal/DialogNavigation.h"
#include "internal/DialogTemplate.h"
#include "internal/DialogWidget.h"
#include "internal/FontMeasures.h"
#include "internal/FrameMetrics.h"
#include "internal/Objects.h"
#include "internal/WindowPlaces.h"
#include "language/Translate.h"

namespace {

// The owner's top-level window, reached through its frame; nullptr for a dead owner or one without
// a frame.
QWidget* OwnerWidget(HWND owner) {
    WindowObject* w = LiveWindow(owner);
    return w && w->frame ? w->frame->window() : nullptr;
}

// The template's font, or the system font with the classic 8 x 16 units.
QFont DialogFont(const DialogTemplate& t, DialogUnits* units) {
    // A template with no font (points 0 or below) uses the default units.
    if (t.fontPoints <= 0) {
        *units = DialogUnits{};
        return SystemFont();
    }
    QFont base = SystemFont();
    if (!t.fontFace.empty()) base.setFamily(QString::fromStdString(t.fontFace));
    const QFont font = FontOfCharacterHeight(base, PixelsOfPoints(t.fontPoints));
    const FontMeasures m = MeasureFont(font);
    *units = DialogUnits{std::max(1, m.aveCharWidth), std::max(1, m.height)};
    return font;
}

// Centred over the owner's window; without an owner at the template's
// position (its outer corner, relative to the screen). Either way inside the
// screen's available area.
QRect DialogPlace(const DialogTemplate& t, HWND owner, WindowObject* w, const QSize& size) {
    // The frame margins convert between the client rectangle (size) and the outer rectangle that
    // is centred or kept on screen. The rectangle returned is the client one.
    const QMargins frame = ClassicFrameOf(w);
    if (QWidget* o = OwnerWidget(owner)) {
        const QRect over = o->frameGeometry();
        const QRect outer = CentredOver(over, size.grownBy(frame), AvailableAreaAt(over.center()));
        return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
    }
    // Without an owner, the template's x and y, converted to pixels, place the outer corner, and
    // the client area starts a frame's width inside it.
    const QPoint corner(w->units.Across(t.x) + frame.left(), w->units.Down(t.y) + frame.top());
    return KeptInside(QRect(corner, size), AvailableAreaAt(corner));
}

// Builds the widget and its WindowObject, registers the window, then creates each template control
// in template order. Labels are connected last, once all controls exist.
HWND CreateDialogWindow(const DialogTemplate& t, HWND owner, DialogProc proc, const std::string& name) {
    auto* widget = new DialogWidget(OwnerWidget(owner));
    auto* w = new WindowObject;
    w->kind = WindowKind::Dialog;
    w->dlgProc = proc;
    w->style = t.style;
    w->classStyle = CS_DBLCLKS;
    w->widget = widget;
    w->frame = widget;
    w->parent = nullptr;
    w->resourceName = name;
    const QFont font = DialogFont(t, &w->units);
    const DialogUnits& u = w->units;
    widget->setFont(font);
    // A dialog without a caption still needs a name in window lists and for
    // screen readers: its owner's, rather than the program file's.
    QString title = TemplateText(t.caption);
    if (title.isEmpty() && widget->parentWidget()) title = widget->parentWidget()->window()->windowTitle();
    widget->setWindowTitle(title);
    // Example: WS_DLGFRAME alone gives a frameless window, whose raised edge DialogWidget paints
    // itself.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is WS_BORDER | WS_DLGFRAME: a frame alone is no caption.
    if ((t.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    widget->setWindowFlags(flags);
    const QSize size(u.Across(t.cx), u.Down(t.cy));
    // The template's cx and cy in dialog units give a fixed client size; placement uses the same
    // size.
    widget->setFixedSize(size);
    widget->setGeometry(DialogPlace(t, owner, w, size));
    RegisterWindowObject(w);
    for (const ControlTemplate& c : t.controls) {
        // Control rectangles are converted with the dialog's own units, so they scale with its
        // font.
        HWND control = CreateControl(w, c.className, TemplateText(c.text), c.style, u.Across(c.x),
                                     u.Down(c.y), u.Across(c.cx), u.Down(c.cy), c.id);
        // Controls of the template speak in its font; those a procedure makes keep the system font.
        if (control && t.fontPoints > 0) control->widget->setFont(font);
    }
    ConnectDialogLabels(w);
    return w;
}

// Templates parsed before, by their text: a game opens the same few dialogs
// hundreds of times. Keyed by the bytes themselves, so a template changed or
// read from another file is parsed afresh; bounded, as templates may come
// from any file.
std::optional<DialogTemplate> ParseTemplateOnce(const QByteArray& bytes, std::string* error) {
    static QHash<QByteArray, DialogTemplate> parsed;
    constexpr qsizetype MaxKept = 64;
    // Returns a copy, so callers never share the cached template.
    if (auto it = parsed.constFind(bytes); it != parsed.constEnd()) return *it;
    auto result = ParseDialogTemplate(bytes, error);
    if (result) {
        // When the cache is full, it is emptied entirely before the new entry is kept. Failed
        // parses are never kept, so their error is reported on every attempt.
        if (parsed.size() >= MaxKept) parsed.clear();
        parsed.insert(bytes, *result);
    }
    return result;
}

// Runs the dialog to its end and returns the EndDialog result. Returns -1 for a template that does
// not parse, and 0 if the window is gone before its result can be read.
INT_PTR RunDialog(const QByteArray& bytes, const std::string& name, HWND owner, DialogProc proc,
                  LPARAM param) {
    std::string error;
    auto parsed = ParseTemplateOnce(bytes, &error);
    if (!parsed) {
        std::fprintf(stderr, "dialog %s: %s\n", name.empty() ? "(in memory)" : name.c_str(), error.c_str());
        return -1;
    }
    HWND h = CreateDialogWindow(*parsed, owner, proc, name);
    // The first tab stop is offered to WM_INITDIALOG; a nonzero answer asks for the focus to be
    // set.
    HWND focus = FirstDialogTabStop(h);
    // Into a radio group at the button the procedure checked meanwhile.
    if (SendMessage(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), param) && focus && LiveWindow(focus))
        TabStopOf(focus)->widget->setFocus(Qt::OtherFocusReason);
    // A translation longer than the template's room makes room for itself;
    // the templates are laid out for English, whose texts fit them.
    if (LiveWindow(h) && !CurrentCatalogue().Empty()) GrowDialogToFitTexts(h);
    INT_PTR result = 0;
    // A procedure may end or destroy the dialog during WM_INITDIALOG. In that case no modal loop
    // runs and the result is read at once.
    if (LiveWindow(h) && !h->ended) {
        // Pushed before exec and popped after it, so OpenModalWindows lists the dialog for exactly
        // the time its loop runs.
        PushModal(h);
        // Observers hear of the dialog from inside its own modal loop.
        QTimer::singleShot(0, h->widget, [h] {
            if (LiveWindow(h)) NotifyOpened(h);
        });
        // running tells EndDialog to quit the loop with done; before this point EndDialog only
        // records the result.
        h->running = true;
        static_cast<QDialog*>(h->widget.data())->exec();
        PopModal(h);
    }
    if (LiveWindow(h)) {
        h->running = false;
        // The result comes from what EndDialog recorded, not from exec's return value.
        result = h->result;
        DestroyWindow(h);
    }
    return result;
}

}  // namespace

// The template is NUL-terminated JSON text; QByteArray copies its bytes up to the first NUL. A
// null template gives -1.
INT_PTR DialogBoxIndirectParam(HINSTANCE, const void* dialogTemplate, HWND owner, DialogProc proc,
                               LPARAM initParam) {
    if (!dialogTemplate) return -1;
    const char* text = static_cast<const char*>(dialogTemplate);
    return RunDialog(QByteArray(text), ResourceNameOfBytes(dialogTemplate), owner, proc, initParam);
}

INT_PTR DialogBoxIndirect(HINSTANCE instance, const void* dialogTemplate, HWND owner, DialogProc proc) {
    return DialogBoxIndirectParam(instance, dialogTemplate, owner, proc, 0);
}

// Finds, loads and locks the RT_DIALOG resource; a failure at any step gives -1 and frees whatever
// was loaded. The resource is released only after the dialog has ended.
INT_PTR DialogBoxParam(HINSTANCE instance, ResName name, HWND owner, DialogProc proc, LPARAM initParam) {
    HRSRC found = FindResource(instance, name, RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        if (loaded) FreeResource(loaded);
        return -1;
    }
    INT_PTR result = DialogBoxIndirectParam(instance, bytes, owner, proc, initParam);
    UnlockResource(loaded);
    FreeResource(loaded);
    return result;
}

INT_PTR DialogBox(HINSTANCE instance, ResName name, HWND owner, DialogProc proc) {
    return DialogBoxParam(instance, name, owner, proc, 0);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    WindowObject* w = LiveWindow(dialog);
    if (!w || w->kind != WindowKind::Dialog) return FALSE;
    // Only marks the dialog. When this is called before the loop starts, RunDialog sees ended and
    // skips the loop.
    w->ended = true;
    w->result = result;
    // The code passed to done is not used; RunDialog reads w->result.
    if (w->running) static_cast<QDialog*>(w->widget.data())->done(0);
    return TRUE;
}

// Returns the first live child with that id, so with duplicate ids the earlier child in child
// order wins.
HWND GetDlgItem(HWND dialog, int id) {
    WindowObject* w = LiveWindow(dialog);
    if (!w) return nullptr;
    for (HWND c : w->children)
        if (LiveWindow(c) && c->id == id) return c;
    return nullptr;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), msg, wParam, lParam);
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // Signed values reinterpret the bits, so 4294967295 shows as -1.
    std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

// Parses the control's text with strtol in base 10, which skips leading blanks and stops at
// trailing text. "12kg" gives 12 with *translated TRUE, while "abc" gives 0 and FALSE. Without
// isSigned a negative number fails; with it, -5 comes back as the bits of -5 in a UINT.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char buffer[32];
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    char* end = nullptr;
    long value = std::strtol(buffer, &end, 10);
    bool ok = end != buffer && (isSigned || value >= 0);
    if (translated) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND button = GetDlgItem(dialog, id);
    // FALSE only when the dialog has no such control.
    if (!button) return FALSE;
    SendMessage(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

// Sets every existing id from firstId to lastId inclusive: checkId is checked and the rest are
// cleared. Missing ids are skipped, and an empty range does nothing. Returns TRUE whenever the
// dialog is live.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (!LiveWindow(dialog)) return FALSE;
    for (int id = firstId; id <= lastId; ++id)
        if (HWND b = GetDlgItem(dialog, id))
            SendMessage(b, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

int DlgDirList(HWND dialog, LPCSTR pathSpec, int listId, int, UINT) {
    HWND list = GetDlgItem(dialog, listId);
    if (!list || !pathSpec) return FALSE;
    QString spec = FromUtf8(pathSpec);
    int slash = spec.lastIndexOf(QLatin1Char('/'));
    QString dir = slash >= 0 ? spec.left(slash + 1) : QStringLiteral(".");
    QString pattern = slash >= 0 ? spec.mid(slash + 1) : spec;
    QDir d(dir);
    d.setNameFilters({pattern});
    d.setFilter(QDir::Files | QDir::Readable);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const QString& name : d.entryList()) {
        QByteArray utf8 = name.toUtf8();
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(utf8.constData()));
    }
    return TRUE;
}

// Maps the few known indexes to the application palette; any other index gets the window
// background colour.
COLORREF GetSysColor(int index) {
    QPalette pal = QApplication::palette();
    switch (index) {
        case COLOR_WINDOW:
            return ToColorRef(pal.color(QPalette::Base));
        case COLOR_WINDOWTEXT:
            return ToColorRef(pal.color(QPalette::Text));
        case COLOR_BTNFACE:
            return ToColorRef(pal.color(QPalette::Button));
        default:
            return ToColorRef(pal.color(QPalette::Window));
    }
}
