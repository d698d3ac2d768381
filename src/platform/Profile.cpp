// Private profile files on disk. A file larger than 1 MB is not a settings
// file of ours: it reads as empty and is never written over.
#include "Profile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "internal/ProfileFile.h"

namespace {

constexpr size_t MaxFileSize = 1 << 20;

enum class FileState { Missing, Read, Unusable };

// The file's text; a file that is there but cannot be read whole (too large,
// unreadable) is Unusable.
FileState ReadFile(const char* name, std::string* text) {
    text->clear();
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return errno == ENOENT ? FileState::Missing : FileState::Unusable;
    char buffer[4096];
    size_t n = 0;
    bool usable = true;
    while (usable && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        usable = text->size() + n <= MaxFileSize;
        if (usable) text->append(buffer, n);
    }
    usable = usable && !std::ferror(f);
    std::fclose(f);
    if (usable) return FileState::Read;
    text->clear();
    return FileState::Unusable;
}

std::optional<std::string> Lookup(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (!section || !key || !fileName) return std::nullopt;
    std::string text;
    if (ReadFile(fileName, &text) != FileState::Read) return std::nullopt;
    return ProfileFile::Parse(text).Get(section, key);
}

// Copies at most size - 1 bytes, backing off to a UTF-8 character boundary.
int CopyOut(const std::string& value, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
    if (n < value.size())
        while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
    auto value = Lookup(section, key, fileName);
    return CopyOut(value ? *value : std::string(defaultValue ? defaultValue : ""), buffer, size);
}

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    auto value = Lookup(section, key, fileName);
    if (!value) return defaultValue;
    const char* text = value->c_str();
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(text, &end, 10);
    if (end == text) return defaultValue;
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName) return FALSE;
    std::string text;
    // Writing what could not be read would lose the rest of the file.
    if (ReadFile(fileName, &text) == FileState::Unusable) return FALSE;
    ProfileFile file = ProfileFile::Parse(text);
    if (!key)
        file.RemoveSection(section);
    else if (!value)
        file.RemoveKey(section, key);
    else
        file.Set(section, key, value);
    // Write a new file beside the old one, then put it in its place.
    const std::string temp = std::string(fileName) + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return FALSE;
        out << file.Text();
        if (!out.flush()) return FALSE;
    }
    return std::rename(temp.c_str(), fileName) == 0 ? TRUE : FALSE;
}
