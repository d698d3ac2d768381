// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vestrel-texts: the tool behind the game's message catalogues (po/). It
// lists the texts of the dialog templates and menus for the catalogue's
// template, makes the pseudo-language's catalogue from that template, and
// checks a language's catalogue. scripts/extract-texts and the build run it.
#include <QByteArray>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueCheck.h"
#include "PoFile.h"
#include "PseudoText.h"
#include "TemplateTexts.h"

namespace {

// The exit statuses USAGE_TEXT describes.
constexpr int OK = 0, FAULT = 1, USAGE = 2;

const char* const USAGE_TEXT =
    "Usage: vestrel-texts templates OUT.pot FILE.json...\n"
    "  or:  vestrel-texts pseudo IN.pot OUT.po\n"
    "  or:  vestrel-texts check FILE.po...\n"
    "The texts of Vestrel's message catalogues.\n"
    "\n"
    "  templates   write the texts a player reads in the dialog templates and\n"
    "              menus, each with the files it is in, as a .pot file\n"
    "  pseudo      write the pseudo-language's catalogue: every text of the\n"
    "              template accented, longer and bracketed\n"
    "  check       check that every translation keeps the {names} of its English\n"
    "              text, and count the translated messages\n"
    "Exit status: 0 when all is well, 1 when a file cannot be read or written or\n"
    "a check fails, 2 for a wrong command line.\n";

// Binary mode keeps the bytes as they are, CRLF included, which ReadPo trims. An empty file reads
// as an empty string.
bool ReadFile(const std::string& path, std::string* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    *bytes = all.str();
    return true;
}

// Truncates any earlier content. The stream is closed before it is tested, so a failed final flush
// also reports a fault.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return static_cast<bool>(out);
}

// On a bad catalogue it prints the path with ReadPo's reason, which gives the line number.
bool ReadCatalogue(const std::string& path, std::vector<PoMessage>* messages) {
    std::string bytes, why;
    if (!ReadFile(path, &bytes)) return false;
    if (!ReadPo(bytes, messages, &why)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

// An empty msgid without context makes it the header under IsHeader. fields come before the fixed
// MIME lines, and Templates passes none.
PoMessage Header(const std::string& fields) {
    PoMessage header;
    header.translations.push_back(fields +
                                  "MIME-Version: 1.0\n"
                                  "Content-Type: text/plain; charset=UTF-8\n"
                                  "Content-Transfer-Encoding: 8bit\n");
    return header;
}

// Each text once, with a reference to every file it is in.
int Templates(const std::string& output, const std::vector<std::string>& files) {
    // Messages are found by id with a linear search over everything but the header. A new message
    // gets one empty msgstr, so WritePo writes msgstr "" and ReadPo accepts the file back.
    // TemplateTexts gives each text once per file, so each file adds one "#:" reference per text.
    std::vector<PoMessage> messages{Header("")};
    for (const std::string& file : files) {
        std::string bytes, why;
        std::vector<std::string> texts;
        // The first unreadable or bad file ends the command before anything is written.
        if (!ReadFile(file, &bytes)) return FAULT;
        if (!TemplateTexts(QByteArray::fromStdString(bytes), &texts, &why)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), why.c_str());
            return FAULT;
        }
        for (const std::string& text : texts) {
            PoMessage* message = nullptr;
            for (PoMessage& m : messages)
                if (!m.IsHeader() && m.id == text) message = &m;
            if (!message) {
                messages.emplace_back();
                message = &messages.back();
                message->id = text;
                message->translations.emplace_back();
            }
            message->comments.push_back("#: " + file);
        }
    }
    return WriteFile(output, WritePo(messages)) ? OK : FAULT;
}

// The template's header is replaced by a fixed one with two plural forms. Every other message
// keeps its comments, context and flags except fuzzy, which would make CheckCatalogue and msgfmt
// pass it over. Its translations become the pseudo text of its msgid and, for a plural message, of
// its msgid_plural, matching nplurals=2.
int Pseudo(const std::string& input, const std::string& output) {
    std::vector<PoMessage> messages;
    if (!ReadCatalogue(input, &messages)) return FAULT;
    std::vector<PoMessage> pseudo{
        Header("Project-Id-Version: vestrel\n"
               "PO-Revision-Date: 2026-01-01 00:00+0000\n"
               "Last-Translator: vestrel-texts pseudo\n"
               "Language-Team: none\n"
               "Language: pseudo\n"
               "Plural-Forms: nplurals=2; plural=(n != 1);\n")};
    for (PoMessage m : messages) {
        if (m.IsHeader()) continue;
        std::erase(m.flags, "fuzzy");
        m.translations = {PseudoText(m.id)};
        if (m.hasPlural) m.translations.push_back(PseudoText(m.idPlural));
        pseudo.push_back(std::move(m));
    }
    return WriteFile(output, WritePo(pseudo)) ? OK : FAULT;
}

// Searches the first header's msgstr lines for one starting with the name and a colon,
// case-sensitive. "Language: de" gives "de", with leading spaces skipped. It returns empty when
// the field is absent or empty.
std::string HeaderField(const std::vector<PoMessage>& messages, const std::string& name) {
    for (const PoMessage& m : messages) {
        if (!m.IsHeader() || m.translations.empty()) continue;
        std::istringstream lines(m.translations.front());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(name + ":", 0) == 0) {
                const size_t start = line.find_first_not_of(' ', name.size() + 1);
                return start == std::string::npos ? "" : line.substr(start);
            }
    }
    return "";
}

// Each file is checked on its own. An unreadable file sets FAULT and the others are still checked.
// Faults are printed with the file name, then a summary such as "de: 120/130 translated", which
// falls back to the path when the header has no Language.
int Check(const std::vector<std::string>& files) {
    int status = OK;
    for (const std::string& file : files) {
        std::vector<PoMessage> messages;
        if (!ReadCatalogue(file, &messages)) {
            status = FAULT;
            continue;
        }
        const CatalogueCheck check = CheckCatalogue(messages);
        for (const std::string& fault : check.faults) std::printf("%s: %s\n", file.c_str(), fault.c_str());
        if (!check.faults.empty()) status = FAULT;
        std::string language = HeaderField(messages, "Language");
        if (language.empty()) language = file;
        std::printf("%s: %d/%d translated\n", language.c_str(), check.translated, check.total);
    }
    return status;
}

}  // namespace

// templates needs the output and may list no JSON files, which writes only the header. pseudo
// needs exactly two paths and check at least one. Anything else prints the usage to stderr and
// returns 2.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE_TEXT, stdout);
        return OK;
    }
    if (args.size() >= 2 && args[0] == "templates")
        return Templates(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 3 && args[0] == "pseudo") return Pseudo(args[1], args[2]);
    if (args.size() >= 2 && args[0] == "check")
        return Check(std::vector<std::string>(args.begin() + 1, args.end()));
    std::fputs(USAGE_TEXT, stderr);
    return USAGE;
}
