// Private profile files on disk. A file larger than 1 MB is not a settings
// file of ours and reads as empty.
#include "Profile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "internal/ProfileFile.h"

namespace {

constexpr std::streamoff MaxFileSize = 1 << 20;

std::optional<std::string> ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0 || size > MaxFileSize) return std::string();
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> Lookup(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (!section || !key || !fileName) return std::nullopt;
    auto text = ReadFile(fileName);
    if (!text) return std::nullopt;
    return ProfileFile::Parse(*text).Get(section, key);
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
    auto text = ReadFile(fileName);
    ProfileFile file = ProfileFile::Parse(text.value_or(std::string()));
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
