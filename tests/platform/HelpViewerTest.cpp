// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: opened at the index with a fresh history, Back, Forward
// and Index, links inside the file, no way out of the help's folder, Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <string>

#include "platform/DialogObserver.h"
#include "platform/Help.h"
#include "platform/Testing.h"
#include "platform/Windows.h"

namespace {

// A page long enough to scroll, with a link down to "far" and one picture.
QByteArray HelpPage(const char* extra = "") {
    // The index anchor opens the body, so a view showing the index has scroll value 0 and no
    // fragment.
    QByteArray page =
        "<html><head><title>Test Help</title></head><body>"
        "<h1><a name=\"index\"></a>Index</h1>"
        "<p><a href=\"#far\">Down to the far part</a></p>"
        "<p><img src=\"pic.png\"></p>";
    // The caller's markup goes in before the filler, so any links or pictures it adds sit near the
    // top, above the far anchor.
    page += extra;
    // Two hundred filler paragraphs push the far anchor well down the page; tests rely on the
    // scroll value rising above 0, and above 120, once #far is followed.
    for (int i = 0; i < 200; ++i) page += "<p>filler line</p>";
    page += "<h2><a name=\"far\"></a>The far part</h2><p>end</p></body></html>";
    return page;
}

// Each test gets a fresh temporary folder holding help/test.hlp and help/pic.png, with a second
// page and picture beside the help folder, and collects every window the dialog observer reports.
class HelpViewer : public ::testing::Test {
protected:
    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed, so no
    // test sees another's files.
    QTemporaryDir dir;
    QString file;
    // Appended to by the observer registered in SetUp, in the order windows are reported; tests
    // count openings by its size.
    std::vector<OpenedWindow> opened;
    // Needed to remove this same observer in TearDown; a test that swaps observers must store the
    // new token here.
    int token = 0;

    void SetUp() override {
        // The help file sits one folder down, so ../outside.hlp and ../outside.png lie outside its
        // folder yet really exist, and a refusal cannot be mistaken for a missing file.
        ASSERT_TRUE(QDir(dir.path()).mkdir("help"));
        file = dir.path() + "/help/test.hlp";
        // The extra markup adds a web link, a link to the sibling page and a picture from beside
        // the folder, all of which the viewer must refuse.
        Write(file,
              HelpPage("<p><a href=\"https://example.org/\">web</a> <a href=\"../outside.hlp\">out</a></p>"
                       "<p><img src=\"../outside.png\"></p>"));
        // One small red image is saved twice, inside the help folder and beside it, so the two
        // pictures differ only in where they lie.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(dir.path() + "/help/pic.png"));
        ASSERT_TRUE(picture.save(dir.path() + "/outside.png"));
        Write(dir.path() + "/outside.hlp", HelpPage());
        // From here on every reported window lands in opened.
        token = AddDialogObserver([this](const OpenedWindow& w) { opened.push_back(w); });
    }
    void TearDown() override {
        // The observer goes first, so windows affected by the closing below no longer reach this
        // fixture's vector.
        RemoveDialogObserver(token);
        // HELP_QUIT closes any viewer a test left open, and pumping lets the close take effect
        // before the next test looks for the window.
        WinHelp(nullptr, nullptr, HELP_QUIT, 0);
        PumpMessages();
    }

    // Being void is what lets ASSERT_TRUE return from it; the QFile closes on leaving scope, which
    // writes the bytes out before the page is opened.
    static void Write(const QString& name, const QByteArray& bytes) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Pumping after WinHelp lets the viewer appear before a test inspects it; the nonzero result
    // is what counts as success.
    bool Open() {
        const bool ok = WinHelp(nullptr, file.toUtf8().constData(), HELP_INDEX, 0) != 0;
        PumpMessages();
        return ok;
    }
    // The viewer is the visible top-level widget holding a QTextBrowser named helpBrowser; null
    // when none is shown, which is how the Esc test sees the window closed.
    static QWidget* Window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QTextBrowser*>("helpBrowser")) return w;
        return nullptr;
    }
    // Browser and Button dereference Window() unchecked, so they may only be called while the
    // viewer is open.
    static QTextBrowser* Browser() { return Window()->findChild<QTextBrowser*>("helpBrowser"); }
    static QPushButton* Button(const char* name) { return Window()->findChild<QPushButton*>(name); }
    static void Press(const char* name) {
        QTest::mouseClick(Button(name), Qt::LeftButton);
        PumpMessages();
    }
    // Emitting anchorClicked directly lets a test try any URL, including links that appear nowhere
    // on the page.
    static void Follow(const char* href) {
        emit Browser()->anchorClicked(QUrl(QString::fromUtf8(href)));
        PumpMessages();
    }
    static int Scrolled() { return Browser()->verticalScrollBar()->value(); }
    // Empty when the source has no fragment, which is the state at the index.
    static QString Fragment() { return Browser()->source().fragment(); }
};

TEST_F(HelpViewer, OpensAtItsIndexAndTellsTheObserver) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, OpenedKind::Help);
    EXPECT_EQ(opened[0].caption, "Test Help");
    ASSERT_NE(Window(), nullptr);
    // canonicalFilePath resolves links and dot parts, so the comparison holds wherever the
    // temporary folder really lives.
    EXPECT_EQ(Browser()->source().toLocalFile(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Button("helpBack")->isEnabled());
    EXPECT_FALSE(Button("helpForward")->isEnabled());
    EXPECT_TRUE(Button("helpIndex")->isEnabled());
}

// The history grows index, far; Back and Forward move along it, and Index adds a third step rather
// than rewinding.
TEST_F(HelpViewer, LinksInsideTheFileBackForwardAndIndex) {
    ASSERT_TRUE(Open());
    Follow("#far");
    EXPECT_EQ(Fragment(), "far");
    EXPECT_GT(Scrolled(), 0);
    EXPECT_TRUE(Button("helpBack")->isEnabled());

    Press("helpBack");
    EXPECT_EQ(Fragment(), "");
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_TRUE(Button("helpForward")->isEnabled());
    EXPECT_FALSE(Button("helpBack")->isEnabled());

    Press("helpForward");
    EXPECT_EQ(Fragment(), "far");
    EXPECT_GT(Scrolled(), 0);

    Press("helpIndex");
    EXPECT_EQ(Scrolled(), 0);
    // The way to the index is a step of its own: Back returns to the far part.
    Press("helpBack");
    EXPECT_EQ(Fragment(), "far");
}

TEST_F(HelpViewer, TheKeysGoBackForwardAndToTheIndex) {
    ASSERT_TRUE(Open());
    Follow("#far");
    // Alt+Left is Back, Alt+Right Forward and Alt+Up Index, sent to the browser widget.
    QTest::keyClick(Browser(), Qt::Key_Left, Qt::AltModifier);
    PumpMessages();
    EXPECT_EQ(Scrolled(), 0);
    QTest::keyClick(Browser(), Qt::Key_Right, Qt::AltModifier);
    PumpMessages();
    EXPECT_EQ(Fragment(), "far");
    QTest::keyClick(Browser(), Qt::Key_Up, Qt::AltModifier);
    PumpMessages();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(Fragment(), "");
}

// Back and forth by the keys with the focus on a button: each page comes
// back at the place it was read at, once per key.
TEST_F(HelpViewer, TheKeysKeepThePlaceWhateverHasTheFocus) {
    ASSERT_TRUE(Open());
    // The hand-set position 120 is the place Back must restore, rather than the top of the page.
    Browser()->verticalScrollBar()->setValue(120);
    Follow("#far");
    const int far = Scrolled();
    ASSERT_GT(far, 120);
    // With the key sent to a focused button, the viewer must catch Alt+Left whatever has the
    // focus, not only inside the browser.
    Button("helpIndex")->setFocus();
    QTest::keyClick(Button("helpIndex"), Qt::Key_Left, Qt::AltModifier);
    PumpMessages();
    EXPECT_EQ(Fragment(), "");
    EXPECT_EQ(Scrolled(), 120);
    Browser()->setFocus();
    QTest::keyClick(Browser(), Qt::Key_Right, Qt::AltModifier);
    PumpMessages();
    EXPECT_EQ(Fragment(), "far");
    EXPECT_EQ(Scrolled(), far);
    EXPECT_TRUE(Button("helpBack")->isEnabled());  // one step forward, not two
    QTest::keyClick(Browser(), Qt::Key_Left, Qt::AltModifier);
    PumpMessages();
    EXPECT_EQ(Scrolled(), 120);
    EXPECT_FALSE(Button("helpBack")->isEnabled());  // one step back: at the start of the history
}

// Each outside link leaves the source unchanged, is named in the helpNote label and adds no
// history step.
TEST_F(HelpViewer, ReadsNothingOutsideItsFolderAndOpensNoOtherPlace) {
    ASSERT_TRUE(Open());
    const QUrl before = Browser()->source();
    for (const char* link :
         {"https://example.org/", "../outside.hlp", "file:///etc/passwd", "mailto:a@b.c"}) {
        SCOPED_TRACE(link);
        Follow(link);
        EXPECT_EQ(Browser()->source(), before);
        // The note must contain the link exactly as followed, so any change to its wording has to
        // keep the URL in it.
        EXPECT_TRUE(Window()->findChild<QLabel*>("helpNote")->text().contains(QString::fromUtf8(link)));
        EXPECT_FALSE(Button("helpBack")->isEnabled());
    }
    // The picture of its own folder is shown; the one beside the folder is not read.
    const QUrl base = Browser()->source();
    QTextDocument* document = Browser()->document();
    const auto shown = [&](const char* name) {
        // Each name is resolved against the page's URL, so pic.png lands inside the help folder
        // and ../outside.png beside it.
        const QVariant v = document->resource(QTextDocument::ImageResource, base.resolved(QUrl(name)));
        // A resource may come back as an image, a pixmap or raw bytes; an invalid QVariant gives
        // empty bytes and so counts as not read.
        if (v.typeId() == QMetaType::QImage) return !v.value<QImage>().isNull();
        if (v.typeId() == QMetaType::QPixmap) return !v.value<QPixmap>().isNull();
        return !v.toByteArray().isEmpty();
    };
    EXPECT_TRUE(shown("pic.png"));
    EXPECT_FALSE(shown("../outside.png"));
}

// After Esc the next opening has no history and starts at the top, so history is not kept between
// openings.
TEST_F(HelpViewer, EscClosesItAndTheNextOpeningStartsAfresh) {
    ASSERT_TRUE(Open());
    Follow("#far");
    ASSERT_TRUE(Button("helpBack")->isEnabled());
    QTest::keyClick(Browser(), Qt::Key_Escape);
    PumpMessages();
    EXPECT_EQ(Window(), nullptr);

    ASSERT_TRUE(Open());
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Fragment(), "");
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Button("helpBack")->isEnabled());
    EXPECT_FALSE(Button("helpForward")->isEnabled());
}

TEST_F(HelpViewer, OpeningAgainWhileOpenGoesBackToTheIndex) {
    ASSERT_TRUE(Open());
    Follow("#far");
    ASSERT_TRUE(Open());
    // The second opening is reported to the observer too, making two entries, and it clears the
    // history.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Button("helpBack")->isEnabled());
}

TEST_F(HelpViewer, AMissingFileSaysSoInABox) {
    std::vector<std::string> texts;
    // The recording observer is swapped for one that keeps each box's text and presses OK, so the
    // error box does not wait for a user.
    RemoveDialogObserver(token);
    token = AddDialogObserver([&](const OpenedWindow& w) {
        texts.push_back(w.text);
        PressDialogButton(w.hwnd, IDOK);
    });
    const std::string missing = (dir.path() + "/none.hlp").toStdString();
    // WinHelp returns zero for a missing file, and after the box no viewer window is left.
    EXPECT_FALSE(WinHelp(nullptr, missing.c_str(), HELP_INDEX, 0));
    PumpMessages();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("none.hlp"), std::string::npos);
    EXPECT_EQ(Window(), nullptr);
}

}  // namespace
