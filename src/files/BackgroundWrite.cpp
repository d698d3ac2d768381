// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackgroundWrite.h"

#include <utility>

BackgroundWriter::BackgroundWriter(std::string path, std::function<void()> finished,
                                   std::chrono::milliseconds linger)
    : path_(std::move(path)), finished_(std::move(finished)), linger_(linger), thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::unique_lock lock(mutex_);
        ++finishing_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !waiting_ && !writing_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::Write(std::string bytes, const SafeWriteOptions& options, uint64_t tag) {
    Write([bytes = std::move(bytes)]() mutable { return std::move(bytes); }, options, tag);
}

void BackgroundWriter::Write(std::function<std::string()> make, const SafeWriteOptions& options, uint64_t tag) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        Job job{std::move(make), options, tag};
        if (waiting_ && waiting_->options.flushFolder) job.options.flushFolder = true;
        // Only an idle writer needs waking: one lingering over older
        // contents or busy writing takes these up when it looks next.
        wake = !waiting_ && !writing_;
        waiting_ = std::move(job);
    }
    if (wake) changed_.notify_all();
}

void BackgroundWriter::Cancel() {
    std::unique_lock lock(mutex_);
    waiting_.reset();
    changed_.wait(lock, [this] { return !writing_; });
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex_);
    ++finishing_;
    changed_.notify_all();  // a write lingering starts now
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
    --finishing_;
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || waiting_; });
        if (!waiting_) return;  // stopping, with nothing left to write
        // The lingering counts from the first contents handed over, so a
        // steady stream of changes is still written every `linger_`.
        if (linger_.count() > 0)
            changed_.wait_for(lock, linger_, [this] { return finishing_ > 0 || stopping_ || !waiting_; });
        if (!waiting_) continue;  // cancelled meanwhile
        Job job = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        const std::string bytes = job.make();
        const SafeWriteResult result = WriteFileAtomically(path_, bytes, job.options);
        lock.lock();
        writing_ = false;
        outcomes_.push_back({result, job.tag});
        changed_.notify_all();
        if (finished_) {
            lock.unlock();
            finished_();
            lock.lock();
        }
    }
}
