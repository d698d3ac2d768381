// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sent messages run at once, posted ones in order from the loop; timers tick
// into the window; a destroyed window's handle is refused.
#include <gtest/gtest.h>

#include <vector>

#include "platform/DialogObserver.h"
#include "platform/Testing.h"
#include "platform/Windows.h"

namespace {

// Messages numbered WM_USER and above that RecordingProc received, in arrival order; cleared in
// SetUp after the window exists.
std::vector<UINT> Received;

// Returning wParam + 1 lets a test see that the call really ran and with which argument: 41 sent
// comes back as 42.
LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_USER) {
        Received.push_back(msg);
        return static_cast<LRESULT>(wParam) + 1;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class Messaging : public ::testing::Test {
protected:
    HWND hwnd = nullptr;
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "RECORDER";
        ASSERT_TRUE(RegisterClass(&wc));
        hwnd = CreateWindow("RECORDER", "r", WS_CAPTION, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        Received.clear();
    }
    void TearDown() override {
        DestroyWindow(hwnd);
        UnregisterClass("RECORDER", nullptr);
        PumpMessages();
        // Pumping after DestroyWindow flushes anything still queued, and TakeQuitRequest is called
        // before the next test runs.
        TakeQuitRequest();
    }
};

TEST_F(Messaging, SentAtOncePostedInOrderLater) {
    EXPECT_TRUE(PostMessage(hwnd, WM_USER + 1, 0, 0));
    EXPECT_TRUE(PostMessage(hwnd, WM_USER + 2, 0, 0));
    // The sent message is handled inside SendMessage, ahead of the two posted earlier, which wait
    // for PumpMessages and then arrive in posting order.
    EXPECT_EQ(SendMessage(hwnd, WM_USER + 3, 41, 0), 42);
    EXPECT_EQ(Received, std::vector<UINT>{WM_USER + 3});
    PumpMessages();
    EXPECT_EQ(Received, (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2}));
}

TEST_F(Messaging, ADestroyedWindowIsRefused) {
    // This message is already queued when the window goes, yet Received stays empty after pumping,
    // so destroying drops it.
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    EXPECT_TRUE(DestroyWindow(hwnd));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_USER + 2, 0, 0), 0);
    EXPECT_FALSE(PostMessage(hwnd, WM_USER + 3, 0, 0));
    PumpMessages();
    EXPECT_TRUE(Received.empty());
    EXPECT_FALSE(DestroyWindow(hwnd));
}

TEST_F(Messaging, QuitEndsTheLoopWithItsCode) {
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostQuitMessage(5);
    // RunMessageLoop returns the code given to PostQuitMessage.
    EXPECT_EQ(RunMessageLoop(), 5);
}

int Ticks = 0;
INT_PTR TickingProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        Ticks = 0;
        // A failed SetTimer ends the dialog with -5, the result expected once timers are made
        // unavailable.
        if (!SetTimer(dlg, 1, 10, nullptr)) EndDialog(dlg, -5);
        return TRUE;
    }
    // The third tick of timer 1 kills it and ends the dialog with 3, the count DialogBoxIndirect
    // then returns.
    if (msg == WM_TIMER && wParam == 1 && ++Ticks == 3) {
        KillTimer(dlg, 1);
        EndDialog(dlg, Ticks);
    }
    return FALSE;
}

TEST(Timers, TickIntoTheDialogUntilKilled) {
    const char* t = R"({"x":0,"y":0,"cx":50,"cy":20})";
    EXPECT_EQ(DialogBoxIndirect(nullptr, t, nullptr, TickingProc), 3);
    SetTimersAvailable(false);
    EXPECT_EQ(DialogBoxIndirect(nullptr, t, nullptr, TickingProc), -5);
    SetTimersAvailable(true);
}

}  // namespace
