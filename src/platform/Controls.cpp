// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Child controls: creation, their messages and their colours.
#include <QPainter>
#include <QAbstractButton>
#include <QVariant>

#include "Window.h"
#include "internal/ControlWidgets.h"
#include "internal/DialogControls.h"
#include "internal/DialogLabels.h"
#include "internal/Objects.h"

namespace {

// Name of the property where each control keeps the palette it was created with.
// ApplyControlColors always starts from this palette, so colours from an earlier WM_CTLCOLOR
// answer do not carry over once the parent stops answering with a brush.
const char* const BasePaletteProperty = "vestrelBasePalette";

// List and combo messages pass their line text in lp as a pointer to UTF-8 bytes.
QString ItemText(LPARAM lp) { return FromUtf8(reinterpret_cast<LPCSTR>(lp)); }

// Where a new line goes in a sorted list: after every line that sorts before
// or equal to it, letter case ignored.
template <typename TextAt>
int SortedInsertIndex(int count, const QString& text, TextAt textAt) {
    // A linear scan in which equal lines count as sorting before, so a duplicate goes after the
    // lines it matches. Example: for "apple", "Banana", "cherry", adding "banana" passes "apple"
    // (less) and "Banana" (equal) and stops at "cherry", giving index 2.
    int i = 0;
    while (i < count && QString::compare(textAt(i), text, Qt::CaseInsensitive) <= 0) ++i;
    return i;
}

// LB_FINDSTRING / CB_FINDSTRING: the first line after `start` (wrapping
// around; -1 searches from the top) that begins with the text, or equals it.
template <typename TextAt>
LRESULT FindLine(int count, WPARAM start, const QString& text, bool exact, TextAt textAt) {
    int from = static_cast<int>(static_cast<intptr_t>(start));
    if (from < -1 || from >= count) from = -1;
    // The start line itself is visited last. Example: with count 4 and start 2 the order is 3, 0,
    // 1, 2. With count 0 the loop never runs, so there is no modulo by zero and the result is
    // LB_ERR.
    for (int n = 1; n <= count; ++n) {
        int i = (from + n) % count;
        const QString line = textAt(i);
        bool hit = exact ? QString::compare(line, text, Qt::CaseInsensitive) == 0
                         : line.startsWith(text, Qt::CaseInsensitive);
        if (hit) return i;
    }
    return LB_ERR;
}

// Answers list box messages on a ListControl, with the line index taken from wp. Messages that
// read, delete or change one line return LB_ERR for an index out of range. Any message not handled
// here goes to DefWindowProc.
LRESULT ListMessage(WindowObject* w, ListControl* list, UINT msg, WPARAM wp, LPARAM lp) {
    auto textAt = [list](int i) { return list->item(i)->text(); };
    const int count = list->count();
    const int index = static_cast<int>(static_cast<intptr_t>(wp));
    switch (msg) {
        case LB_ADDSTRING: {
            QString text = ItemText(lp);
            // A sorted list ignores the order in which lines arrive and places each one by
            // SortedInsertIndex. The position actually used is returned.
            int at = list->sorted ? SortedInsertIndex(count, text, textAt) : count;
            list->insertItem(at, text);
            return at;
        }
        case LB_INSERTSTRING: {
            // LB_INSERTSTRING never sorts. An index of -1, or any index past the end, appends the
            // line.
            int at = (index < 0 || index > count) ? count : index;
            list->insertItem(at, ItemText(lp));
            return at;
        }
        case LB_DELETESTRING:
            if (index < 0 || index >= count) return LB_ERR;
            // takeItem gives the item back to the caller, so it is deleted here. The count that
            // remains is returned.
            delete list->takeItem(index);
            return list->count();
        case LB_RESETCONTENT:
            list->clear();
            return LB_OKAY;
        case LB_GETCOUNT:
            return count;
        case LB_SETCURSEL:
            // The silent counter is raised while the row changes, so the itemSelectionChanged
            // handler in CreateControl sends no LBN_SELCHANGE for a selection made by code.
            // Because it is a counter, nested calls such as LB_SELECTSTRING going through
            // LB_SETCURSEL stay silent too.
            ++list->silent;
            if (index < 0 || index >= count) {
                list->clearSelection();
                list->setCurrentRow(-1);
            } else {
                list->setCurrentRow(index);
            }
            --list->silent;
            // Clearing the selection with -1 succeeds but still returns LB_ERR.
            return (index < 0 || index >= count) ? LB_ERR : index;
        case LB_GETCURSEL: {
            int row = list->currentRow();
            // A current row is not enough on its own: the item in that row must also be selected.
            return (row >= 0 && list->item(row)->isSelected()) ? row : LB_ERR;
        }
        case LB_GETTEXT:
            // The caller provides LB_GETTEXTLEN + 1 bytes; never more than 1024 are written.
            if (index < 0 || index >= count) return LB_ERR;
            // The text is copied to the caller's buffer, capped at 1024 bytes.
            return CopyText(textAt(index), reinterpret_cast<LPSTR>(lp), 1024);
        case LB_GETTEXTLEN:
            if (index < 0 || index >= count) return LB_ERR;
            // The length is counted in UTF-8 bytes, not characters, to match what LB_GETTEXT
            // writes. Example: "é" is 2.
            return textAt(index).toUtf8().size();
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
            return FindLine(count, wp, ItemText(lp), msg == LB_FINDSTRINGEXACT, textAt);
        case LB_SELECTSTRING: {
            LRESULT found = FindLine(count, wp, ItemText(lp), false, textAt);
            // The match is by prefix, not exact. The selection goes through LB_SETCURSEL so that
            // it stays silent as well.
            if (found != LB_ERR) ListMessage(w, list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
            return found;
        }
        case LB_SETTABSTOPS: {
            // Stops are dialog units across, of the dialog the list is in.
            const WindowObject* parent = LiveWindow(w->parent);
            // When the parent is not live, the stops are converted with default DialogUnits.
            const DialogUnits units = parent ? parent->units : DialogUnits{};
            list->tabStops.clear();
            const int* stops = reinterpret_cast<const int*>(lp);
            // At most 64 stops are read. A null lp or a wp of 0 leaves the list with no stops.
            for (WPARAM i = 0; stops && i < wp && i < 64; ++i)
                list->tabStops.push_back(units.Across(stops[i]));
            // The viewport is repainted so the lines are laid out again with the new stops.
            list->viewport()->update();
            return TRUE;
        }
        case LB_GETITEMDATA:
            if (index < 0 || index >= count) return LB_ERR;
            // Item data is kept in Qt::UserRole as a qlonglong. An item whose data was never set
            // gives 0.
            return list->item(index)->data(Qt::UserRole).toLongLong();
        case LB_SETITEMDATA:
            if (index < 0 || index >= count) return LB_ERR;
            list->item(index)->setData(Qt::UserRole, static_cast<qlonglong>(lp));
            return TRUE;
        default:
            return DefWindowProc(w, msg, wp, lp);
    }
}

// Answers combo box messages the same way ListMessage answers list messages, with CB_ERR for an
// index out of range and DefWindowProc for anything else.
LRESULT ComboMessage(WindowObject* w, ComboControl* combo, UINT msg, WPARAM wp, LPARAM lp) {
    auto textAt = [combo](int i) { return combo->itemText(i); };
    const int count = combo->count();
    const int index = static_cast<int>(static_cast<intptr_t>(wp));
    // Adding lines never changes the edit text or the selection.
    auto keepingEditText = [combo](auto change) {
        const QString edit = combo->currentText();
        const int current = combo->currentIndex();
        const QSignalBlocker block(combo);
        change();
        if (current < 0) combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(edit);
    };
    switch (msg) {
        case CB_ADDSTRING: {
            QString text = ItemText(lp);
            int at = combo->sorted ? SortedInsertIndex(count, text, textAt) : count;
            keepingEditText([&] { combo->insertItem(at, text); });
            return at;
        }
        case CB_INSERTSTRING: {
            int at = (index < 0 || index > count) ? count : index;
            keepingEditText([&] { combo->insertItem(at, ItemText(lp)); });
            return at;
        }
        case CB_DELETESTRING:
            if (index < 0 || index >= count) return CB_ERR;
            keepingEditText([&] { combo->removeItem(index); });
            // Returns the number of lines left after the removal.
            return combo->count();
        case CB_RESETCONTENT:
            keepingEditText([&] { combo->clear(); });
            return CB_OKAY;
        case CB_GETCOUNT:
            return count;
        case CB_SETCURSEL: {
            const QSignalBlocker block(combo);
            // An index out of range clears the selection and returns CB_ERR. The signal blocker
            // keeps index-change signals from firing.
            combo->setCurrentIndex(index >= 0 && index < count ? index : -1);
            return (index >= 0 && index < count) ? index : CB_ERR;
        }
        case CB_GETCURSEL:
            return combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
        case CB_GETLBTEXT:
            if (index < 0 || index >= count) return CB_ERR;
            return CopyText(textAt(index), reinterpret_cast<LPSTR>(lp), 1024);
        case CB_GETLBTEXTLEN:
            if (index < 0 || index >= count) return CB_ERR;
            return textAt(index).toUtf8().size();
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
            return FindLine(count, wp, ItemText(lp), msg == CB_FINDSTRINGEXACT, textAt);
        case CB_SELECTSTRING: {
            LRESULT found = FindLine(count, wp, ItemText(lp), false, textAt);
            // This reuses CB_SETCURSEL, so a string that is found is selected without any
            // notification.
            if (found != CB_ERR) ComboMessage(w, combo, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
            return found;
        }
        case CB_LIMITTEXT:
            // A wp of 0 means the largest limit, 32767. A combo that is not editable has no
            // lineEdit and ignores the limit.
            if (combo->lineEdit()) combo->lineEdit()->setMaxLength(wp ? static_cast<int>(wp) : 32767);
            return TRUE;
        default:
            return DefWindowProc(w, msg, wp, lp);
    }
}

}  // namespace

// The name is compared exactly, so callers must pass it already upper-cased.
bool IsControlClass(const std::string& upperName) {
    return upperName == "BUTTON" || upperName == "STATIC" || upperName == "EDIT" || upperName == "LISTBOX" ||
           upperName == "COMBOBOX";
}

// Builds a WindowObject and the Qt widget for the class, configures the widget fully, then parents
// it, records it among the parent's children and registers it. Returns nullptr when the parent has
// no widget or the class is unknown.
HWND CreateControl(WindowObject* parent, const std::string& className, const QString& text, DWORD style,
                   int x, int y, int width, int height, int id) {
    if (!parent->widget) return nullptr;
    auto* w = new WindowObject;
    w->kind = WindowKind::Control;
    w->style = style;
    w->id = id;
    w->parent = parent;
    const std::string cls = UpperAscii(className);
    QWidget* widget = nullptr;

    if (cls == "BUTTON") {
        w->control = ControlClass::Button;
        // The type bits choose the button kind. Any type not listed here, BS_PUSHBUTTON included,
        // becomes a push button.
        const DWORD type = style & BS_TYPEMASK;
        QAbstractButton* button = nullptr;
        if (type == BS_GROUPBOX) {
            widget = new GroupControl(text);
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            InstallControlAccessibility();
            // The flag tells the control whether it toggles itself when clicked.
            button = new RadioControl(type == BS_AUTORADIOBUTTON);
        } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                   type == BS_AUTO3STATE) {
            button = new CheckControl(type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE);
        } else {
            auto* push = new PushControl;
            // Auto-default is turned off so focus alone does not make a button the default; only
            // BS_DEFPUSHBUTTON starts as default.
            push->setAutoDefault(false);
            push->setDefault(type == BS_DEFPUSHBUTTON);
            button = push;
        }
        if (button) {
            button->setText(text);
            // w is captured as a raw pointer, so the handler checks that it is still live before
            // notifying the parent.
            QObject::connect(button, &QAbstractButton::clicked, [w] {
                if (LiveWindow(w)) NotifyParent(w, BN_CLICKED);
            });
            // A group box has no button, so it never sends BN_CLICKED.
            widget = button;
        }
    } else if (cls == "STATIC") {
        w->control = ControlClass::Static;
        const DWORD type = style & SS_TYPEMASK;
        if (type == SS_OWNERDRAW) InstallControlAccessibility();
        auto* label = new StaticControl(type);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        // Only the text styles wrap. Other static types keep their text on one line.
        label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        Qt::Alignment align = Qt::AlignTop | Qt::AlignLeft;
        if (type == SS_CENTER) align = Qt::AlignTop | Qt::AlignHCenter;
        if (type == SS_RIGHT) align = Qt::AlignTop | Qt::AlignRight;
        label->setAlignment(align);
        widget = label;
    } else if (cls == "EDIT") {
        w->control = ControlClass::Edit;
        auto* edit = new EditControl(text);
        edit->setFrame((style & WS_BORDER) != 0);
        edit->setReadOnly((style & ES_READONLY) != 0);
        // textChanged, unlike textEdited, also fires for text set by code, so EN_CHANGE follows
        // those changes too.
        QObject::connect(edit, &QLineEdit::textChanged, [w] {
            if (LiveWindow(w)) NotifyParent(w, EN_CHANGE);
        });
        widget = edit;
    } else if (cls == "LISTBOX") {
        w->control = ControlClass::ListBox;
        auto* list = new ListControl((style & LBS_SORT) != 0, (style & LBS_USETABSTOPS) != 0);
        // The default tab interval is 32 dialog units across, converted with the parent's units.
        list->defaultTabInterval = parent->units.Across(32);
        if (!(style & WS_VSCROLL)) list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Without LBS_NOTIFY no notifications are connected at all.
        if (style & LBS_NOTIFY) {
            QObject::connect(list, &QListWidget::itemSelectionChanged, [w, list] {
                if (LiveWindow(w) && !list->silent) NotifyParent(w, LBN_SELCHANGE);
            });
            QObject::connect(list, &QListWidget::itemDoubleClicked, [w] {
                if (LiveWindow(w)) NotifyParent(w, LBN_DBLCLK);
            });
        }
        widget = list;
    } else if (cls == "COMBOBOX") {
        w->control = ControlClass::ComboBox;
        auto* combo = new ComboControl((style & CBS_SORT) != 0);
        // The low two style bits pick the combo type. Only CBS_DROPDOWN and CBS_SIMPLE get an
        // editable field.
        const DWORD type = style & 0x3;
        combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
        // NoInsert keeps Enter in the field from adding the typed text as a new line.
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->isEditable()) {
            // A classic combo box never completes inline: the field holds
            // exactly what was typed, and the list is chosen from on its own.
            combo->setCompleter(nullptr);
            combo->setEditText(text);
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, [w] {
                if (LiveWindow(w)) NotifyParent(w, CBN_EDITCHANGE);
            });
        }
        // activated fires only on a choice made by the user, so CB_SETCURSEL and CB_SELECTSTRING
        // never send CBN_SELCHANGE.
        QObject::connect(combo, qOverload<int>(&QComboBox::activated), [w] {
            if (LiveWindow(w)) NotifyParent(w, CBN_SELCHANGE);
        });
        // A combo box's template height includes its drop-down list.
        height = std::min(height, 24);
        widget = combo;
    } else {
        // An unknown class: w was never registered, so it is deleted here and nothing is returned.
        delete w;
        return nullptr;
    }

    // Statics and group boxes let clicks through to their parent, which may
    // be drawing under them.
    if (w->control == ControlClass::Static ||
        (w->control == ControlClass::Button && (style & BS_TYPEMASK) == BS_GROUPBOX))
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setParent(parent->widget);
    widget->setFont(SystemFont());
    widget->setGeometry(x, y, width, height);
    // Statics (texts, frames, pictures) and group boxes never take the focus
    // unless a static is a tab stop (a picture that takes keys); a label that
    // could would also lay its text out as a document at every change.
    const bool tabStop = (style & WS_TABSTOP) != 0;
    // A tab stop always takes focus by Tab and by click. Statics and group boxes without
    // WS_TABSTOP never take focus. Other controls take it by click only.
    const bool neverFocused = w->control == ControlClass::Static || IsGroupBox(w);
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : neverFocused ? Qt::NoFocus : Qt::ClickFocus);
    // The palette is recorded before any WM_CTLCOLOR colours are applied, so it can serve as the
    // base for every later call.
    widget->setProperty(BasePaletteProperty, QVariant::fromValue(widget->palette()));
    widget->setEnabled(!(style & WS_DISABLED));
    widget->setVisible((style & WS_VISIBLE) != 0);
    w->widget = widget;
    w->frame = widget;
    // Children are kept in creation order. The label code depends on this order, reading the child
    // before a control as its label.
    parent->children.push_back(w);
    RegisterWindowObject(w);
    return w;
}

// Dispatches a message by widget type. Lists and combos are handled wholly in their own functions.
// Buttons and edits answer a few messages and pass the rest to DefWindowProc. A window without a
// widget returns 0.
LRESULT ControlMessage(WindowObject* w, UINT msg, WPARAM wp, LPARAM lp) {
    QWidget* widget = w->widget;
    if (!widget) return 0;
    if (auto* list = dynamic_cast<ListControl*>(widget)) return ListMessage(w, list, msg, wp, lp);
    if (auto* combo = dynamic_cast<ComboControl*>(widget)) return ComboMessage(w, combo, msg, wp, lp);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        switch (msg) {
            case BM_GETCHECK:
                // A button that is not checkable, such as a push button, always reports
                // BST_UNCHECKED.
                return button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
            case BM_SETCHECK:
                // Any wp other than BST_UNCHECKED checks the button.
                if (button->isCheckable()) button->setChecked(wp != BST_UNCHECKED);
                return 0;
            case BM_GETSTATE:
                return (button->isCheckable() && button->isChecked() ? BST_CHECKED : 0) |
                       (button->isDown() ? 4 : 0);
            case BM_CLICK:
                // A disabled or hidden button ignores BM_CLICK. click() emits clicked, so the
                // parent receives BN_CLICKED.
                if (button->isEnabled() && button->isVisible()) button->click();
                return 0;
            default:
                break;
        }
    }
    if (auto* edit = dynamic_cast<EditControl*>(widget)) {
        if (msg == EM_LIMITTEXT) {
            // A wp of 0, or any value above 32767, sets the limit to 32767.
            edit->SetTypingLimit(wp ? static_cast<int>(std::min<WPARAM>(wp, 32767)) : 32767);
            return 0;
        }
        if (msg == EM_SETSEL) {
            // wp is the start and lp the end, but setSelection takes a length. Example: wp 2 and
            // lp 5 select 3 characters starting at 2.
            edit->setSelection(static_cast<int>(wp), static_cast<int>(lp - static_cast<LPARAM>(wp)));
            return 0;
        }
    }
    return DefWindowProc(w, msg, wp, lp);
}

QString ControlTextOf(WindowObject* w) {
    QWidget* widget = w->widget;
    // The order of the casts picks the getter: buttons first, then group titles, labels, edits,
    // and for combos the current text.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return QString();
}

void SetControlTextOf(WindowObject* w, const QString& text) {
    QWidget* widget = w->widget;
    // isLabel is worked out before the text changes.
    const bool isLabel = IsTextStatic(w) || IsGroupBox(w);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = dynamic_cast<EditControl*>(widget))
        edit->SetTextWhole(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        combo->setEditText(text);
    // A new text on a text static or group box can change the names the dialog's controls take
    // from their labels, so those names are worked out again.
    if (WindowObject* dialog = isLabel ? DialogOfControl(w) : nullptr) RenameByLabels(dialog);
}

// Asks the parent for colours through WM_CTLCOLOR, passing a temporary device context so the
// parent can set a text colour. If the answer is a live brush, the palette is built from the base
// palette plus the parent's colours; otherwise the base palette is restored.
void ApplyControlColors(QWidget* control, UINT type) {
    HWND h = WindowOfWidget(control);
    if (!h) return;
    QPalette palette = control->property(BasePaletteProperty).value<QPalette>();
    bool fill = false;
    if (LiveWindow(h->parent)) {
        DeviceContext dc;
        dc.hwnd = h;
        // The context is registered only while the message is sent, so the handle stays valid
        // inside the parent's handler.
        RegisterDc(&dc);
        CTLCOLORINFO info{h, type};
        LRESULT answer = SendMessage(h->parent, WM_CTLCOLOR, reinterpret_cast<WPARAM>(&dc),
                                     reinterpret_cast<LPARAM>(&info));
        UnregisterDc(&dc);
        if (GdiObject* brush = LiveGdi(reinterpret_cast<HGDIOBJ>(answer), GdiObject::Kind::Brush)) {
            const QColor text = ToQColor(dc.textColor);
            // The text colour is set for the Active and Inactive groups only; the Disabled group
            // keeps its base colours.
            for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(QPalette::Active, role, text),
                    palette.setColor(QPalette::Inactive, role, text);
            // A push button keeps its face; the others are painted on the brush.
            if (!brush->hollow && !qobject_cast<QPushButton*>(control)) {
                palette.setColor(QPalette::Window, brush->color);
                palette.setColor(QPalette::Base, brush->color);
                palette.setColor(control->backgroundRole(), brush->color);
                fill = true;
            }
        }
    }
    // Each is set only when it differs, since this runs inside paint and an unconditional set
    // could schedule paint after paint.
    if (!(palette == control->palette())) control->setPalette(palette);
    if (control->autoFillBackground() != fill) control->setAutoFillBackground(fill);
    // Called from the control's paint: the automatic fill of this paint is
    // already past, so the brush is laid down here (later paints fill by themselves).
    if (fill) QPainter(control).fillRect(control->rect(), palette.color(control->backgroundRole()));
}
