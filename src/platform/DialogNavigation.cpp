// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/DialogNavigation.h"

#include <set>
#include <vector>

#include "internal/DialogControls.h"

namespace {

// A Tab stop: the controls it stands for (indexes first..last in template
// order) and the control that takes the focus.
struct TabStop {
    // Indexes into the dialog's children. For a single control first equals last. For a radio
    // group they run from its first to its last live radio button, so any index in between maps to
    // this stop.
    size_t first, last;
    // For a radio group, this is its checked focusable button, else its first focusable one.
    HWND target;
};

// The group holding the control at `index`: [begin, end) of the children.
std::pair<size_t, size_t> GroupAround(const std::vector<HWND>& kids, size_t index) {
    // Only a live child carrying WS_GROUP opens a group; dead entries neither open nor close one.
    auto startsGroup = [&](size_t i) { return LiveWindow(kids[i]) && (kids[i]->style & WS_GROUP); };
    // Walks back to the nearest group opener at or before index (or to 0), and forward to the next
    // opener after it. Example: with WS_GROUP on children 0 and 3, index 2 gives [0, 3) and index
    // 3 gives [3, end).
    size_t begin = index;
    while (begin > 0 && !startsGroup(begin)) --begin;
    size_t end = index + 1;
    while (end < kids.size() && !startsGroup(end)) ++end;
    return {begin, end};
}

// The radio buttons of the group around `index` that can take the focus.
std::vector<HWND> RadiosOfGroup(const std::vector<HWND>& kids, size_t index) {
    const auto [begin, end] = GroupAround(kids, index);
    std::vector<HWND> radios;
    for (size_t i = begin; i < end; ++i)
        if (LiveWindow(kids[i]) && IsRadioButton(kids[i]) && CanTakeFocus(kids[i])) radios.push_back(kids[i]);
    return radios;
}

// Stops come out in ascending order of their first index, and each stop's target can take the
// focus.
std::vector<TabStop> TabStops(WindowObject* dialog) {
    const std::vector<HWND>& kids = dialog->children;
    std::vector<TabStop> stops;
    std::set<size_t> groupsDone;  // radio groups by their first index
    for (size_t i = 0; i < kids.size(); ++i) {
        HWND c = kids[i];
        if (!LiveWindow(c)) continue;
        if (!IsRadioButton(c)) {
            // A control that is not a radio button is a stop only if it has WS_TABSTOP and can
            // take the focus.
            if ((c->style & WS_TABSTOP) && CanTakeFocus(c)) stops.push_back({i, i, c});
            continue;
        }
        const auto [begin, end] = GroupAround(kids, i);
        // A later radio of a group already handled is skipped. So a group yields at most one stop,
        // placed where its first live radio stands.
        if (!groupsDone.insert(begin).second) continue;
        TabStop stop{i, i, nullptr};
        bool tabStop = false;
        HWND checked = nullptr;
        // Scans from this radio to the group's end, passing over controls of other classes in
        // between.
        for (size_t j = i; j < end; ++j) {
            HWND r = kids[j];
            if (!LiveWindow(r) || !IsRadioButton(r)) continue;
            stop.last = j;
            // WS_TABSTOP on any one radio makes the whole group a stop.
            tabStop = tabStop || (r->style & WS_TABSTOP);
            if (!CanTakeFocus(r)) continue;
            if (!stop.target) stop.target = r;
            if (!checked && IsChecked(r)) checked = r;
        }
        if (checked) stop.target = checked;
        // A group with no WS_TABSTOP, or with no radio able to take the focus, yields no stop.
        if (tabStop && stop.target) stops.push_back(stop);
    }
    return stops;
}

}  // namespace

// Returns the slice of children for the control's group, dead entries included. A control not
// found in a live parent comes back alone.
std::vector<HWND> GroupOfControl(HWND control) {
    WindowObject* parent = LiveWindow(control) ? LiveWindow(control->parent) : nullptr;
    const auto at = parent ? IndexInDialog(parent, control) : std::nullopt;
    if (!at) return {control};
    const auto [begin, end] = GroupAround(parent->children, *at);
    return {parent->children.begin() + static_cast<std::ptrdiff_t>(begin),
            parent->children.begin() + static_cast<std::ptrdiff_t>(end)};
}

// nullptr when the dialog has no tab stop.
HWND FirstDialogTabStop(WindowObject* dialog) {
    const std::vector<TabStop> stops = TabStops(dialog);
    return stops.empty() ? nullptr : stops.front().target;
}

// A radio button maps to the target of its group's stop. Any other control, a radio of a group
// with no stop, or a control outside a dialog maps to itself.
HWND TabStopOf(HWND control) {
    WindowObject* dialog = DialogOfControl(control);
    if (!dialog || !IsRadioButton(control)) return control;
    const auto at = IndexInDialog(dialog, control);
    for (const TabStop& stop : TabStops(dialog))
        if (at && stop.first <= *at && *at <= stop.last) return stop.target;
    return control;
}

// Returns false when there is no tab stop, leaving the focus where it is.
bool MoveToNextTabStop(WindowObject* dialog, const QWidget* focus, bool forward) {
    const std::vector<TabStop> stops = TabStops(dialog);
    if (stops.empty()) return false;
    const size_t n = stops.size();
    HWND current = DialogControlOfWidget(dialog, focus);
    const auto at = current ? IndexInDialog(dialog, current) : std::nullopt;
    // Without a place in the dialog: the first stop, or the last going back.
    size_t to = forward ? 0 : n - 1;
    if (at) {
        size_t k = 0;
        while (k < n && !(stops[k].first <= *at && *at <= stops[k].last)) ++k;
        // Example with 3 stops: from stop 2 forward gives (2+1)%3 = 0, and from stop 0 backward
        // gives (0+3-1)%3 = 2.
        if (k < n) {
            to = forward ? (k + 1) % n : (k + n - 1) % n;
        } else if (forward) {
            // From a control that is no stop: the next stop after it.
            while (to < n && stops[to].first < *at) ++to;
            // No stop starts at or after the control, so this wraps to the first stop.
            if (to == n) to = 0;
        } else {
            // Counts down to the last stop ending at or before the control; if there is none, it
            // takes the last stop.
            size_t before = n;
            while (before > 0 && stops[before - 1].last > *at) --before;
            to = before == 0 ? n - 1 : before - 1;
        }
    }
    stops[to].target->widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Moves among the focusable radios of the group, wrapping at the ends, then clicks the new one.
// Returns false when the group has none, or has only this one.
bool MoveInRadioGroup(HWND radio, bool forward) {
    WindowObject* dialog = DialogOfControl(radio);
    const auto at = dialog ? IndexInDialog(dialog, radio) : std::nullopt;
    if (!at) return false;
    const std::vector<HWND> radios = RadiosOfGroup(dialog->children, *at);
    const size_t n = radios.size();
    size_t mine = 0;
    while (mine < n && radios[mine] != radio) ++mine;
    if (n == 0 || (n == 1 && mine == 0)) return false;
    size_t to = 0;
    // A radio not among them, such as one unable to take the focus, lands on the first radio, or
    // the last when going back.
    if (mine == n)
        to = forward ? 0 : n - 1;
    else
        to = forward ? (mine + 1) % n : (mine + n - 1) % n;
    HWND target = radios[to];
    // Shown as a move by the keyboard: the focus frame is drawn.
    dialog->widget->setAttribute(Qt::WA_KeyboardFocusChange);
    target->widget->setFocus(Qt::TabFocusReason);
    // Arrowing onto a radio both focuses it and presses it.
    if (auto* button = qobject_cast<QAbstractButton*>(target->widget.data())) button->click();
    return true;
}

// Focuses the first tab stop whose first index comes after the label; if no stop follows, the
// focus stays put.
void FocusAfterLabel(HWND label) {
    WindowObject* dialog = DialogOfControl(label);
    const auto at = dialog ? IndexInDialog(dialog, label) : std::nullopt;
    if (!at) return;
    for (const TabStop& stop : TabStops(dialog))
        if (stop.first > *at) {
            dialog->widget->setAttribute(Qt::WA_KeyboardFocusChange);
            stop.target->widget->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}
