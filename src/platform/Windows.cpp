// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows of registered classes: creation, destruction and the services
// every kind of window shares.
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "Menus.h"
#include "Window.h"
#include "internal/ClassWidgets.h"
#include "internal/FrameMetrics.h"
#include "internal/ModuleIcon.h"
#include "internal/Objects.h"
#include "internal/WindowClasses.h"
#include "internal/WindowPlaces.h"

void AttachMenu(HMENU menu, QMainWindow* frame, HWND owner);

// Qt's codes for A–Z and 0–9 are their ASCII codes, which are also their virtual-key codes, so
// they pass through unchanged. F1–F12 count on from VK_F1, so Qt::Key_F5 gives VK_F1 + 4. Any
// other key gives 0, and DeliverKey sends no message for it.
int VirtualKeyOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<int>(VK_F1) + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Tab:
            return VK_TAB;
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        default:
            return 0;
    }
}

namespace {

// The outer size of a top-level window, used when the caller passes CW_USEDEFAULT or a width or
// height that is not positive.
constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 480;

// A child window's client widget is also its frame and sits inside the parent's widget. A
// top-level window wraps its client in a FrameWindow, so the frame and the widget differ. In both
// cases the object is registered before WM_CREATE, so the procedure can use the handle during its
// own creation.
HWND CreateClassWindow(const RegisteredClass& cls, LPCSTR windowName, DWORD style, int x, int y, int width,
                       int height, WindowObject* parent, MenuOrId menuOrId, HINSTANCE instance, void* param) {
    auto* w = new WindowObject;
    w->kind = WindowKind::ClassWindow;
    w->wndProc = cls.cls.lpfnWndProc;
    w->classStyle = cls.cls.style;
    w->style = style;
    w->parent = parent;

    auto* client = new ClientWidget;
    if (cls.hasBackground) {
        QPalette pal = client->palette();
        pal.setColor(QPalette::Window, cls.background);
        client->setPalette(pal);
        client->setAutoFillBackground(true);
    }
    client->setFont(SystemFont());
    w->widget = client;

    if (style & WS_CHILD) {
        // A child needs a parent with a widget. Without one, both new objects are freed before
        // anything has been registered or sent.
        if (!parent || !parent->widget) {
            delete client;
            delete w;
            return nullptr;
        }
        client->setParent(parent->widget);
        client->setGeometry(x, y, width, height);
        w->frame = client;
        w->id = menuOrId.id;
        parent->children.push_back(w);
    } else {
        auto* frame = new FrameWindow;
        frame->setCentralWidget(client);
        frame->setWindowTitle(FromUtf8(windowName));
        // CustomizeWindowHint: the window manager draws exactly the buttons
        // the style bits ask for, not its defaults.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
        // A maximize button needs both WS_MAXIMIZEBOX and WS_THICKFRAME; a window of fixed size
        // gets none.
        if ((style & WS_MAXIMIZEBOX) && (style & WS_THICKFRAME)) flags |= Qt::WindowMaximizeButtonHint;
        frame->setWindowFlags(flags);
        // The icon is set only when the class's hIcon is a live bitmap object.
        if (LiveGdi(cls.cls.hIcon, GdiObject::Kind::Bitmap)) frame->setWindowIcon(ModuleIcon(cls.cls.hIcon));
        w->frame = frame;

        // An explicit menu comes first. Otherwise the class's menu name is loaded from the given
        // instance, or from the class's own instance when none is given. Only a menu that LiveMenu
        // accepts is kept.
        HMENU menu = menuOrId.menu;
        if (!menu && !cls.menuName.empty())
            menu = LoadMenu(instance ? instance : cls.cls.hInstance, cls.menuName.c_str());
        if (LiveMenu(menu)) w->menu = menu;

        if (width == CW_USEDEFAULT || width <= 0) width = DefaultWidth;
        if (height == CW_USEDEFAULT || height <= 0) height = DefaultHeight;
        // By this point w->frame and w->menu are both set, so the margins include the caption and
        // any menu bar. The client is width − 2·FRAME_WIDTH wide and height − (FRAME_WIDTH +
        // CAPTION_HEIGHT + MENU_BAR_HEIGHT, if there is a menu) − FRAME_WIDTH high. Each is at
        // least 1.
        const QMargins frameMargins = ClassicFrameOf(w);
        int clientWidth = std::max(1, width - frameMargins.left() - frameMargins.right());
        int clientHeight = std::max(1, height - frameMargins.top() - frameMargins.bottom());
        // A thick frame lets the user resize the window. Otherwise the client is fixed, and
        // SetFixedSize makes the frame follow the client's size.
        if (style & WS_THICKFRAME) {
            client->resize(clientWidth, clientHeight);
        } else {
            client->setFixedSize(clientWidth, clientHeight);
            frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        // A CW_USEDEFAULT position opens at 0 on that axis.
        frame->move(x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y);
    }
    RegisterWindowObject(w);
    // The cast holds because w->menu is set only in the top-level branch, where the frame is a
    // FrameWindow.
    if (w->menu) AttachMenu(w->menu, static_cast<QMainWindow*>(w->frame.data()), w);

    // The fields run in the CREATESTRUCT order: params, instance, menu, parent, cy, cx, y, x,
    // style, name, class. A top-level window passes the width and height after the defaults were
    // applied. The x and y passed are still the caller's, even when they are CW_USEDEFAULT.
    CREATESTRUCT cs{
        param,      instance,        w->menu, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, cls.name.c_str()};
    LRESULT created = SendMessage(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    // If the procedure destroyed the window during WM_CREATE, it is already gone, so it must not
    // be destroyed a second time.
    if (!LiveWindow(w)) return nullptr;  // destroyed while being created
    if (created == -1) {
        DestroyWindow(w);
        return nullptr;
    }
    // The window is shown only after WM_CREATE has succeeded.
    if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
    return w;
}

}  // namespace

// A parent handle that is given but no longer live fails at once. Control class names are matched
// case-insensitively and need a live parent; menuOrId.id becomes the control id. Any other name
// must be a registered class, or the result is null.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, MenuOrId menuOrId, HINSTANCE instance, void* param) {
    if (!className) return nullptr;
    WindowObject* parentObject = LiveWindow(parent);
    if (parent && !parentObject) return nullptr;
    std::string name = className;
    if (IsControlClass(UpperAscii(name))) {
        if (!parentObject) return nullptr;
        return CreateControl(parentObject, name, FromUtf8(windowName), style, x, y, width, height,
                             menuOrId.id);
    }
    const RegisteredClass* cls = FindRegisteredClass(name);
    if (!cls) return nullptr;
    return CreateClassWindow(*cls, windowName, style, x, y, width, height, parentObject, menuOrId, instance,
                             param);
}

BOOL IsWindow(HWND hwnd) { return LiveWindow(hwnd) ? TRUE : FALSE; }

namespace {

// `carried`: the window's widget lies inside a parent's widget that goes
// with it, so deleting the parent's deletes this one too; hiding and
// deleting each child widget by itself would only repaint and announce a
// window that is going anyway (a sheet of a hundred named cells).
void DestroyWindowObject(WindowObject* w, bool carried) {
    // Timers are stopped first, so no WM_TIMER reaches a window that is being torn down.
    for (auto& [id, timer] : w->timers)
        if (timer) timer->stop();
    w->timers.clear();
    // WM_DESTROY goes only to class windows and dialogs. It is sent before any child is destroyed,
    // so the procedure still finds its children. After it, the window is marked destroyed.
    if (w->kind == WindowKind::ClassWindow || w->kind == WindowKind::Dialog) CallWindow(w, WM_DESTROY, 0, 0);
    w->destroyed = true;
    // A copy is walked because each child's destruction erases the child from w->children.
    std::vector<HWND> children = w->children;
    for (HWND child : children) {
        // A child's WM_DESTROY may have destroyed another child already.
        if (!LiveWindow(child)) continue;
        // A child whose frame lies inside this window's frame is carried: deleting this frame
        // deletes the child's too.
        const bool inside = w->frame && child->frame && w->frame->isAncestorOf(child->frame);
        DestroyWindowObject(child, inside);
    }
    // The window unlinks itself from its live parent; the parent's own loop walks its copy of the
    // list.
    if (WindowObject* parent = LiveWindow(w->parent)) std::erase(parent->children, w);
    // The window owns its menu and deletes it with itself.
    if (LiveMenu(w->menu)) {
        UnregisterMenu(w->menu);
        delete w->menu;
    }
    // After this, LiveWindow no longer finds the handle. The frame and the object are deleted
    // later, not here.
    UnregisterWindowObject(w);
    if (w->frame && !carried) {
        w->frame->hide();
        w->frame->deleteLater();
    }
    FreeWindowObjectLater(w);
}

}  // namespace

// The window named here is never carried, so its own frame is always hidden and deleted.
BOOL DestroyWindow(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w) return FALSE;
    DestroyWindowObject(w, false);
    return TRUE;
}

// WM_CLOSE destroys the window. WM_GETTEXTLENGTH counts UTF-8 bytes, not characters, so a title
// "é" gives 2. Any other message gives 0, as does a handle that is not live.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_SETTEXT:
            SetWindowTextOf(w, FromUtf8(reinterpret_cast<LPCSTR>(lParam)));
            return TRUE;
        case WM_GETTEXT:
            return CopyText(WindowTextOf(w), reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
        case WM_GETTEXTLENGTH:
            return WindowTextOf(w).toUtf8().size();
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        default:
            return 0;
    }
}

// A window whose frame is not a top-level widget, such as a child, has no classic frame. Class
// windows add the menu bar when they have a menu. Dialogs count a frame only when both caption
// bits are set. Other top-level kinds always get the caption frame.
QMargins ClassicFrameOf(const WindowObject* w) {
    if (!w->frame || !w->frame->isWindow()) return {};
    const int caption = FRAME_WIDTH + CAPTION_HEIGHT;
    switch (w->kind) {
        case WindowKind::ClassWindow:
            return {FRAME_WIDTH, caption + (w->menu ? MENU_BAR_HEIGHT : 0), FRAME_WIDTH, FRAME_WIDTH};
        case WindowKind::Dialog:
            // WS_CAPTION is WS_BORDER | WS_DLGFRAME: a frame alone is no caption.
            if ((w->style & WS_CAPTION) != WS_CAPTION) return {};
            return {FRAME_WIDTH, caption, FRAME_WIDTH, FRAME_WIDTH};
        default:
            return {FRAME_WIDTH, caption, FRAME_WIDTH, FRAME_WIDTH};
    }
}

QString WindowTextOf(WindowObject* w) {
    if (w->kind == WindowKind::Control) return ControlTextOf(w);
    if (auto* box = qobject_cast<QMessageBox*>(w->frame.data())) return box->windowTitle();
    return w->frame ? w->frame->windowTitle() : QString();
}

void SetWindowTextOf(WindowObject* w, const QString& text) {
    if (w->kind == WindowKind::Control)
        SetControlTextOf(w, text);
    else if (w->frame)
        w->frame->setWindowTitle(text);
}

// paintRegion points at the caller's region only while WM_PAINT runs. The region is taken out of
// the window's invalid area before the send, so invalidations made during painting are kept. The
// pointer is cleared only if the window survived its own WM_PAINT.
void DeliverPaint(QWidget* widget, const QRegion& region) {
    HWND h = WindowOfWidget(widget);
    if (!h) return;
    h->paintRegion = &region;
    h->invalid -= region;
    SendMessage(h, WM_PAINT, 0, 0);
    if (LiveWindow(h)) h->paintRegion = nullptr;
}

// wParam carries the button and modifier flags. lParam packs the client position with MAKELPARAM,
// x in the low word and y in the high word.
void DeliverMouse(QWidget* widget, UINT msg, QPoint pos, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers mods) {
    HWND h = WindowOfWidget(widget);
    if (!h) return;
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
    if (mods & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (mods & Qt::ControlModifier) keys |= MK_CONTROL;
    SendMessage(h, msg, keys, MAKELPARAM(pos.x(), pos.y()));
}

// Returns false, with no message sent, when the widget belongs to no window or the key has no
// virtual-key code. lParam holds a repeat count of 1, plus the previous-state bit for an
// auto-repeated key.
bool DeliverKey(QWidget* widget, UINT msg, int qtKey, bool autoRepeat) {
    HWND h = WindowOfWidget(widget);
    int vk = VirtualKeyOf(qtKey);
    if (!h || !vk) return false;
    LPARAM lp = 1 | (autoRepeat ? KEY_PREVIOUSLY_DOWN : 0);
    SendMessage(h, msg, static_cast<WPARAM>(vk), lp);
    return true;
}

// Returns whether the frame was visible before the call. Only the first showing of a top-level
// window starts the checks that keep its frame on screen.
BOOL ShowWindow(HWND hwnd, int command) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->frame) return FALSE;
    BOOL wasVisible = w->frame->isVisible() ? TRUE : FALSE;
    if (command == SW_HIDE) {
        w->frame->hide();
    } else {
        // "Normal" also brings a minimized window back, as from a window
        // list (some window managers minimize whatever we ask for).
        if (command == SW_SHOWNORMAL && w->frame->isWindow() &&
            (w->frame->windowState() & Qt::WindowMinimized))
            w->frame->showNormal();
        w->frame->show();
        // The frame's size is known only after the window manager has framed it.
        if (!wasVisible && w->frame->isWindow()) KeepFrameOnScreenOnceFramed(w->frame.data());
    }
    return wasVisible;
}

// Only top-level windows have a title bar; a child or a dead handle gives FALSE.
BOOL EnableCloseButton(HWND hwnd, BOOL enable) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->frame || !w->frame->isWindow()) return FALSE;
    const bool visible = w->frame->isVisible();
    w->frame->setWindowFlag(Qt::WindowCloseButtonHint, enable != FALSE);
    if (visible) w->frame->show();  // a change of flags hides a shown window
    return TRUE;
}

BOOL HasCloseButton(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->frame || !w->frame->isWindow()) return FALSE;
    return (w->frame->windowFlags() & Qt::WindowCloseButtonHint) ? TRUE : FALSE;
}

void MessageBeep() { QApplication::beep(); }

// The invalid area is emptied before repaint. Anything the paint itself invalidates therefore
// stays pending, instead of being wiped with the region just painted.
BOOL UpdateWindow(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget) return FALSE;
    // Paints at once only what the program invalidated; what Qt itself has
    // pending (a control's new text) follows at the next pass of the loop.
    if (w->widget->isVisible() && !w->invalid.isEmpty()) {
        const QRegion region = w->invalid;
        w->invalid = QRegion();
        w->widget->repaint(region);
    }
    return TRUE;
}

BOOL IsWindowVisible(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    return w && w->widget && w->widget->isVisible() ? TRUE : FALSE;
}

// Returns the state before the call: TRUE if the window was disabled.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget) return FALSE;
    BOOL wasDisabled = w->widget->isEnabled() ? FALSE : TRUE;
    w->widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    return w && w->widget && w->widget->isEnabled() ? TRUE : FALSE;
}

// Qt's focus widget may be an inner widget of a control, so its parents are walked up to the
// nearest widget that is a window.
HWND GetFocus() {
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (HWND h = WindowOfWidget(f)) return h;
    return nullptr;
}

HWND SetFocus(HWND hwnd) {
    HWND previous = GetFocus();
    WindowObject* w = LiveWindow(hwnd);
    // When the handle is not live, focus stays where it was and the current focus is returned.
    if (!w || !w->widget) return previous;
    // Focus on a window of an inactive top-level window activates that window
    // too, so the keys reach it (after a modal dialog has closed, say).
    QWidget* topLevel = w->widget->window();
    if (topLevel->isVisible() && !topLevel->isActiveWindow()) topLevel->activateWindow();
    w->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

// A parent that has already been destroyed is reported as null.
HWND GetParent(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    return w ? LiveWindow(w->parent) : nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    WindowObject* w = LiveWindow(hwnd);
    return w ? w->id : 0;
}

// A dialog ignores width and height and keeps its size. A child (frame and widget are the same)
// takes the whole rectangle. A top-level class window's frame is only moved.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->frame) return FALSE;
    if (w->kind == WindowKind::Dialog) {
        // The outer corner goes to (x, y): the client area lies inside the classic frame.
        const QMargins m = ClassicFrameOf(w);
        w->widget->setGeometry(QRect(QPoint(x + m.left(), y + m.top()), w->widget->size()));
    } else if (w->frame == w->widget) {
        w->widget->setGeometry(x, y, width, height);
    } else {
        w->frame->move(x, y);
    }
    if (repaint) w->frame->update();
    return TRUE;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    // Going through WM_SETTEXT lets the window procedure see or refuse the change.
    return static_cast<BOOL>(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    // The buffer is emptied first, so a procedure that answers WM_GETTEXT with 0 and copies
    // nothing still leaves an empty string.
    if (buffer && size > 0) buffer[0] = '\0';
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget || !rect) return FALSE;
    *rect = {0, 0, w->widget->width(), w->widget->height()};
    return TRUE;
}

// right and bottom are exclusive (left + width), as in the RECT that InvalidateRect reads.
BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget || !rect) return FALSE;
    // From the client area outward by the classic frame, never by the frame
    // a window manager happens to draw.
    const QRect client(w->widget->mapToGlobal(QPoint(0, 0)), w->widget->size());
    const QRect r = client.marginsAdded(ClassicFrameOf(w));
    *rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget || !point) return FALSE;
    QPoint p = w->widget->mapFromGlobal(QPoint(point->x, point->y));
    *point = {p.x(), p.y()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget || !point) return FALSE;
    QPoint p = w->widget->mapToGlobal(QPoint(point->x, point->y));
    *point = {p.x(), p.y()};
    return TRUE;
}

// The exclusive RECT becomes Qt's inclusive rectangle, so {0,0,10,10} covers pixels 0–9. A null
// rect covers the whole client. The area also builds up in w->invalid for UpdateWindow. The erase
// flag is ignored, because the class background is always painted.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL) {
    WindowObject* w = LiveWindow(hwnd);
    if (!w || !w->widget) return FALSE;
    const QRect area = rect ? QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1))
                            : w->widget->rect();
    w->invalid += area;
    w->widget->update(area);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) { return LiveWindow(hwnd) ? TRUE : FALSE; }

// The instance is ignored; any id but IDC_ARROW gives null.
HCURSOR LoadCursor(HINSTANCE, int cursorId) {
    // Only the system arrow exists; every window shows it.
    static CursorObject arrow{IDC_ARROW};
    return cursorId == IDC_ARROW ? &arrow : nullptr;
}
