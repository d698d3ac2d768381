// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>

#include "Styles.h"
#include "internal/ControlWidgets.h"
#include "internal/Objects.h"

namespace {

// The text as drawn: "&&" is one '&', a single '&' marks the Alt letter.
QString Shown(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '&' takes the character after it as shown: "Save && &Quit" gives "Save & Quit". A '&'
        // at the very end has nothing after it and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

ShownText Across(int id, const char* kind, const QString& text, int needed, int available) {
    // A text exactly as wide as its room counts as fitting.
    return {id, kind, text.toStdString(), needed <= available, needed, available};
}

// A text the program draws itself (an owner-drawn static) is its own to fit.
void Label(int id, const QLabel* label, std::vector<ShownText>* out) {
    const QString text = Shown(label->text());
    // Blank labels and rich text are not measured.
    if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText) return;
    const QRect room = label->contentsRect();
    const QFontMetrics fm(label->font());
    // Unwrapped text: its widest line is compared with the content width.
    if (!label->wordWrap()) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
        out->push_back(Across(id, "text", text, widest, room.width()));
        return;
    }
    // Wrapped: each word must fit across, the lines down.
    int longestWord = 0;
    // Words end at whitespace; at = end + 1 steps over one space, and the empty word a second
    // space leaves is skipped by end > at.
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        if (end > at) longestWord = std::max(longestWord, fm.horizontalAdvance(text.mid(at, end - at)));
        at = end + 1;
    }
    // A word wider than the label cannot be helped by more lines, so it is reported across.
    if (longestWord > room.width()) {
        out->push_back(Across(id, "text", text, longestWord, room.width()));
        return;
    }
    // Height found by wrapping at the label's width inside a very tall rectangle, with the label's
    // own alignment.
    const QRect needed =
        fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | int(label->alignment()), text);
    // Reported down: needed and available here are heights, not widths.
    out->push_back({id, "text", text.toStdString(), needed.height() <= room.height(), needed.height(), room.height()});
}

void Button(int id, const QAbstractButton* button, std::vector<ShownText>* out) {
    const QString text = Shown(button->text());
    if (text.trimmed().isEmpty()) return;
    const QFontMetrics fm(button->font());
    const QStyle* style = button->style();
    int room = button->width(), needed = fm.horizontalAdvance(text);
    const char* kind = "button";
    // A check box or radio button needs its indicator and the spacing beside it as well as the
    // text; a push button has its margin taken off both sides of its room instead.
    if (qobject_cast<const QCheckBox*>(button)) {
        kind = "check box";
        needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    } else if (qobject_cast<const QRadioButton*>(button)) {
        kind = "radio button";
        needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    } else {
        room -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    }
    out->push_back(Across(id, kind, text, needed, room));
}

void Group(int id, const QGroupBox* group, std::vector<ShownText>* out) {
    const QString text = Shown(group->title());
    if (text.trimmed().isEmpty()) return;
    // The title is measured against the box's width less these 16 pixels.
    constexpr int Ends = 16;  // the frame's corners on either side of the title
    out->push_back(Across(id, "group", text, QFontMetrics(group->font()).horizontalAdvance(text), group->width() - Ends));
}

void Lines(int id, const QListWidget* list, std::vector<ShownText>* out) {
    const QFontMetrics fm(list->font());
    // The widget's own width: a hidden list's viewport follows only when shown.
    const int room = list->width() - 2 * list->frameWidth() - 4;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        // Lines containing a tab are not measured.
        if (!text.trimmed().isEmpty() && !text.contains(QLatin1Char('\t')))
            out->push_back(Across(id, "list line", text, fm.horizontalAdvance(text), room));
    }
}

void Lines(int id, const QComboBox* combo, std::vector<ShownText>* out) {
    if (combo->isEditable()) return;  // the player's own text
    const QFontMetrics fm(combo->font());
    // Room is the width less a scroll bar's width and 8 more pixels.
    const int room = combo->width() - combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo) - 8;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (!text.trimmed().isEmpty()) out->push_back(Across(id, "list line", text, fm.horizontalAdvance(text), room));
    }
}

// The texts of one control.
std::vector<ShownText> TextsOf(WindowObject* c) {
    std::vector<ShownText> out;
    QWidget* w = c->widget;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Owner-drawn statics are skipped; a QLabel that is not a StaticControl is measured as
        // usual.
        if (auto* own = dynamic_cast<StaticControl*>(label); !own || own->Type() != SS_OWNERDRAW)
            Label(c->id, label, &out);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        Group(c->id, group, &out);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        Button(c->id, button, &out);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        Lines(c->id, list, &out);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        Lines(c->id, combo, &out);
    }
    return out;
}

// Moves and grows the dialog's controls for one control that needs `more`
// pixels across (or down): those beyond its far edge move, those reaching
// over that edge grow.
void MakeRoom(WindowObject* d, QWidget* grown, int more, bool across) {
    // The largest right (or bottom) edge among live children; QRect's right() is left + width - 1.
    auto farthest = [&] {
        int far = 0;
        for (HWND child : d->children)
            if (WindowObject* o = LiveWindow(child); o && o->widget)
                far = std::max(far, across ? o->widget->geometry().right() : o->widget->geometry().bottom());
        return far;
    };
    QSize size = d->widget->size();
    // The margin the template left beyond its farthest control stays.
    const int margin = std::max(0, (across ? size.width() : size.height()) - 1 - farthest());
    const QRect before = grown->geometry();
    const int edge = across ? before.right() : before.bottom();
    for (HWND child : d->children) {
        WindowObject* o = LiveWindow(child);
        if (!o || !o->widget) continue;
        QRect r = o->widget->geometry();
        const int start = across ? r.left() : r.top(), end = across ? r.right() : r.bottom();
        // The grown control and any control spanning its far edge widen; those starting past the
        // edge move; those ending before it stay. With edge 99 and more 10, a control at 120..150
        // moves to 130..160 and a group box at 10..180 grows to 10..190.
        if (o->widget == grown || (start <= edge && end >= edge)) {
            if (across) r.setWidth(r.width() + more); else r.setHeight(r.height() + more);
        } else if (start > edge) {
            r.translate(across ? more : 0, across ? 0 : more);
        } else {
            continue;
        }
        o->widget->setGeometry(r);
    }
    // The dialog only grows: with a farthest edge of 189 and margin 20, wanted is 210, more than
    // 200, so the width becomes 210; a smaller wanted leaves the size alone.
    const int wanted = farthest() + 1 + margin;
    if (across ? wanted > size.width() : wanted > size.height()) {
        if (across) size.setWidth(wanted); else size.setHeight(wanted);
        d->widget->setFixedSize(size);
    }
}

}  // namespace

void GrowDialogToFitTexts(HWND dialog) {
    WindowObject* d = LiveWindow(dialog);
    if (!d || !d->widget) return;
    for (HWND child : d->children) {
        WindowObject* c = LiveWindow(child);
        // Hidden controls are neither measured nor grown.
        if (!c || !c->widget || !c->widget->isVisibleTo(d->widget)) continue;
        // Each cut text of the control, worst first: a wrapped text grows
        // down, any other across.
        for (int pass = 0; pass < 2; ++pass) {
            int across = 0, down = 0;
            for (const ShownText& t : TextsOf(c)) {
                if (t.fits) continue;
                // A text counts as wrapped when it came from a word-wrapped label and its
                // available room equals the label's content height, which is how Label reports a
                // height shortfall.
                const bool wrapped = t.kind == "text" && qobject_cast<QLabel*>(c->widget)->wordWrap() &&
                                     t.available == c->widget->contentsRect().height();
                (wrapped ? down : across) = std::max(wrapped ? down : across, t.needed - t.available + 1);
            }
            // Width comes first; height grows only in a pass where nothing needs more width.
            if (across > 0) MakeRoom(d, c->widget, across, true);
            else if (down > 0) MakeRoom(d, c->widget, down, false);
            else break;
        }
    }
}

// Measures only; unlike GrowDialogToFitTexts it moves and resizes nothing.
std::vector<ShownText> DialogShownTexts(HWND dialog) {
    std::vector<ShownText> out;
    WindowObject* d = LiveWindow(dialog);
    if (!d) return out;
    for (HWND child : d->children) {
        WindowObject* c = LiveWindow(child);
        if (!c || !c->widget || !c->widget->isVisibleTo(d->widget)) continue;
        for (ShownText& t : TextsOf(c)) out.push_back(std::move(t));
    }
    return out;
}
