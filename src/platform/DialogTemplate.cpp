// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading dialog templates. A template is outside input: anything unknown or
// out of range rejects the whole template.
#include "internal/DialogTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <map>

#include "Styles.h"

namespace {

// Limits checked before anything is stored: coordinates and sizes in dialog units, the control
// count, text length in UTF-8 bytes, and font points.
constexpr int MaxCoordinate = 4000;
constexpr int MaxControls = 400;
constexpr int MaxText = 1000;
constexpr int MaxFontPoints = 72;

// Shorthand control types, each a class with its usual styles.
struct ControlType {
    const char* className;
    DWORD style;
};
// Looked up by the upper-cased type name, so "pushbutton" and "PushButton" both match.
const std::map<std::string, ControlType>& ControlTypes() {
    static const std::map<std::string, ControlType> types = {
        {"PUSHBUTTON", {"button", BS_PUSHBUTTON | WS_TABSTOP}},
        {"DEFPUSHBUTTON", {"button", BS_DEFPUSHBUTTON | WS_TABSTOP}},
        {"RADIOBUTTON", {"button", BS_RADIOBUTTON | WS_TABSTOP}},
        {"AUTORADIOBUTTON", {"button", BS_AUTORADIOBUTTON | WS_TABSTOP}},
        {"CHECKBOX", {"button", BS_CHECKBOX | WS_TABSTOP}},
        {"AUTOCHECKBOX", {"button", BS_AUTOCHECKBOX | WS_TABSTOP}},
        {"GROUPBOX", {"button", BS_GROUPBOX}},
        {"LTEXT", {"static", SS_LEFT | WS_GROUP}},
        {"CTEXT", {"static", SS_CENTER | WS_GROUP}},
        {"RTEXT", {"static", SS_RIGHT | WS_GROUP}},
        {"EDITTEXT", {"edit", ES_LEFT | WS_BORDER | WS_TABSTOP}},
        {"LISTBOX", {"listbox", LBS_NOTIFY | WS_BORDER | WS_TABSTOP}},
        {"COMBOBOX", {"combobox", CBS_DROPDOWN | WS_TABSTOP}},
    };
    return types;
}

// ORs bits into *style and keeps the bits already there; an absent or null value adds nothing. A
// string is split at '|' with empty parts dropped and each name trimmed, so "WS_BORDER |
// WS_TABSTOP" gives two names. List entries are trimmed but not split.
bool ReadStyle(const QJsonValue& value, DWORD* style, std::string* error) {
    if (value.isUndefined() || value.isNull()) return true;
    if (value.isDouble()) {
        double d = value.toDouble();
        // This is the range of a 32-bit DWORD.
        if (d < 0 || d > 4294967295.0) return *error = "style out of range", false;
        *style |= static_cast<DWORD>(d);
        return true;
    }
    QStringList names;
    if (value.isString()) {
        names = value.toString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray()) {
            if (!v.isString()) return *error = "style names must be strings", false;
            names << v.toString();
        }
    } else {
        return *error = "style must be a number, a name or a list of names", false;
    }
    for (const QString& n : names) {
        auto bits = StyleByName(n.trimmed().toStdString());
        // The first unknown name fails the call, although the bits of names before it are already
        // ORed in.
        if (!bits) return *error = "unknown style " + n.trimmed().toStdString(), false;
        *style |= *bits;
    }
    return true;
}

// A missing key is an error only if required; an optional one leaves *out unchanged. A present
// value must be a whole number within [low, high], so 3.5 and "3" are both rejected.
bool ReadInt(const QJsonObject& o, const char* key, int low, int high, int* out, std::string* error,
             bool required = true) {
    QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) {
        if (required) *error = std::string("missing ") + key;
        return !required;
    }
    if (!v.isDouble() || std::floor(v.toDouble()) != v.toDouble())
        return *error = std::string(key) + " must be a whole number", false;
    // Compared as a number before any cast: a huge one has no integer value.
    double d = v.toDouble();
    if (d < low || d > high) return *error = std::string(key) + " out of range", false;
    *out = static_cast<int>(d);
    return true;
}

// A missing key leaves *out unchanged; the limit counts UTF-8 bytes, not characters.
bool ReadText(const QJsonObject& o, const char* key, std::string* out, std::string* error) {
    QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return true;
    if (!v.isString()) return *error = std::string(key) + " must be a string", false;
    QByteArray text = v.toString().toUtf8();
    if (text.size() > MaxText) return *error = std::string(key) + " too long", false;
    *out = text.toStdString();
    return true;
}

// All four values are required. The && chain stops at the first failure, whose message stays in
// *error.
bool ReadRect(const QJsonObject& o, int* x, int* y, int* cx, int* cy, std::string* error) {
    return ReadInt(o, "x", 0, MaxCoordinate, x, error) && ReadInt(o, "y", 0, MaxCoordinate, y, error) &&
           ReadInt(o, "cx", 0, MaxCoordinate, cx, error) && ReadInt(o, "cy", 0, MaxCoordinate, cy, error);
}

// A known type sets the class and its default styles, and wins over any class given with it. A
// bare class starts with no style bits.
std::optional<ControlTemplate> ReadControl(const QJsonObject& o, std::string* error) {
    ControlTemplate c;
    const QJsonValue type = o.value(QLatin1String("type"));
    const QJsonValue cls = o.value(QLatin1String("class"));
    if (type.isString()) {
        auto it = ControlTypes().find(type.toString().toUpper().toStdString());
        if (it == ControlTypes().end())
            return *error = "unknown control type " + type.toString().toStdString(), std::nullopt;
        c.className = it->second.className;
        c.style = it->second.style;
    } else if (cls.isString()) {
        c.className = cls.toString().toLower().toStdString();
        if (c.className != "button" && c.className != "static" && c.className != "edit" &&
            c.className != "listbox" && c.className != "combobox")
            return *error = "unknown control class " + c.className, std::nullopt;
    } else {
        return *error = "a control needs a type or a class", std::nullopt;
    }
    // Every control becomes a visible child, unless notStyle takes those bits away again, since it
    // is applied afterwards.
    c.style |= WS_CHILD | WS_VISIBLE;
    if (!ReadStyle(o.value(QLatin1String("style")), &c.style, error)) return std::nullopt;
    // "notStyle" removes bits a type brings along (for example WS_TABSTOP).
    DWORD removed = 0;
    if (!ReadStyle(o.value(QLatin1String("notStyle")), &removed, error)) return std::nullopt;
    c.style &= ~removed;
    // The id is optional and may be -1.
    if (!ReadInt(o, "id", -1, 65535, &c.id, error, false)) return std::nullopt;
    if (!ReadText(o, "text", &c.text, error)) return std::nullopt;
    if (!ReadRect(o, &c.x, &c.y, &c.cx, &c.cy, error)) return std::nullopt;
    return c;
}

// "font": {"points": 8, "face": "DejaVu Sans"}; the face may be left out.
bool ReadFont(const QJsonValue& value, DialogTemplate* t, std::string* error) {
    if (value.isUndefined()) return true;
    if (!value.isObject()) return *error = "font must be an object", false;
    const QJsonObject font = value.toObject();
    if (!ReadInt(font, "points", 1, MaxFontPoints, &t->fontPoints, error)) return false;
    if (!ReadText(font, "face", &t->fontFace, error)) return false;
    // The face, measured in UTF-8 bytes, must be shorter than LF_FACESIZE.
    if (t->fontFace.size() >= static_cast<size_t>(LF_FACESIZE)) return *error = "font face too long", false;
    return true;
}

}  // namespace

// Reads the fields in a fixed order and returns nothing at the first failure, with its message in
// *error. A null error pointer sends the messages to a local string instead. Fields left out keep
// the DialogTemplate's own defaults.
std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& json, std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Text that fails to parse and valid JSON that is not an object, such as an array, are both
    // rejected with the same message prefix.
    if (doc.isNull() || !doc.isObject()) {
        *error = "not a JSON object: " + parseError.errorString().toStdString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    DialogTemplate t;
    if (!ReadText(o, "caption", &t.caption, error)) return std::nullopt;
    if (!ReadRect(o, &t.x, &t.y, &t.cx, &t.cy, error)) return std::nullopt;
    if (!ReadStyle(o.value(QLatin1String("style")), &t.style, error)) return std::nullopt;
    if (!ReadFont(o.value(QLatin1String("font")), &t, error)) return std::nullopt;
    const QJsonValue controls = o.value(QLatin1String("controls"));
    if (!controls.isUndefined()) {
        if (!controls.isArray()) return *error = "controls must be a list", std::nullopt;
        // The count is checked before any control is read.
        if (controls.toArray().size() > MaxControls) return *error = "too many controls", std::nullopt;
        for (const QJsonValue& v : controls.toArray()) {
            if (!v.isObject()) return *error = "a control must be an object", std::nullopt;
            auto c = ReadControl(v.toObject(), error);
            if (!c) return std::nullopt;
            t.controls.push_back(*c);
        }
    }
    return t;
}
