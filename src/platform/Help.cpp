// The help viewer: one window with the HTML help file, opened at its start.
#include "Help.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "MessageBox.h"
#include "Window.h"
#include "internal/Objects.h"

namespace {
HWND Viewer = nullptr;
}

BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, DWORD) {
    if (command == HELP_QUIT) {
        if (LiveWindow(Viewer)) DestroyWindow(Viewer);
        Viewer = nullptr;
        return TRUE;
    }
    const QString path = FromUtf8(helpFile);
    QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        std::string text = "Cannot open the help file " + path.toStdString() + ".";
        MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!LiveWindow(Viewer)) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setWindowTitle(QStringLiteral("Help"));
        window->resize(640, 480);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
        auto* w = new WindowObject;
        w->kind = WindowKind::Help;
        w->widget = window;
        w->frame = window;
        RegisterWindowObject(w);
        Viewer = w;
    }
    auto* browser = Viewer->widget->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    browser->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    browser->setSearchPaths({info.absolutePath()});
    Viewer->widget->show();
    Viewer->widget->raise();
    HWND shown = Viewer;
    QTimer::singleShot(0, Viewer->widget, [shown] {
        if (LiveWindow(shown)) NotifyOpened(shown);
    });
    return TRUE;
}
