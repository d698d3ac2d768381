// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "ScratchFolder.h"
#include "files/BackgroundWrite.h"

namespace {

using BackgroundWriteTest = ScratchFolder;

TEST_F(BackgroundWriteTest, TheNewestContentsReachTheDiskAndEachWriteReportsItsTag) {
    const std::string path = At("game.sav");
    BackgroundWriter writer(path);
    SafeWriteOptions quick;
    quick.flushFolder = quick.flushFile = false;
    for (uint64_t tag = 1; tag <= 200; ++tag) writer.Write("turn " + std::to_string(tag), quick, tag);
    writer.Finish();
    EXPECT_EQ(Read(path), "turn 200");
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_FALSE(outcomes.empty());
    EXPECT_LE(outcomes.size(), 200u);  // contents replaced while waiting are never written
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_TRUE(outcomes[i].result);
        if (i > 0) EXPECT_GT(outcomes[i].tag, outcomes[i - 1].tag);
    }
    EXPECT_EQ(outcomes.back().tag, 200u);
    EXPECT_TRUE(writer.TakeOutcomes().empty());
}

// Lingering, the writer lets newer contents replace those handed over;
// Finish writes at once whatever lingers.
TEST_F(BackgroundWriteTest, ContentsLingerToBeReplacedAndFinishWritesThemAtOnce) {
    const std::string path = At("game.sav");
    BackgroundWriter writer(path, {}, std::chrono::hours(1));
    writer.Write("step 1", {}, 1);
    writer.Write("step 2", {}, 2);
    writer.Finish();  // would take an hour if the lingering were not cut short
    EXPECT_EQ(Read(path), "step 2");
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u) << "the first contents were replaced, never written";
    EXPECT_EQ(outcomes[0].tag, 2u);
}

TEST_F(BackgroundWriteTest, AFailedWriteComesBackWithItsReason) {
    BackgroundWriter writer(At("missing/game.sav"));
    writer.Write("turn 1", {}, 7);
    writer.Finish();
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].tag, 7u);
    EXPECT_EQ(outcomes[0].result.error, SafeWriteError::NoFolder);
}

// Held after its first write, the writer has the second contents waiting:
// cancelled, they never reach the disk.
TEST_F(BackgroundWriteTest, CancelledContentsAreNeverWritten) {
    const std::string path = At("game.sav");
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false, released = false;
    BackgroundWriter writer(path, [&] {
        std::unique_lock lock(mutex);
        if (held) return;  // only the first write is held
        held = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    writer.Write("first", {}, 1);
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return held; });
    }
    writer.Write("second", {}, 2);
    writer.Cancel();
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    writer.Finish();
    EXPECT_EQ(Read(path), "first");
    const auto outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].tag, 1u);
}

}  // namespace
