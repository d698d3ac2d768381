// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Paths.h"
#include "language/LanguageChoice.h"
#include "language/Translate.h"
#include "platform/Modules.h"
#include "platform/Profile.h"
#include "platform/QtWords.h"
#include "services/Settings.h"

// Set by the build from the installation's layout.
#ifndef VESTREL_LOCALE_FROM_PROGRAM
#define VESTREL_LOCALE_FROM_PROGRAM "../share/locale"
#endif

namespace {

// Appended to the locale folder and a language name: "de" gives <locale>de/LC_MESSAGES/vestrel.mo.
constexpr const char* CATALOGUE = "/LC_MESSAGES/vestrel.mo";
// 16 MiB, the cap ReadWhole applies both to the size fstat reports and to the bytes actually read.
constexpr size_t MAX_CATALOGUE_BYTES = 16u << 20;

// The language whose catalogue is in use; only UseLanguageCatalogue sets it.
std::string InUse = ENGLISH;
// Set by ChooseLanguageInOptions and cleared by TakeLanguageChange.
bool ChangeWaiting = false;

// stat follows symbolic links, so a link to a folder counts as a folder.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// O_NONBLOCK keeps open from waiting on a FIFO, which the S_ISREG check then turns away. The size
// is checked again as bytes arrive, since the file can grow while it is read. EINTR retries the
// read. `bytes` is appended to, never cleared, and the descriptor is closed on every path after
// open.
bool ReadWhole(const std::string& path, std::string* bytes, std::string* why) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return *why = std::strerror(errno), false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) *why = "it is not a plain file";
    if (ok && static_cast<unsigned long long>(info.st_size) > MAX_CATALOGUE_BYTES) {
        *why = "it is far too large for a catalogue";
        ok = false;
    }
    char buffer[65536];
    while (ok) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *why = "it cannot be read to its end";
            ok = false;
        } else if (n == 0) {
            break;
        } else if (bytes->size() + static_cast<size_t>(n) > MAX_CATALOGUE_BYTES) {
            *why = "it is far too large for a catalogue";
            ok = false;
        } else {
            bytes->append(buffer, static_cast<size_t>(n));
        }
    }
    close(fd);
    return ok;
}

// An unset variable reads as an empty string.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// A locale folder beside the program wins over the installed one. ProgramDir is joined with no
// separator added between the parts.
std::string LocaleFolder() {
    const std::string beside = std::string(ProgramDir) + "locale/";
    if (IsFolder(beside)) return beside;
    const std::string installed = std::string(ProgramDir) + VESTREL_LOCALE_FROM_PROGRAM + "/";
    return IsFolder(installed) ? installed : std::string();
}

// Keeps only entries with a plain language name and a regular catalogue file. Sorting makes the
// list the same in any order readdir gives.
std::vector<std::string> AvailableLanguages() {
    std::vector<std::string> found;
    const std::string folder = LocaleFolder();
    if (folder.empty()) return found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (IsPlainLanguageName(name) && stat((folder + name + CATALOGUE).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            found.push_back(name);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

// English needs no catalogue and always returns true. The name is checked before it goes into a
// path.
bool UseLanguage(const std::string& language, std::string* why) {
    Catalogue catalogue;
    bool ok = true;
    if (language != ENGLISH) {
        std::string bytes;
        const std::string path = LocaleFolder() + language + CATALOGUE;
        ok = IsPlainLanguageName(language) && ReadWhole(path, &bytes, why) && catalogue.Read(std::move(bytes), why);
        // This is the only reason set for a name that is not plain, because short-circuiting skips
        // ReadWhole and Read.
        if (!IsPlainLanguageName(language)) *why = "no such language";
        // A catalogue that failed part-way is replaced by an empty one, so English is used with
        // nothing half-read.
        if (!ok) catalogue = Catalogue{};
    }
    UseLanguageCatalogue(ok ? language : ENGLISH, std::move(catalogue));
    return ok;
}

namespace {

// The help in the language, vestrel.de.hlp beside vestrel.hlp, when the data
// folder has it; else the English help.
void ChooseHelpFile(const std::string& language) {
    // For "de" this builds vestrel.de.hlp. DataDir is joined with no separator added.
    const std::string translated = std::string(DataDir) + "vestrel." + language + ".hlp";
    const std::string english = std::string(DataDir) + "vestrel.hlp";
    struct stat info {};
    const bool has = language != ENGLISH && stat(translated.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    const std::string& chosen = has ? translated : english;
    // HelpPath keeps its old value when there is no data folder or when the path and its closing
    // zero would not fit.
    if (DataDir[0] && chosen.size() < sizeof HelpPath) std::memcpy(HelpPath, chosen.c_str(), chosen.size() + 1);
}

}  // namespace

// The catalogue and InUse are set before the help, Qt and module strings, so all of them follow
// the same language. English gives the module strings an empty language.
void UseLanguageCatalogue(const std::string& language, Catalogue catalogue) {
    UseCatalogue(std::move(catalogue));
    InUse = language;
    ChooseHelpFile(language);
    UseQtTranslations(InUse);
    SetModuleStringLanguage(InUse == ENGLISH ? "" : InUse);
}

const std::string& LanguageInUse() { return InUse; }

namespace {

// ChooseLanguage takes the sources in this order: command line, setting, LANGUAGE, LC_ALL,
// LC_MESSAGES, then LANG.
LanguageSources Sources(const std::string& commandLine, const std::string& setting) {
    return {commandLine,           setting,
            Environment("LANGUAGE"), Environment("LC_ALL"),
            Environment("LC_MESSAGES"), Environment("LANG")};
}

}  // namespace

// A null or empty path gives "", the same as no choice. The buffer holds at most 31 characters.
std::string LanguageSetting(const char* iniPath) {
    char setting[32] = "";
    if (iniPath && *iniPath)
        GetPrivateProfileString(SETTINGS_SECTION, KEY_LANGUAGE, "", setting, sizeof setting, iniPath);
    return setting;
}

// Each name is given in its own language. An unknown code comes back unchanged, so "it" gives
// "it".
std::string LanguageName(const std::string& language) {
    static const struct {
        const char* code;
        const char* name;
    } names[] = {{"de", "Deutsch"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français"}, {"pseudo", "[Pseudo]"}};
    for (const auto& n : names)
        if (language == n.code) return n.name;
    return language;
}

// An unchanged setting returns at once and leaves ChangeWaiting alone. After writing, the choice
// is made again from the new setting with no command line. A change waits only when the result
// differs from InUse. False only when the setting cannot be written.
bool ChooseLanguageInOptions(const std::string& language, const char* iniPath) {
    if (language == LanguageSetting(iniPath)) return true;
    if (!WriteSetting(iniPath, KEY_LANGUAGE, language.c_str())) return false;
    ChangeWaiting = ChooseLanguage(Sources("", language), AvailableLanguages()) != InUse;
    return true;
}

// Reads and clears the flag in one step, so each change is taken only once.
bool TakeLanguageChange() { return std::exchange(ChangeWaiting, false); }

// UseLanguage has already fallen back to English on failure, so the language returned is the one
// in use, which need not be `chosen`.
std::string StartLanguage(const std::optional<std::string>& commandLine, const char* iniPath) {
    const std::string chosen =
        ChooseLanguage(Sources(commandLine.value_or(""), LanguageSetting(iniPath)), AvailableLanguages());
    std::string why;
    if (!UseLanguage(chosen, &why))
        std::fprintf(stderr, "vestrel: the %s catalogue cannot be read (%s); the game speaks English\n",
                     chosen.c_str(), why.c_str());
    return LanguageInUse();
}
