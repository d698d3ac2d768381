// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line is read with QCommandLineParser before the application
// exists: the zoom is the windowing layer's scale factor and must be chosen
// before QApplication starts (StartZoom.h), and help, version and a wrong
// command line need no display at all. Qt's standard options are known to
// the parser only to be let through: QApplication reads them from the same
// argv afterwards and takes them out. The parser reads the GNU way, one dash
// for short options (-h, -V, or both as -hV) and two for long ones; Qt writes
// its options with one dash (-platform NAME), so the parser is given those
// with two, a form QApplication accepts as well.
#include "StartupOptions.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "VestrelVersion.h"
#include "language/LanguageChoice.h"
#include "language/Translate.h"
#include "services/Zoom.h"

namespace {

struct OptionSpec {
    const char* shortName;  // one letter, or null
    const char* name;       // without its dashes
    const char* valueName;  // null for an option without a value
    const char* help;
    // Takes the option's value into the options; false when it does not fit.
    bool (*take)(StartupOptions& options, const char* value);
};

// A language's name as a locale folder has it ("de", "pt_BR"): letters,
// digits and "_@-" only, as it becomes part of a path.
bool TakeLanguage(StartupOptions& options, const char* name) {
    if (!IsPlainLanguageName(name)) return false;
    options.language = name;
    return true;
}

bool TakeSeed(StartupOptions& options, const char* text) {
    if (!*text || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno != 0 || value > 0xFFFFFFFFull) return false;
    options.seed = static_cast<uint32_t>(value);
    return true;
}

// A whole number from low to high, nothing else.
std::optional<int> Number(const char* text, int low, int high) {
    if (!*text || *text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || errno != 0 || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

bool TakeNumber(std::optional<int>& field, const char* text, int low, int high) {
    field = Number(text, low, high);
    return field.has_value();
}

const OptionSpec Options[] = {
    {"h", "help", nullptr, N_("show this help and exit"),
     [](StartupOptions& o, const char*) { return o.help = true; }},
    {"V", "version", nullptr, N_("show the version and exit"),
     [](StartupOptions& o, const char*) { return o.version = true; }},
    {nullptr, "seed", "N", N_("fix the seed of the game's random numbers (0..4294967295), so that a run replays"),
     TakeSeed},
    {nullptr, "screenshot", "FILE",
     N_("start, save the main window's picture (PNG, or BMP or PPM by the name's ending) and exit"),
     [](StartupOptions& o, const char* file) {
         o.screenshotFile = file;
         return *file != '\0';
     }},
    {nullptr, "zoom", "Z", N_("draw the game at Z times its size (1, 1.5, 2 or 3) for this run only"),
     [](StartupOptions& o, const char* z) { return (o.zoomPercent = ZoomPercentOfFactor(z)).has_value(); }},
    {nullptr, "lang", "LANG", N_("speak LANG (de, en, es or fr) for this run only"), TakeLanguage},
    {nullptr, "autoplay", "N", N_("play N whole games automatically (the human's turns too), then exit"),
     [](StartupOptions& o, const char* n) { return TakeNumber(o.autoplayGames, n, 1, 1000000); }},
    {nullptr, "level", "L",
     N_("with --autoplay: the computers' level for this run, 0 Novice, 1 Intermediate, 2 Expert"),
     [](StartupOptions& o, const char* n) { return TakeNumber(o.level, n, 0, 2); }},
    {nullptr, "motives", "M", N_("with --autoplay: play without (0) or with (1) motives for this run"),
     [](StartupOptions& o, const char* n) { return TakeNumber(o.motives, n, 0, 1); }},
    {nullptr, "shots", "DIR",
     N_("with --autoplay: save a picture of every dialog, the first time it opens, into DIR"),
     [](StartupOptions& o, const char* dir) {
         o.shotsDir = dir;
         return *dir != '\0';
     }},
    {nullptr, "case-log", "DIR",
     N_("with --autoplay: write each game's case log into DIR/game-K.txt when it ends"),
     [](StartupOptions& o, const char* dir) {
         o.caseLogDir = dir;
         return *dir != '\0';
     }},
    {nullptr, "check-texts", nullptr,
     N_("with --autoplay: measure every text of every dialog; a text cut, or left in English in the "
        "pseudo-language, is told and fails the run"),
     [](StartupOptions& o, const char*) { return o.checkTexts = true; }},
    {nullptr, "interrupt-after", "K",
     N_("with --autoplay: end abruptly, as a crash would, after the K-th turn of the run"),
     [](StartupOptions& o, const char* n) { return TakeNumber(o.interruptAfter, n, 1, 100000000); }},
    {nullptr, "interrupt-at", "WHEN",
     N_("with --interrupt-after: cut at the turn's end (turn), in the human's next move "
        "(step) or after the next answer in a turn (answer)"),
     [](StartupOptions& o, const char* when) {
         const std::string w = when;
         if (w == "turn") o.interruptAt = InterruptPoint::Turn;
         else if (w == "step") o.interruptAt = InterruptPoint::Step;
         else if (w == "answer") o.interruptAt = InterruptPoint::Answer;
         else return false;
         return true;
     }},
};

// Qt's standard options, read and taken out of argv by QCoreApplication,
// QGuiApplication, QApplication and the X11 platform plugin: each with
// whether a value follows it.
struct QtOption {
    const char* name;
    bool takesValue;
};
const QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

QCommandLineOption GameOption(const OptionSpec& spec) {
    QStringList names;
    if (spec.shortName) names << QString::fromLatin1(spec.shortName);
    names << QString::fromLatin1(spec.name);
    QCommandLineOption option(names);
    if (spec.valueName) option.setValueName(QString::fromLatin1(spec.valueName));
    return option;
}

QCommandLineOption PassedToQt(const QtOption& qt) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.takesValue) option.setValueName(QStringLiteral("VALUE"));
    return option;
}

// "-platform", "-style=Fusion" as "--platform", "--style=Fusion"; every
// other argument as it is.
QString WithQtOptionsLong(const QString& arg) {
    if (!arg.startsWith(QLatin1Char('-')) || arg.startsWith(QLatin1String("--"))) return arg;
    const QString name = arg.mid(1).section(QLatin1Char('='), 0, 0);
    for (const QtOption& qt : QtOptions)
        if (name == QLatin1String(qt.name)) return QLatin1Char('-') + arg;
    return arg;
}

std::string Local(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The unknown option as it was typed ("-x", "--autoplya"): the parser keeps
// only its name (one letter of a group of short options: "x" of "-hx").
std::string AsTyped(const QStringList& args, const QString& name) {
    for (const QString& arg : args.mid(1)) {
        const qsizetype dashes = arg.startsWith(QLatin1String("--")) ? 2 : 1;
        if (arg.startsWith(QLatin1Char('-')) && arg.mid(dashes).section(QLatin1Char('='), 0, 0) == name)
            return Local(arg.left(dashes) + name);
    }
    return "-" + Local(name);
}

// The parser's own words for a missing or unexpected value ("Missing value
// after '--seed'."), as the program's other messages are written.
std::string AsMessage(const QString& parserError) {
    QString text = parserError;
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return Local(text);
}

// Takes the options' values in; the first that does not fit is the error.
void TakeValues(const QCommandLineParser& parser, StartupOptions& options) {
    for (const OptionSpec& spec : Options) {
        const QString name = QString::fromLatin1(spec.name);
        if (!parser.isSet(name)) continue;
        if (!spec.valueName) {
            spec.take(options, "");
            continue;
        }
        for (const QString& value : parser.values(name)) {  // the last one counts
            const std::string text = Local(value);
            if (!spec.take(options, text.c_str())) {
                // TRANSLATORS: {option} is an option as typed ("--zoom"), {value} its value, {name} the value's name ("Z").
                options.error = Fill(Tr("{option}: \"{value}\" is not a valid {name}"),
                                     {{"option", "--" + std::string(spec.name)}, {"value", text}, {"name", spec.valueName}});
                return;
            }
        }
    }
    // Qt takes the last of each, as here.
    if (parser.isSet(QStringLiteral("platform")))
        options.qtPlatform = Local(parser.value(QStringLiteral("platform")));
    if (parser.isSet(QStringLiteral("display")))
        options.qtDisplay = Local(parser.value(QStringLiteral("display")));
}

constexpr size_t USAGE_WIDTH = 79;

// The words of `text` from column `column` of the current line on, wrapped
// to USAGE_WIDTH with the next lines starting at column `indent`; ends in a
// newline.
// Columns count characters: a UTF-8 character's continuation bytes take none.
size_t Columns(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Wrapped(const std::string& text, size_t column, size_t indent) {
    std::string out;
    size_t at = column;
    bool lineEmpty = true;
    for (size_t from = 0; from < text.size();) {
        const size_t space = std::min(text.find(' ', from), text.size());
        const std::string word = text.substr(from, space - from);
        from = space + 1;
        if (word.empty()) continue;
        if (!lineEmpty && at + 1 + Columns(word) > USAGE_WIDTH) {
            out += "\n" + std::string(indent, ' ');
            at = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++at;
        }
        out += word;
        at += Columns(word);
        lineEmpty = false;
    }
    return out + "\n";
}

}  // namespace

StartupOptions ParseStartupOptions(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << WithQtOptionsLong(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty()) args << QStringLiteral("vestrel");
    QCommandLineParser parser;
    for (const OptionSpec& spec : Options) parser.addOption(GameOption(spec));
    for (const QtOption& qt : QtOptions) parser.addOption(PassedToQt(qt));

    StartupOptions options;
    const bool parsed = parser.parse(args);
    // The language is taken even from a wrong command line, which is then told in it.
    if (parser.isSet(QStringLiteral("lang")))
        TakeLanguage(options, Local(parser.value(QStringLiteral("lang"))).c_str());
    if (!parser.unknownOptionNames().isEmpty())
        options.error = Fill(Tr("unknown option {option}"), {{"option", AsTyped(args, parser.unknownOptionNames().first())}});
    else if (!parsed)
        options.error = AsMessage(parser.errorText());
    else if (!parser.positionalArguments().isEmpty())
        options.error = Fill(Tr("unexpected argument {argument}"), {{"argument", Local(parser.positionalArguments().first())}});
    else
        TakeValues(parser, options);
    if (options.error.empty() && !options.autoplayGames &&
        (options.level || options.motives || options.shotsDir || options.interruptAfter || options.caseLogDir ||
         options.checkTexts))
        options.error = Tr("--level, --motives, --shots, --case-log, --check-texts and --interrupt-after go with --autoplay");
    return options;
}

std::string StartupUsage() {
    std::string usage = std::string(Tr("usage: vestrel [OPTION]...")) + "\n";
    usage += Wrapped(Tr("Vestrel, a deduction board game. Without options it starts the game."), 0, 0) + "\n";
    // The option column as GNU programs lay it out: "  -h, --help", and
    // long-only options under the long ones; then two spaces.
    size_t column = 0;
    auto left = [](const OptionSpec& spec) {
        const std::string shortName = spec.shortName ? std::string("-") + spec.shortName + ", " : "    ";
        return "  " + shortName + "--" + spec.name + (spec.valueName ? std::string(" ") + spec.valueName : "");
    };
    for (const OptionSpec& spec : Options) column = std::max(column, left(spec).size() + 2);
    for (const OptionSpec& spec : Options) {
        std::string line = left(spec);
        line.resize(column, ' ');
        usage += line + Wrapped(Tr(spec.help), column, column);
    }
    usage += "\n" + Wrapped(Tr("Qt's standard options (-platform NAME, -style NAME, ...) are also accepted."), 0, 0);
    usage += "\n" + Wrapped(Tr("Report bugs to your distribution's bug tracker (on Debian: reportbug vestrel)."), 0, 0);
    return usage;
}

std::string StartupVersion() {
    const std::string name = std::string("Vestrel ") + VESTREL_VERSION;
    const std::string copyright =
        std::string("Copyright (C) ") + VESTREL_RELEASE_YEAR + " The Vestrel developers";
    return name + "\n" + copyright + "\n" +
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<std::string> NoDisplayReason(const char* platformVar, const char* displayVar,
                                           const char* waylandVar) {
    auto empty = [](const char* s) { return !s || !*s; };
    // A chosen platform other than a windowing system (offscreen, minimal, vnc) needs no display.
    if (!empty(platformVar) && std::strncmp(platformVar, "xcb", 3) != 0 &&
        std::strncmp(platformVar, "wayland", 7) != 0)
        return std::nullopt;
    if (!empty(displayVar) || !empty(waylandVar)) return std::nullopt;
    return std::string(
        "vestrel: no display to open the game window on; run it under xvfb-run, or set "
        "QT_QPA_PLATFORM=offscreen");
}

std::string DisplayNotOpenedReason(const char* displayVar) {
    const std::string name = displayVar && *displayVar ? std::string(" ") + displayVar : std::string();
    return "vestrel: cannot open the display" + name +
           " for the game window; run it under xvfb-run, or set QT_QPA_PLATFORM=offscreen";
}
