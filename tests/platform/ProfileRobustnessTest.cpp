// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings files that are not what they should be, writes that fail, two
// windows writing at once, and text that is not UTF-8.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Profile.h"

namespace {

// Each test gets its own QTemporaryDir, removed with its contents when the fixture is destroyed.
// path names vestrel.ini inside it, which no test has until it writes it.
class ProfileRobustness : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path = (dir.path() + "/vestrel.ini").toStdString();
    // The text starts with a comment line that no lookup reads, so the checks can show that a
    // failed or concurrent write keeps such lines byte for byte.
    const std::string original = "; the player's own notes\n[VESTREL]\nlevel=1\nplname1=Ann\n";

    // Writes in binary so line endings stay exactly as given. The temporary stream is flushed and
    // closed at the end of the statement, before any profile call reads the file.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The default -1 means the file did not read as settings. Otherwise level reads 1 in original,
    // or 2 once a write got through.
    int Level() { return GetPrivateProfileInt("VESTREL", "level", -1, path.c_str()); }
    // Every file of the directory but the settings file itself.
    QStringList Leftovers() {
        // System is included so that a named pipe or other special file left behind also counts.
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        names.removeAll("vestrel.ini");
        return names;
    }
};

TEST_F(ProfileRobustness, AFailedWriteLeavesTheFileAsItWas) {
    // prepare puts one obstacle in place and undo takes it away again.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> undo;
    } cases[] = {
        {"a read-only file", [&] { chmod(path.c_str(), 0444); }, [&] { chmod(path.c_str(), 0644); }},
        {"a read-only directory", [&] { chmod(dir.path().toUtf8(), 0555); },
         [&] { chmod(dir.path().toUtf8(), 0755); }},
        {"a full disk (a file size limit below the new file's size)",
         [] {
             // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of killing
             // the whole test process, so the profile code sees an ordinary write error.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             // original is 55 bytes, and with level=2 the rewritten file is also 55 bytes, so a
             // 16-byte limit stops it from being written whole. original itself was written before
             // the limit was set.
             limit.rlim_cur = 16;
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [] {
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             // Raises the soft limit back to the hard limit so the next case's Write and the final
             // write can go through.
             limit.rlim_cur = limit.rlim_max;
             setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const Case& c : cases) {
        Write(original);
        c.prepare();
        const BOOL written = WritePrivateProfileString("VESTREL", "level", "2", path.c_str());
        // undo runs before the checks and before the next case's Write(original), which needs the
        // permissions and the size limit restored.
        c.undo();
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(Read(), original) << c.what;
        EXPECT_EQ(Level(), 1) << c.what;
        // A failed write must leave no other file in the directory, such as a half-written copy.
        // The names found are printed with the failure.
        EXPECT_TRUE(Leftovers().isEmpty()) << c.what << ": " << Leftovers().join(' ').toStdString();
    }
    // Once the trouble is gone the same write goes through.
    EXPECT_TRUE(WritePrivateProfileString("VESTREL", "level", "2", path.c_str()));
    // Shows that the file is still usable settings after the failed attempts, not just unchanged
    // bytes.
    EXPECT_EQ(Level(), 2);
}

// Each case puts something other than a small regular file at path. Reads must fall back to their
// defaults, and writes must fail without replacing it.
TEST_F(ProfileRobustness, WhatIsNoPlainFileReadsAsDefaultsAndIsNeverWritten) {
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a directory", [&] { mkdir(path.c_str(), 0755); }},
        {"a named pipe (reading it would wait for ever)", [&] { mkfifo(path.c_str(), 0644); }},
        {"a file of 4 GB",
         [&] { ASSERT_EQ(truncate((Write("[VESTREL]\nlevel=1\n"), path.c_str()), 4LL << 30), 0); }},
    };
    for (const Case& c : cases) {
        c.make();
        char name[16];
        // 5 is the length of the default "Human", which fits in name[16] with its NUL.
        EXPECT_EQ(GetPrivateProfileString("VESTREL", "plname1", "Human", name, sizeof name, path.c_str()), 5)
            << c.what;
        EXPECT_STREQ(name, "Human") << c.what;
        EXPECT_EQ(Level(), -1) << c.what;
        EXPECT_FALSE(WritePrivateProfileString("VESTREL", "level", "2", path.c_str())) << c.what;
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0) << c.what;
        // The check fails only if the path became a small regular file, which is what a rewrite
        // holding the one key would leave. A directory, a pipe or the 4 GiB file passes.
        EXPECT_FALSE(S_ISREG(info.st_mode) && info.st_size < 1000) << c.what << " was replaced";
        // removeRecursively clears the directory case and std::remove clears the pipe and the big
        // file, so the next case's make starts with nothing at path.
        QDir(QString::fromStdString(path)).removeRecursively();
        std::remove(path.c_str());
    }
}

// Two forked processes each add 40 keys of their own to the same file. Every key from both must
// survive, so neither write may work from a stale copy that drops the other process's keys.
TEST_F(ProfileRobustness, TwoWindowsWritingAtOnceKeepEveryKey) {
    Write(original);
    constexpr int Keys = 40;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        // Both children are forked after Write(original), so they start from the same file.
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            bool ok = true;
            for (int k = 0; k < Keys; ++k) {
                // The keys are a0..a39 for the first child and b0..b39 for the second, each valued
                // by its index (for example b7=7).
                const std::string key = std::string(1, static_cast<char>('a' + child)) + std::to_string(k);
                // ok is placed last in the && so that every write is still attempted after one
                // fails.
                ok = WritePrivateProfileString("VESTREL", key.c_str(), std::to_string(k).c_str(),
                                               path.c_str()) &&
                     ok;
            }
            // _exit skips atexit handlers and the flushing of output buffers copied from the
            // parent, so a child never repeats the parent's work.
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that crashed or had any failed write shows up here.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every write went through";
    }
    for (char window : {'a', 'b'})
        for (int k = 0; k < Keys; ++k) {
            const std::string key = std::string(1, window) + std::to_string(k);
            // The default -1 can never equal a k in 0..39, so any lost key fails.
            EXPECT_EQ(GetPrivateProfileInt("VESTREL", key.c_str(), -1, path.c_str()), k) << key;
        }
    EXPECT_EQ(Level(), 1);
    // rfind(original, 0) is 0 only when the file begins with original, so the new keys must follow
    // it.
    EXPECT_EQ(Read().rfind(original, 0), 0u) << "the old lines stay first, as they were";
    EXPECT_TRUE(Leftovers().isEmpty());
}

TEST_F(ProfileRobustness, NamesAreWholeUtf8CharactersCutAtACharacterBoundary) {
    Write(
        "[VESTREL]\nplname1=Ann\xFF\xC3(e\n"
        "pcname2=\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\n"
        "pcname3=Zo\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\n");
    char name[16];
    // Each stray byte is one U+FFFD.
    GetPrivateProfileString("VESTREL", "plname1", "", name, sizeof name, path.c_str());
    // Ann (3 bytes), two three-byte replacement characters (6) and (e (2) make 11 bytes, within
    // the 15 the buffer leaves for text.
    EXPECT_STREQ(name, "Ann\xEF\xBF\xBD\xEF\xBF\xBD(e");
    // Eight 2-byte letters fill 16 bytes: seven fit in 15.
    EXPECT_EQ(GetPrivateProfileString("VESTREL", "pcname2", "", name, sizeof name, path.c_str()), 14);
    // The return value counts bytes without the NUL, not characters.
    EXPECT_STREQ(name, "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84");
    // "Zo" and five 3-byte signs: "Zo" and four fit.
    EXPECT_EQ(GetPrivateProfileString("VESTREL", "pcname3", "", name, sizeof name, path.c_str()), 14);
    // Zo (2 bytes) plus four 3-byte signs (12) make 14. A fifth sign would need 17 bytes with the
    // NUL.
    EXPECT_STREQ(name, "Zo\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
}

// A fuzz finding: a NUL byte inside a value made the length returned longer
// than the text the buffer holds.
TEST_F(ProfileRobustness, ANulByteEndsAValue) {
    // The length 44 keeps the embedded NUL bytes, where a C-string constructor would stop at the
    // first one.
    Write(
        std::string("[VESTREL]\ncardset=sta\x1c\0\0\0\0\0\0\0]\n\x9e\x9e\x8d\x9b\x8c\x9a\x8b\xc2rship", 44));
    char name[16];
    // The value ends at its first NUL, so both the returned length and the text are the 4 bytes
    // before it.
    EXPECT_EQ(GetPrivateProfileString("VESTREL", "cardset", "", name, sizeof name, path.c_str()), 4);
    EXPECT_STREQ(name, "sta\x1c");
}

// A fuzz finding: removing a key that stands twice in its section left the
// second line, which then came into force.
TEST_F(ProfileRobustness, RemovingAKeyRemovesEveryLineOfIt) {
    // motive stands twice in VESTREL and once in OTHER, and only the VESTREL lines may go.
    Write("[VESTREL]\nmotive=1\nlevel=2\nmotive=1\n[OTHER]\nmotive=3\n");
    // A null value removes the key.
    EXPECT_TRUE(WritePrivateProfileString("VESTREL", "motive", nullptr, path.c_str()));
    EXPECT_EQ(GetPrivateProfileInt("VESTREL", "motive", -1, path.c_str()), -1);
    // The exact text shows that both VESTREL lines are gone, while level and the OTHER section are
    // untouched.
    EXPECT_EQ(Read(), "[VESTREL]\nlevel=2\n[OTHER]\nmotive=3\n");
}

}  // namespace
