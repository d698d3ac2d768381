// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleGame.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "MainWindow.h"
#include "platform/Windows.h"

namespace {

constexpr int CLAIM_WAIT_MS = 3000;   // a copy starting up or ending gets this long
constexpr int ANSWER_WAIT_MS = 1500;  // a running copy answers at once unless it is stuck
constexpr const char* RAISE = "raise\n";
constexpr const char* RAISED = "raised\n";

std::unique_ptr<QLockFile> Lock;
int ListeningSocket = -1;
QSocketNotifier* Listener = nullptr;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    char real[PATH_MAX];
    if (realpath(folder.c_str(), real)) folder = real;
    return folder;
}

// The name the copy playing the game in `folder` answers under: in the
// abstract namespace (no file is left behind by a crash), one per player and
// folder.
sockaddr_un AddressFor(const std::string& folder, socklen_t* length) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a: the same in every build
    for (unsigned char c : folder) hash = (hash ^ c) * 1099511628211ull;
    char name[64];
    const int n = std::snprintf(name, sizeof name, "vestrel-%lu-%016llx",
                                static_cast<unsigned long>(getuid()), static_cast<unsigned long long>(hash));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name, static_cast<size_t>(n));  // sun_path[0] stays 0: abstract
    *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
    return address;
}

// Only the same player's copies talk to each other.
bool PeerIsSamePlayer(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

bool WaitFor(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int n;
    do n = poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n > 0 && (p.revents & events);
}

// A line of at most a few bytes; empty when none came in time.
std::string ReadShortLine(int fd, int ms) {
    std::string line;
    char buffer[16];
    while (line.size() < sizeof buffer && line.find('\n') == std::string::npos && WaitFor(fd, POLLIN, ms)) {
        const ssize_t n = read(fd, buffer, sizeof buffer - line.size());
        if (n <= 0) break;
        line.append(buffer, static_cast<size_t>(n));
    }
    return line;
}

bool WriteAll(int fd, const char* text) {
    const size_t size = std::strlen(text);
    return send(fd, text, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// The game's windows come to the front: the main window (brought back when
// minimized), then the box or dialog it waits on. Where the window manager
// does not let a window take the focus, the windows ask for attention.
void RaiseGameWindows() {
    if (MainWindow) ShowWindow(MainWindow, SW_SHOWNORMAL);
    QWidget* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QLatin1String(MAIN_WINDOW_CAPTION)) main = w;
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w : {main, modal}) {
        if (!w) continue;
        w->raise();
        w->activateWindow();
        QApplication::alert(w);
    }
    std::fprintf(stderr, "vestrel: the game was started again; this window was brought to the front\n");
    std::fflush(stderr);
}

void AnswerSecondStarts() {
    for (;;) {
        const int client = accept4(ListeningSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        if (PeerIsSamePlayer(client) && ReadShortLine(client, 500) == RAISE) {
            RaiseGameWindows();
            WriteAll(client, RAISED);
        }
        close(client);
    }
}

void Listen(const std::string& folder) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    socklen_t length = 0;
    const sockaddr_un address = AddressFor(folder, &length);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0) {
        close(fd);  // the name is taken: second starts then find the lock alone
        return;
    }
    ListeningSocket = fd;
    Listener = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(Listener, &QSocketNotifier::activated, [] { AnswerSecondStarts(); });
}

// True when a copy answering for `folder` brought its window to the front.
bool AskToRaise(const std::string& folder) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    socklen_t length = 0;
    const sockaddr_un address = AddressFor(folder, &length);
    const bool raised = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                        PeerIsSamePlayer(fd) && WriteAll(fd, RAISE) &&
                        ReadShortLine(fd, ANSWER_WAIT_MS) == RAISED;
    close(fd);
    return raised;
}

// A lock whose copy is gone, left in a folder that may not be written (so
// it cannot be taken over), holds nobody back.
bool HolderRunning(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) return true;  // being written just now
    if (pid <= 0 || host != QSysInfo::machineHostName()) return true;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

GameClaim ClaimSavedGame(const std::string& savedGamePath, bool raiseOther) {
    ReleaseSavedGame();
    const std::string folder = FolderOf(savedGamePath);
    Lock = std::make_unique<QLockFile>(QString::fromStdString(savedGamePath + ".lock"));
    // Held as long as the game runs: only a lock of a copy that is gone is stale.
    Lock->setStaleLockTime(0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CLAIM_WAIT_MS);
    for (;;) {
        if (Lock->tryLock(0)) {
            Listen(folder);
            return GameClaim::Ours;
        }
        if (Lock->error() != QLockFile::LockFailedError || !HolderRunning(*Lock)) {
            // A folder that may not be written keeps no lock (nor a game,
            // nor takes over a lock left there): a copy running there still answers.
            Lock.reset();
            if (raiseOther && AskToRaise(folder)) return GameClaim::Raised;
            Listen(folder);
            return GameClaim::NoLock;
        }
        if (!raiseOther) {
            Lock.reset();
            return GameClaim::Taken;
        }
        if (AskToRaise(folder)) {
            Lock.reset();
            return GameClaim::Raised;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            Lock.reset();
            return GameClaim::Unanswered;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void ReleaseSavedGame() {
    delete Listener;
    Listener = nullptr;
    if (ListeningSocket >= 0) close(ListeningSocket);
    ListeningSocket = -1;
    if (Lock) Lock->unlock();
    Lock.reset();
}

std::string PrivateSavedGameName() { return "vestrel.sav.autoplay-" + std::to_string(getpid()); }
