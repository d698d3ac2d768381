// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: one window with the HTML help file, opened at its start.
#include "Help.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "language/Translate.h"
#include "MessageBox.h"
#include "Window.h"
#include "internal/Objects.h"
#include "internal/WindowPlaces.h"

namespace {

HWND Viewer = nullptr;

// A browser that reads only the files of the help file's own folder: no
// other place on disk, no network, no resources of any other kind. Links to
// anywhere else are refused when clicked (see CreateViewer).
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
    }

    void Open(const QFileInfo& file) {
        folder_ = file.absoluteDir().canonicalPath();
        index_ = QUrl::fromLocalFile(file.canonicalFilePath());
        ShowIndex();
        clearHistory();
    }

    void ShowIndex() {
        setSource(index_, QTextDocument::HtmlResource);
        verticalScrollBar()->setValue(0);
    }

    // The page or anchor the link names when it lies in the help's folder.
    QUrl OwnTarget(const QUrl& link) const {
        const QUrl target = source().resolved(link);
        return LocalFileInFolder(target).isEmpty() ? QUrl() : target;
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        const QString path = LocalFileInFolder(source().resolved(name));
        // An empty answer rather than none: the document would read a file
        // it got no answer for itself.
        if (path.isEmpty()) return QByteArray();
        // On a screen (or zoom) of twice the pixels a picture's twice-as-large
        // twin "name@2x.png" of the same folder is shown at the same size, sharp.
        if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1.0) {
            const QFileInfo info(path);
            const QString twin = LocalFileInFolder(
                QUrl::fromLocalFile(info.path() + "/" + info.completeBaseName() + "@2x." + info.suffix()));
            QImage image;
            if (!twin.isEmpty() && image.load(twin)) {
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
        return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
    }

private:
    QString folder_;
    QUrl index_;

    // The canonical file name, or empty for anything not a file of the folder.
    QString LocalFileInFolder(const QUrl& url) const {
        if (!url.isLocalFile() || folder_.isEmpty()) return {};
        const QFileInfo info(url.toLocalFile());
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || !info.isFile()) return {};
        return QFileInfo(canonical).path() == folder_ ? canonical : QString();
    }
};

// Closing the window (Esc, its close button) ends the viewer for good, so
// the next opening starts afresh.
class CloseEndsViewer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && LiveWindow(Viewer) && watched == Viewer->widget.data()) {
            DestroyWindow(Viewer);
            Viewer = nullptr;
        }
        return false;
    }
};

QPushButton* AddButton(QHBoxLayout* row, const QString& text, const char* name, const QString& tip) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setEnabled(false);
    row->addWidget(button);
    return button;
}

HWND CreateViewer() {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_QuitOnClose, false);  // closing the help never ends the game
    window->setWindowTitle(QString::fromUtf8(Tr("Help")));
    window->resize(780, 580);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* row = new QHBoxLayout;
    QPushButton* back = AddButton(row, QString::fromUtf8(Tr("&Back")), "helpBack", QStringLiteral("Alt+Left"));
    QPushButton* forward =
        AddButton(row, QString::fromUtf8(Tr("&Forward")), "helpForward", QStringLiteral("Alt+Right"));
    QPushButton* index = AddButton(row, QString::fromUtf8(Tr("&Index")), "helpIndex", QStringLiteral("Alt+Up"));
    index->setEnabled(true);
    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("helpNote"));
    note->setTextFormat(Qt::PlainText);
    row->addWidget(note, 1);
    layout->addLayout(row);
    auto* browser = new HelpBrowser(window);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    layout->addWidget(browser, 1);

    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(index, &QPushButton::clicked, browser, [browser] { browser->ShowIndex(); });
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, note, &QLabel::clear);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser, note](const QUrl& link) {
        const QUrl target = browser->OwnTarget(link);
        if (target.isEmpty()) {
            note->setText(QStringLiteral("Not opened from the help: ") + link.toString());
            return;
        }
        browser->setSource(target, QTextDocument::HtmlResource);
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    // Alt+Left and Alt+Right wherever the focus is (a button too): the
    // browser's history brings back the page and the place it was read at.
    auto* previous = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), window);
    QObject::connect(previous, &QShortcut::activated, browser, &QTextBrowser::backward);
    auto* next = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), window);
    QObject::connect(next, &QShortcut::activated, browser, &QTextBrowser::forward);
    auto* home = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), window);
    QObject::connect(home, &QShortcut::activated, browser, [browser] { browser->ShowIndex(); });
    window->installEventFilter(new CloseEndsViewer(window));

    auto* w = new WindowObject;
    w->kind = WindowKind::Help;
    w->widget = window;
    w->frame = window;
    RegisterWindowObject(w);
    return w;
}

// A new viewer opens beside the window that asked for it, on its screen,
// made smaller where the screen is (a large zoom). Its frame is taken to be
// as wide as its owner's until the window manager has framed it.
void PlaceBesideOwner(QWidget* window, HWND owner) {
    WindowObject* o = LiveWindow(owner);
    if (!o || !o->frame) return;
    QWidget* ownerWindow = o->frame->window();
    const QRect over = ownerWindow->frameGeometry();
    const QRect area = AvailableAreaAt(over.center());
    const QSize frame = over.size() - ownerWindow->geometry().size();
    const QRect place = FittedBeside(over, window->size(), frame, area);
    window->resize(place.size());
    window->move(place.topLeft());
}

}  // namespace

BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, DWORD) {
    if (command == HELP_QUIT) {
        if (LiveWindow(Viewer)) DestroyWindow(Viewer);
        Viewer = nullptr;
        return TRUE;
    }
    const QString path = FromUtf8(helpFile);
    QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        const std::string text = Fill(Tr("Cannot open the help file {file}."), {{"file", path.toStdString()}});
        MessageBox(owner, text.c_str(), Tr("Help"), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!LiveWindow(Viewer)) {
        Viewer = CreateViewer();
        PlaceBesideOwner(Viewer->widget, owner);
    }
    QWidget* window = Viewer->widget;
    auto* browser =
        static_cast<HelpBrowser*>(window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser")));
    browser->Open(info);
    const QString title = browser->documentTitle();
    window->setWindowTitle(title.isEmpty() ? QString::fromUtf8(Tr("Help")) : title);
    const bool wasVisible = window->isVisible();
    window->show();
    if (!wasVisible) KeepFrameOnScreenOnceFramed(window);
    window->raise();
    window->activateWindow();
    browser->setFocus();
    HWND shown = Viewer;
    QTimer::singleShot(0, window, [shown] {
        if (LiveWindow(shown)) NotifyOpened(shown);
    });
    return TRUE;
}
