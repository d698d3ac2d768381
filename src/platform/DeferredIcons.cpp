// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "internal/DeferredIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <optional>

namespace {

// Stands for one standard icon of a style; asks the style for it the first
// time anything wants its pictures or sizes.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(const_cast<QWidget*>(widget)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(style_, which_, widget_);
        copy->real_ = real_;
        return copy;
    }

private:
    const QIcon& Real() {
        if (!real_) real_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
        return *real_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;  // the style only reads it
    std::optional<QIcon> real_;
};

class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The menu and tool bars' overflow buttons, made with every bar and
        // drawn only when its items do not fit.
        const bool overflow =
            which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
        if (!overflow || option) return QProxyStyle::standardIcon(which, option, widget);
        return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
    }
};

}  // namespace

void DeferStandardIcons() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || dynamic_cast<DeferredIconStyle*>(QApplication::style())) return;
    // A style of the same kind as the application's (a desktop's own or one
    // chosen with -style), made anew: the application deletes its old one.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
}
