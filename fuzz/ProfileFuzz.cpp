// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings reader and writer on any file contents: every setting reads
// into its buffer as whole UTF-8 characters, and a write changes its key and
// nothing else the game reads, or leaves the file as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "internal/ProfileFile.h"
#include "platform/Profile.h"
#include "platform/Utf8.h"

namespace {

const char* const Keys[] = {"cardset", "plcolor", "plpiece", "level",   "motive", "colcode",
                            "autorec", "plname1", "pcname2", "pcname3", "pcname4"};
const char* const Section = "VESTREL";

std::string Path;

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string ReadBack() {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every setting as the game reads it: into a 16-byte buffer and as a number.
std::string Settings() {
    std::string all;
    for (const char* key : Keys) {
        char value[16];
        std::memset(value, 'X', sizeof value);
        const int length = GetPrivateProfileString(Section, key, "-", value, sizeof value, Path.c_str());
        Check(length >= 0 && length < 16 && value[length] == '\0' && std::strlen(value) == size_t(length));
        Check(ValidUtf8(value) == value);
        all += std::string(key) + "=" + value + "/" +
               std::to_string(GetPrivateProfileInt(Section, key, -7, Path.c_str())) + "\n";
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char dir[] = "/tmp/profile_fuzz.XXXXXX";
    Check(mkdtemp(dir) != nullptr);
    Path = std::string(dir) + "/vestrel.ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    { std::ofstream(Path, std::ios::binary | std::ios::trunc) << text; }

    // The line model gives back the text it read.
    const ProfileFile parsed = ProfileFile::Parse(text);
    Check(ProfileFile::Parse(parsed.Text()).Text() == parsed.Text());

    const std::string before = Settings();
    const bool written = WritePrivateProfileString(Section, "level", "2", Path.c_str());
    if (!written) {
        Check(ReadBack() == text);
        return 0;
    }
    Check(GetPrivateProfileInt(Section, "level", -7, Path.c_str()) == 2);
    // Every other setting reads as before.
    std::string after = Settings();
    const std::string levelLine = "level=";
    auto dropLevel = [&levelLine](const std::string& all) {
        const size_t at = all.find("\n" + levelLine);
        return all.substr(0, at + 1) + all.substr(all.find('\n', at + 1) + 1);
    };
    Check(dropLevel(before) == dropLevel(after));

    // Removing a key takes it away and keeps the rest.
    Check(WritePrivateProfileString(Section, "motive", nullptr, Path.c_str()));
    Check(GetPrivateProfileInt(Section, "motive", -7, Path.c_str()) == -7);
    Check(GetPrivateProfileInt(Section, "level", -7, Path.c_str()) == 2);
    return 0;
}
