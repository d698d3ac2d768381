// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bars' overflow icon is read only when drawn, and then looks exactly as
// the application's own style draws it; the style stays of the same kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "platform/internal/DeferredIcons.h"

TEST(DeferredIcons, TheOverflowIconDrawsAsTheStyleItStandsFor) {
    const QString kind = QApplication::style()->name();
    DeferStandardIcons();
    QStyle* style = QApplication::style();
    auto* proxy = qobject_cast<QProxyStyle*>(style);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->baseStyle()->name(), kind);
    DeferStandardIcons();  // once is enough: the style is not made again
    EXPECT_EQ(QApplication::style(), style);

    const std::unique_ptr<QStyle> own(QStyleFactory::create(kind));
    ASSERT_TRUE(own);
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                       QStyle::SP_MessageBoxWarning}) {
        const QImage drawn = style->standardIcon(which).pixmap(QSize(16, 16)).toImage();
        const QImage expected = own->standardIcon(which).pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(expected.isNull()) << which;
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32))
            << which;
    }
}
