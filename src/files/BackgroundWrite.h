// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One file's newest contents written on a thread of its own, so the program
// goes on while the disk works. Each write is whole and safe
// (WriteFileAtomically). Contents handed over while a write runs replace any
// still waiting: only the newest reaches the disk, and a flush of the folder
// asked for by the contents replaced is made by the ones replacing them.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SafeWrite.h"

class BackgroundWriter {
public:
    // `finished` is called on the writer's thread after each write (to wake
    // whoever collects the outcomes); it may be empty. Contents handed over
    // wait up to `linger` before they are written, so that newer ones arriving
    // meanwhile replace them and a quick run of changes is written once;
    // Finish writes them at once.
    explicit BackgroundWriter(std::string path, std::function<void()> finished = {},
                              std::chrono::milliseconds linger = std::chrono::milliseconds(0));
    ~BackgroundWriter();  // finishes what was handed over, then stops
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands over the file's next contents; `tag` comes back with the outcome.
    void Write(std::string bytes, const SafeWriteOptions& options, uint64_t tag);
    // The same, the contents made on the writer's thread just before they are
    // written (never, when newer ones replace them first). `make` must not
    // touch anything another thread may change.
    void Write(std::function<std::string()> make, const SafeWriteOptions& options, uint64_t tag);

    // Drops contents not yet being written, then waits for the write under
    // way, if any: afterwards the file is left alone until the next Write.
    void Cancel();

    // Waits until everything handed over is on the disk (or failed),
    // without lingering.
    void Finish();

    struct Outcome {
        SafeWriteResult result;
        uint64_t tag = 0;
    };
    // The outcomes of the writes made since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();

private:
    struct Job {
        std::function<std::string()> make;
        SafeWriteOptions options;
        uint64_t tag = 0;
    };
    void Run();

    const std::string path_;
    const std::function<void()> finished_;
    const std::chrono::milliseconds linger_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    int finishing_ = 0;  // callers of Finish waiting: no lingering meanwhile
    std::vector<Outcome> outcomes_;
    std::thread thread_;  // last: starts once everything above is ready
};
