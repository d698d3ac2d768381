// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's help file: "&Help" opens it at its index in the viewer with
// every picture shown, and the file's links and pictures all lead somewhere
// inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <set>

#include "GameWindowFixture.h"
#include "platform/Help.h"

namespace {

const QString RunDir = QStringLiteral(VESTREL_RUN_DIR);

// The English help, or a language's ("vestrel.de.hlp").
QString HelpText(const QString& file = QStringLiteral("vestrel.hlp")) {
    QFile f(RunDir + "/" + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text)) found << m.captured(1);
    return found;
}

QStringList PicturesOfTheHelp(const QString& file = QStringLiteral("vestrel.hlp")) {
    return Captures(HelpText(file), QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
}

class HelpFile : public GameWindow {
protected:
    void TearDown() override {
        WinHelp(nullptr, nullptr, HELP_QUIT, 0);
        GameWindow::TearDown();
    }
    // The help file and its pictures beside the program, as the build and an
    // installation put them.
    void InstallHelp() {
        QStringList files = QDir(RunDir).entryList({"help-*.png"}, QDir::Files);
        files << "vestrel.hlp";
        for (const QString& name : files)
            ASSERT_TRUE(QFile::copy(RunDir + "/" + name, dir.path() + "/" + name));
    }
    static QTextBrowser* Browser() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = w->findChild<QTextBrowser*>("helpBrowser"); b && w->isVisible()) return b;
        return nullptr;
    }
};

TEST_F(HelpFile, TheHelpMenuOpensItAtItsIndexWithItsPictures) {
    InstallHelp();
    std::vector<OpenedWindow> help;
    onDialog = [&](const OpenedWindow& w) {
        if (w.kind != OpenedKind::Help) return false;
        help.push_back(w);
        return true;
    };
    ASSERT_TRUE(Command(CMD_HELP));
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].caption, "Vestrel Help");
    EXPECT_TRUE(boxes.empty());
    QTextBrowser* browser = Browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().toLocalFile(), QFileInfo(dir.path() + "/vestrel.hlp").canonicalFilePath());
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(browser->toPlainText().startsWith("Vestrel Help — Index"));

    const QStringList pictures = PicturesOfTheHelp();
    ASSERT_FALSE(pictures.isEmpty());
    for (const QString& name : pictures) {
        SCOPED_TRACE(name.toStdString());
        const QVariant v = browser->document()->resource(QTextDocument::ImageResource,
                                                         browser->source().resolved(QUrl(name)));
        QImage image;
        if (v.typeId() == QMetaType::QImage) image = v.value<QImage>();
        if (v.typeId() == QMetaType::QPixmap) image = v.value<QPixmap>().toImage();
        if (v.typeId() == QMetaType::QByteArray) image = QImage::fromData(v.toByteArray());
        EXPECT_FALSE(image.isNull());
    }
}

// The English help and each language's: every link leads to an anchor, the
// translations keep the English help's sections, every picture lies beside
// the help with its twice-as-large twin, and no picture lies there unused.
TEST(HelpFileText, EveryLinkLeadsToAnAnchorAndEveryPictureIsBesideIt) {
    const QStringList englishAnchors = Captures(HelpText(), QStringLiteral("<a name=\"([^\"]+)\""));
    QStringList files = QDir(RunDir).entryList({"vestrel.*.hlp"}, QDir::Files);
    files.prepend(QStringLiteral("vestrel.hlp"));
    ASSERT_GE(files.size(), 4);  // English, German, French, Spanish
    std::set<QString> used;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString text = HelpText(file);
        ASSERT_FALSE(text.isEmpty());
        const QStringList anchors = Captures(text, QStringLiteral("<a name=\"([^\"]+)\""));
        const QStringList links = Captures(text, QStringLiteral("<a href=\"([^\"]+)\""));
        ASSERT_GT(links.size(), 10);
        EXPECT_EQ(anchors, englishAnchors);
        for (const QString& link : links) {
            SCOPED_TRACE(link.toStdString());
            ASSERT_TRUE(link.startsWith('#'));  // nothing outside the file
            EXPECT_TRUE(anchors.contains(link.mid(1)));
        }
        // Every section is reachable from the index.
        for (const QString& anchor : anchors) {
            if (anchor == "index") continue;
            EXPECT_TRUE(links.contains("#" + anchor)) << anchor.toStdString();
        }
        // Pictures: plain names of files the build puts beside the help file,
        // each with its twice-as-large twin, shown in its place on a screen of
        // twice the pixels.
        for (const QString& name : PicturesOfTheHelp(file)) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.contains('/') || name.contains(':'));
            const QString twin = QString(name).replace(".png", "@2x.png");
            const QImage small(RunDir + "/" + name), large(RunDir + "/" + twin);
            EXPECT_FALSE(small.isNull());
            EXPECT_EQ(large.size(), small.size() * 2) << twin.toStdString();
            used.insert(name);
        }
        EXPECT_FALSE(text.contains("<script", Qt::CaseInsensitive));
    }
    for (QString name : QDir(RunDir).entryList({"help-*.png"}, QDir::Files))
        EXPECT_TRUE(used.count(name.replace("@2x.png", ".png"))) << name.toStdString() << " is not shown by any help";
}

}  // namespace
