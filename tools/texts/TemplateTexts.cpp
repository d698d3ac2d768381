// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TemplateTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>

namespace {

// Appends texts to the caller's list in the order it meets them, each once. The first fault is
// kept in why_, and false is returned so that callers stop at once.
class Collector {
public:
    explicit Collector(std::vector<std::string>* texts) : texts_(texts) {}

    // The object's string `key`, when it has one; a key of another type is
    // a fault of the template.
    bool Take(const QJsonObject& object, const char* key, bool cutKey) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) return true;
        if (!value.isString()) {
            why_ = std::string("a \"") + key + "\" that is not a string";
            return false;
        }
        QString text = value.toString();
        // Keeps the text before the first tab: "&Scores...\tCtrl+H" gives "&Scores...". A text
        // without a tab is kept whole.
        if (cutKey) text = text.section(QLatin1Char('\t'), 0, 0);
        // QChar::isLetter covers Unicode letters, so an accented text counts. "&100 %" has no
        // letter and is skipped.
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) return true;
        const std::string utf8 = text.toStdString();
        // A linear search keeps the position of the first occurrence and drops later ones.
        if (std::find(texts_->begin(), texts_->end(), utf8) == texts_->end()) texts_->push_back(utf8);
        return true;
    }

    // The array `key` of objects, when the object has one.
    bool Objects(const QJsonObject& object, const char* key, std::vector<QJsonObject>* out) {
        const QJsonValue value = object.value(QLatin1String(key));
        out->clear();
        if (value.isUndefined()) return true;
        if (!value.isArray()) {
            why_ = std::string("\"") + key + "\" is not a list";
            return false;
        }
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isObject()) {
                why_ = std::string("an entry of \"") + key + "\" is not an object";
                return false;
            }
            out->push_back(item.toObject());
        }
        return true;
    }

    // A menu's items and their submenus, depth first as the menu shows them.
    bool MenuItems(const QJsonObject& menu, int depth) {
        // The root's items are read at depth 0, and each submenu one deeper. Items may therefore
        // nest 16 levels; an item on a 17th level fails even without items of its own.
        if (depth > 16) {
            why_ = "menus nested deeper than 16";
            return false;
        }
        std::vector<QJsonObject> items;
        if (!Objects(menu, "items", &items)) return false;
        for (const QJsonObject& item : items)
            if (!Take(item, "text", true) || !MenuItems(item, depth + 1)) return false;
        return true;
    }

    const std::string& Why() const { return why_; }

private:
    std::vector<std::string>* texts_;
    std::string why_;
};

}  // namespace

// Reads the root's caption, then each control's text in list order, then the menu items. A root
// may have any of these. On a fault the texts are cleared, so a caller never gets part of a
// template.
bool TemplateTexts(const QByteArray& json, std::vector<std::string>* texts, std::string* why) {
    texts->clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull()) {
        *why = "not JSON: " + error.errorString().toStdString() + " at byte " + std::to_string(error.offset);
        return false;
    }
    if (!document.isObject()) {
        *why = "not a JSON object";
        return false;
    }
    const QJsonObject root = document.object();
    Collector collector(texts);
    std::vector<QJsonObject> controls;
    // && stops at the first fault, and the loop and the menu step below check ok for the same
    // reason.
    bool ok = collector.Take(root, "caption", false) && collector.Objects(root, "controls", &controls);
    for (size_t i = 0; ok && i < controls.size(); ++i) ok = collector.Take(controls[i], "text", false);
    ok = ok && collector.MenuItems(root, 0);
    if (!ok) {
        *why = collector.Why();
        texts->clear();
    }
    return ok;
}
