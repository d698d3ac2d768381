// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The objects behind the handles. Only the platform's own files see these.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Styles.h"
#include "platform/Types.h"
#include "platform/internal/DialogUnits.h"
#include "platform/internal/FontMeasures.h"
#include "platform/internal/ZipArchive.h"

enum class WindowKind { ClassWindow, Dialog, Control, MessageBox, Help };
enum class ControlClass { None, Button, Static, Edit, ListBox, ComboBox };

struct WindowObject {
    WindowKind kind = WindowKind::ClassWindow;
    QPointer<QWidget> widget;  // the client area, the dialog or the control
    const QWidget* registeredWidget = nullptr;  // its key in the registry, kept after the widget goes
    QPointer<QWidget> frame;   // the widget carrying the caption (the widget itself but for class windows)
    WindowProc wndProc = nullptr;
    DialogProc dlgProc = nullptr;
    UINT classStyle = 0;
    ControlClass control = ControlClass::None;
    DWORD style = 0;
    int id = 0;
    HWND parent = nullptr;
    HMENU menu = nullptr;
    std::vector<HWND> children;  // creation order: radio groups follow it
    std::map<UINT, QPointer<QTimer>> timers;
    const QRegion* paintRegion = nullptr;  // set while WM_PAINT comes from a paint event
    QRegion invalid;  // invalidated by the program and not yet painted: what UpdateWindow paints
    bool destroyed = false;
    // dialogs
    bool ended = false;
    bool running = false;
    INT_PTR result = 0;
    std::string resourceName;
    DialogUnits units;  // what the template's positions were measured in
};

struct ModulePicture;  // a module bitmap's picture files, decoded when first drawn (Resources.cpp)

struct GdiObject {
    enum class Kind { Brush, Pen, Font, Bitmap };
    Kind kind = Kind::Brush;
    bool shared = false;  // stock objects and module bitmaps: never deleted by DeleteObject
    bool hollow = false;  // null brush or pen
    QColor color;
    int penWidth = 1;
    QFont font;
    int cellHeight = 0;  // fonts asked for by their cell: its height in pixels (0: the font's own)
    // The font's measures, taken at the first text call that needs them: a
    // font object's font and cell never change once it is made.
    std::optional<FontMeasures> measures;
    QImage image;    // bitmaps
    QImage image2x;  // its twice-size picture, drawn on screens of pixel ratio 2
    // Module bitmaps: image and image2x stay null until BitmapPixels decodes them.
    std::shared_ptr<ModulePicture> picture;
};

struct DeviceContext {
    enum class Kind { Paint, Info, Memory };
    Kind kind = Kind::Info;
    HWND hwnd = nullptr;
    std::unique_ptr<QPainter> painter;  // paint contexts inside a paint event
    qreal pixelRatio = 1.0;
    HGDIOBJ brush = nullptr;
    HGDIOBJ pen = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;  // memory contexts
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    QPoint position;
    int mapMode = MM_TEXT;
};

struct MenuObject {
    QPointer<QWidget> bar;  // the QMenuBar
    std::map<UINT, QPointer<QAction>> items;
    HWND owner = nullptr;
};

struct ModuleObject;

struct ResourceInfo {
    ModuleObject* module;
    std::string key;
    std::string displayName;
};

struct ModuleObject {
    std::string path;  // full file name; empty for the program's own resources
    int references = 1;
    bool program = false;
    // Entries by kind and upper-case name: "B:SQUARE", "B2:SQUARE", "D:2005", "M:VESTREL".
    std::map<std::string, QByteArray> entries;
    // A module file's pictures stay in it until drawn: where each lies, by the
    // same keys, and the file, kept open while the module is loaded.
    std::map<std::string, ZipEntry> archived;
    std::shared_ptr<ZipArchive> archive;
    std::map<int, std::string> strings;
    // The same strings in other languages (strings.de.txt), by language.
    std::map<std::string, std::map<int, std::string>> languageStrings;
    std::map<std::string, GdiObject*> bitmaps;                   // loaded once, owned here
    std::map<std::string, std::unique_ptr<ResourceInfo>> found;  // FindResource's answers
};

struct ResourceData {
    QByteArray bytes;  // with a NUL after the data
    std::string displayName;
    int locks = 0;
};

// A bitmap's size (at scale 1) and its pixels for drawing at scale 1 or 2
// (Resources.cpp). A module bitmap is decoded at the first use of each scale
// and kept; at scale 2 a bitmap without a twice-size picture gives its plain
// pixels, which the painter scales.
QSize BitmapSize(const GdiObject* bitmap);
const QImage& BitmapPixels(GdiObject* bitmap, int scale);

// --- registries (Registry.cpp) ---
void RegisterWindowObject(WindowObject* w);
void UnregisterWindowObject(WindowObject* w);
// The object of a live window, or null for a stale or foreign handle.
WindowObject* LiveWindow(HWND hwnd);
HWND WindowOfWidget(const QWidget* widget);

void RegisterGdiObject(GdiObject* o);
void UnregisterGdiObject(GdiObject* o);
GdiObject* LiveGdi(HGDIOBJ object);
GdiObject* LiveGdi(HGDIOBJ object, GdiObject::Kind kind);

void RegisterModule(ModuleObject* m);
void UnregisterModule(ModuleObject* m);
ModuleObject* LiveModule(HINSTANCE module);
ModuleObject* FindLoadedModule(const std::string& path);

void RegisterResourceData(ResourceData* d);
void UnregisterResourceData(ResourceData* d);
ResourceData* LiveResourceData(HGLOBAL data);
// The display name of the resource whose locked bytes start at `bytes`.
std::string ResourceNameOfBytes(const void* bytes);

bool LiveDc(HDC hdc);
void RegisterDc(DeviceContext* dc);
void UnregisterDc(DeviceContext* dc);

bool LiveMenu(HMENU menu);
void RegisterMenu(MenuObject* m);
void UnregisterMenu(MenuObject* m);

// --- shared helpers ---
QColor ToQColor(COLORREF c);
COLORREF ToColorRef(const QColor& c);
QString FromUtf8(LPCSTR text);
QString FromUtf8(LPCSTR text, int length);
// Copies UTF-8 text into a buffer of `size` bytes, cut at a character
// boundary; returns the bytes copied (without the NUL).
int CopyText(const QByteArray& text, LPSTR buffer, int size);
int CopyText(const QString& text, LPSTR buffer, int size);
std::string UpperAscii(std::string s);
// "2005" for a number, the upper-case name for a string.
std::string ResourceKeyName(ResName name);

// The font of dialogs, controls and new device contexts.
const QFont& SystemFont();
HGDIOBJ SystemFontObject();

struct CursorObject {
    int id;
};

// Window text of any kind of window.
QString WindowTextOf(WindowObject* w);
void SetWindowTextOf(WindowObject* w, const QString& text);

// Controls (Controls.cpp)
HWND CreateControl(WindowObject* parent, const std::string& className, const QString& text, DWORD style,
                   int x, int y, int width, int height, int id);
bool IsControlClass(const std::string& className);
QString ControlTextOf(WindowObject* w);
void SetControlTextOf(WindowObject* w, const QString& text);
LRESULT ControlMessage(WindowObject* w, UINT msg, WPARAM wParam, LPARAM lParam);
// Asks the control's parent for its colours (WM_CTLCOLOR) and applies them.
void ApplyControlColors(QWidget* control, UINT type);

// Owner-drawn statics become named graphics for screen readers, radio
// buttons radio buttons (Accessibility.cpp).
void InstallControlAccessibility();

// Messaging (Messaging.cpp)
void NotifyParent(WindowObject* control, WORD code);
LRESULT CallWindow(WindowObject* w, UINT msg, WPARAM wParam, LPARAM lParam);

// Windows (Windows.cpp): what a class window's widgets report.
void DeliverPaint(QWidget* widget, const QRegion& region);
void DeliverMouse(QWidget* widget, UINT msg, QPoint pos, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers mods);
bool DeliverKey(QWidget* widget, UINT msg, int qtKey, bool autoRepeat);
// The virtual-key code of a Qt key, 0 for keys the game has no code for.
int VirtualKeyOf(int qtKey);
void FreeWindowObjectLater(WindowObject* w);

// Dialog observer (DialogObserver.cpp)
void NotifyOpened(HWND hwnd);
void PushModal(HWND hwnd);
void PopModal(HWND hwnd);
