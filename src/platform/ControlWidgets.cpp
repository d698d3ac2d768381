// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting and clicking of the control widgets.
#include "internal/ControlWidgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <vector>

#include "internal/DefaultButton.h"
#include "internal/DialogControls.h"
#include "internal/DialogNavigation.h"
#include "internal/Objects.h"

namespace {

bool IsArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// An Alt letter of a label or a group box that is its own (not an ambiguous one).
bool IsOwnAltLetter(QEvent* e) {
    // An ambiguous shortcut, with the same letter used by several controls, is not counted, so it
    // keeps Qt's default handling.
    return e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous();
}

}  // namespace

// The style's default-button look is stripped, and a default button instead gets a 2-pixel rounded
// border drawn over the standard button. The pen is centred on its path, so insetting the
// rectangle by half the width (1 pixel) keeps the whole stroke inside the widget. A disabled
// button uses the palette's disabled text colour.
void PushControl::paintEvent(QPaintEvent*) {
    ApplyControlColors(this, CTLCOLOR_BTN);
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws a default button as it draws the focus: the default
    // button gets a dark border of its own instead.
    option.features &= ~QStyleOptionButton::DefaultButton;
    p.drawControl(QStyle::CE_PushButton, option);
    if (!isDefault()) return;
    p.setRenderHint(QPainter::Antialiasing);
    const qreal width = 2;
    const QColor dark =
        isEnabled() ? QColor(24, 24, 24) : palette().color(QPalette::Disabled, QPalette::ButtonText);
    p.setPen(QPen(dark, width));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 3, 3);
}

// The dialog's default button is recomputed each time focus enters a push button.
void PushControl::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    RefreshDefaultButton(DialogOfControl(WindowOfWidget(this)));
}

// It is recomputed again when focus leaves, so the border follows focus in both directions.
void PushControl::focusOutEvent(QFocusEvent* e) {
    QPushButton::focusOutEvent(e);
    RefreshDefaultButton(DialogOfControl(WindowOfWidget(this)));
}

// In a class window, arrow keys are ignored so Qt passes them on to the parent widget. Elsewhere
// the button handles them as usual.
void PushControl::keyPressEvent(QKeyEvent* e) {
    const bool arrow = IsArrowKey(e->key());
    HWND self = WindowOfWidget(this);
    WindowObject* parent = self ? LiveWindow(self->parent) : nullptr;
    if (arrow && parent && parent->kind == WindowKind::ClassWindow) {
        e->ignore();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// A non-automatic radio button keeps its state when clicked. An automatic one unchecks the
// automatic radio buttons of its group and then checks itself, so a click on an already-checked
// button leaves it checked. Dead handles, itself and controls of other classes are skipped.
void RadioControl::nextCheckState() {
    if (!automatic_) return;
    // The automatic buttons of its group lose their marks.
    for (HWND other : GroupOfControl(WindowOfWidget(this))) {
        if (!LiveWindow(other) || other->widget == this || ButtonType(other) != BS_AUTORADIOBUTTON ||
            other->control != ControlClass::Button)
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(other->widget.data())) radio->setChecked(false);
    }
    setChecked(true);
}

void RadioControl::paintEvent(QPaintEvent* e) {
    ApplyControlColors(this, CTLCOLOR_BTN);
    QRadioButton::paintEvent(e);
}

// In a dialog, Down and Right move forward through the radio group and Up and Left move back, and
// the key goes no further. Outside a dialog, arrows get the default handling.
void RadioControl::keyPressEvent(QKeyEvent* e) {
    HWND self = WindowOfWidget(this);
    if (IsArrowKey(e->key()) && DialogOfControl(self)) {
        MoveInRadioGroup(self, e->key() == Qt::Key_Down || e->key() == Qt::Key_Right);
        return;
    }
    QRadioButton::keyPressEvent(e);
}

// A non-automatic check box does not change state when clicked.
void CheckControl::nextCheckState() {
    if (automatic_) QCheckBox::nextCheckState();
}

void CheckControl::paintEvent(QPaintEvent* e) {
    ApplyControlColors(this, CTLCOLOR_BTN);
    QCheckBox::paintEvent(e);
}

void GroupControl::paintEvent(QPaintEvent* e) {
    ApplyControlColors(this, CTLCOLOR_BTN);
    QGroupBox::paintEvent(e);
}

// Its own Alt letter moves focus to the control after the group box, and the event is consumed.
bool GroupControl::event(QEvent* e) {
    if (!IsOwnAltLetter(e)) return QGroupBox::event(e);
    FocusAfterLabel(WindowOfWidget(this));
    return true;
}

// A label's own Alt letter likewise sends focus to the control after it.
bool StaticControl::event(QEvent* e) {
    if (!IsOwnAltLetter(e)) return QLabel::event(e);
    FocusAfterLabel(WindowOfWidget(this));
    return true;
}

// An owner-drawn static paints nothing. The *RECT types fill the whole widget, and the *FRAME
// types draw a 1-pixel outline in the same colour. Any other type paints as a label in static
// colours.
void StaticControl::paintEvent(QPaintEvent* e) {
    QColor color;
    bool fill = false;
    switch (type_) {
        case SS_OWNERDRAW:
            return;
        case SS_BLACKRECT:
            fill = true;
            [[fallthrough]];
        case SS_BLACKFRAME:
            color = Qt::black;
            break;
        case SS_GRAYRECT:
            fill = true;
            [[fallthrough]];
        case SS_GRAYFRAME:
            color = QColor(128, 128, 128);
            break;
        case SS_WHITERECT:
            fill = true;
            [[fallthrough]];
        case SS_WHITEFRAME:
            color = Qt::white;
            break;
        default:
            ApplyControlColors(this, CTLCOLOR_STATIC);
            QLabel::paintEvent(e);
            return;
    }
    QPainter p(this);
    if (fill) {
        p.fillRect(rect(), color);
    } else {
        p.setPen(color);
        p.setBrush(Qt::NoBrush);
        // The rectangle shrinks by one because a 1-pixel pen drawn at the full rectangle would
        // fall one pixel past the right and bottom edges.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

EditControl::EditControl(const QString& text) : QLineEdit(text) {
    // textEdited fires only for the user's edits, not for setText, so only typing re-fits the
    // limit.
    connect(this, &QLineEdit::textEdited, this, [this] { FitLimit(); });
}

void EditControl::SetTypingLimit(int limit) {
    typingLimit_ = limit;
    FitLimit();
}

// maxLength is raised to at least the text's length so setText does not cut the text to the typing
// limit. Example: a limit of 10 and a 15-character text give maxLength 15.
void EditControl::SetTextWhole(const QString& text) {
    setMaxLength(std::max<int>(typingLimit_, static_cast<int>(text.size())));
    setText(text);
}

void EditControl::paintEvent(QPaintEvent* e) {
    ApplyControlColors(this, CTLCOLOR_EDIT);
    QLineEdit::paintEvent(e);
}

namespace {

// Draws a list line with its TAB-separated fields at the list's tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(ListControl* list) : QStyledItemDelegate(list), list_(list) {}

    // A list without tab stops, or a line without a TAB, paints normally. Otherwise the item's
    // background and selection are drawn with the text removed, and each field is then drawn at
    // its own start in the selection-aware text colour. The painter's state is saved and restored
    // around this.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        if (!list_->useTabStops || !text.contains(QLatin1Char('\t'))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->save();
        painter->setPen(opt.palette.color((opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                               : QPalette::Text));
        painter->setFont(opt.font);
        const int left = opt.rect.left() + TEXT_LEFT;
        const QStringList parts = text.split(QLatin1Char('\t'));
        const std::vector<int> starts = FieldStarts(parts, opt.font);
        for (int i = 0; i < parts.size(); ++i)
            painter->drawText(
                QRect(left + starts[size_t(i)], opt.rect.top(), opt.rect.width(), opt.rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
        painter->restore();
    }

    // As wide as the line is drawn, its fields at their tab stops: a list
    // shows a horizontal scroll bar only for a line that does not fit.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Example: fields "ab" and "c" with starts 0 and 32, and "c" 7 pixels wide, give 2 + 32 +
        // 7 + 2 = 43.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!list_->useTabStops || !opt.text.contains(QLatin1Char('\t'))) return size;
        const QStringList parts = opt.text.split(QLatin1Char('\t'));
        const int lastStart = FieldStarts(parts, opt.font).back();
        size.setWidth(TEXT_LEFT + lastStart + QFontMetrics(opt.font).horizontalAdvance(parts.back()) +
                      TEXT_LEFT);
        return size;
    }

private:
    static constexpr int TEXT_LEFT = 2;  // the gap before a line's text

    // Where each field of a line begins, from the line's left edge.
    std::vector<int> FieldStarts(const QStringList& parts, const QFont& font) const {
        // The first field starts at 0, and each later one starts at the next tab stop past the
        // previous field's end. Example: with a 32-pixel interval, "abc" 20 pixels wide puts the
        // next field at 32.
        const QFontMetrics fm(font);
        std::vector<int> starts;
        int x = 0;
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) x = list_->NextTabStop(x);
            starts.push_back(x);
            x += fm.horizontalAdvance(parts[i]);
        }
        return starts;
    }

    ListControl* list_;
};

}  // namespace

// The delegate is parented to the list, which therefore owns it.
ListControl::ListControl(bool sorted, bool useTabStops) : sorted(sorted), useTabStops(useTabStops) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TabStopDelegate(this));
}

// With two or more stops, returns the first stop strictly past x, or x + 8 past the last stop.
// With one stop or none, stops fall at a regular interval, from tabStops[0] or defaultTabInterval,
// and the interval is kept at least 1. Example: interval 32 gives 64 for x = 40 and also for x =
// 32.
int ListControl::NextTabStop(int x) const {
    if (tabStops.size() >= 2) {
        for (int stop : tabStops)
            if (stop > x) return stop;
        return x + 8;
    }
    int interval = std::max(1, tabStops.empty() ? defaultTabInterval : tabStops[0]);
    return (x / interval + 1) * interval;
}

void ListControl::paintEvent(QPaintEvent* e) {
    ApplyControlColors(this, CTLCOLOR_LISTBOX);
    QListWidget::paintEvent(e);
}

void ComboControl::paintEvent(QPaintEvent* e) {
    // An editable combo takes edit colours and a drop-down-only combo takes list-box colours.
    ApplyControlColors(this, isEditable() ? CTLCOLOR_EDIT : CTLCOLOR_LISTBOX);
    QComboBox::paintEvent(e);
}
