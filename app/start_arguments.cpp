/*
 * Sorts the command line in one pass, left to right, into file names, arguments for Qt and one
 * action. The first argument that settles the action ends the pass, so nothing after it is looked
 * at: `--help --bogus` gives Help, `--bogus --help` gives Usage. File names are kept as given
 * here; start_file_path resolves a relative one in a separate step.
 */
#include "start_arguments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace quindle {

namespace {

// Qt's own options (QGuiApplication and its X11 platform), with one dash or
// two; those that take a value take the next argument, or one after "=".
constexpr const char* qt_options_with_value[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowtitle", "qwindowicon", "session", "style", "stylesheet", "display",
    "geometry", "name", "title", "visual", "qmljsdebugger", "cmap", "ncols"};
constexpr const char* qt_options_alone[] = {"reverse", "nograb", "dograb", "sync", "widgetcount",
                                            "testability"};

bool in(const char* const* begin, const char* const* end, const QByteArray& name)
{
    // QByteArray's == compares the characters, case included, not the pointers.
    return std::any_of(begin, end, [&](const char* option) { return name == option; });
}

} // namespace

StartArguments read_start_arguments(int argc, char** argv)
{
    StartArguments arguments;
    if (argc > 0)
        arguments.qt_arguments.push_back(argv[0]);
    bool only_files = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A lone "-" counts as a file name, and after "--" so does anything, even "--help".
        if (only_files || argument == "-" || !argument.startsWith('-')) {
            arguments.files.append(QFile::decodeName(argument));
            continue;
        }
        if (argument == "--") {
            only_files = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            arguments.action = StartArguments::Action::Help;
            return arguments;
        }
        if (argument == "--version") {
            arguments.action = StartArguments::Action::Version;
            return arguments;
        }
        // One or two dashes come off, then the name ends at the first "=": "--platform=xcb" gives
        // "platform=xcb", equals 8 and name "platform".
        const QByteArray option = argument.mid(argument.startsWith("--") ? 2 : 1);
        const qsizetype equals = option.indexOf('=');
        const QByteArray name = equals < 0 ? option : option.left(equals);
        if (in(std::begin(qt_options_with_value), std::end(qt_options_with_value), name)) {
            // The pointer from argv is stored, not `argument`, whose bytes go at the end of this
            // turn of the loop.
            arguments.qt_arguments.push_back(argv[i]);
            arguments.names_display = arguments.names_display || name == "platform" || name == "display";
            if (equals < 0) {
                // Without "=", the value must be a further argument; `-style` in last place has
                // none, and reading on would pass argv's end.
                if (i + 1 == argc) {
                    arguments.action = StartArguments::Action::Usage;
                    arguments.problem = QStringLiteral("%1 takes a value").arg(QString::fromLocal8Bit(argument));
                    return arguments;
                }
                // The value is taken unexamined and the loop skips it: in `-title --help`,
                // "--help" is the title and no help is asked for.
                arguments.qt_arguments.push_back(argv[++i]);
            }
            continue;
        }
        // These take no value, so `-sync=1` falls through to the unknown options.
        if (equals < 0 && in(std::begin(qt_options_alone), std::end(qt_options_alone), name)) {
            arguments.qt_arguments.push_back(argv[i]);
            continue;
        }
        arguments.action = StartArguments::Action::Usage;
        arguments.problem = QStringLiteral("unknown option '%1'").arg(QString::fromLocal8Bit(argument));
        return arguments;
    }
    return arguments;
}

QString start_help_text()
{
    return QStringLiteral(
        "Usage: quindles-decoder [OPTION]... [FILE]...\n"
        "Enciphers and deciphers texts with a key of decimal digits, in a window.\n"
        "\n"
        "FILE, a UTF-8 text file, is loaded into the input area as Upload loads it;\n"
        "of several, the first is loaded and the rest are left.\n"
        "\n"
        "  -h, --help     show this help and end\n"
        "      --version  show the version and end\n"
        "  --             every argument after it is a file\n"
        "Qt's own options (-platform, -style, -display ...) are passed on to Qt.\n"
        "\n"
        "Exit status: 0 when the window was closed, 1 when it could not start,\n"
        "64 for an unknown option, 69 when there is no display to open it on.\n"
        "\n"
        "For scripts and pipes, and without a display: quindles-decoder-cli --help.\n");
}

QString start_file_path(const QString& given)
{
    if (QFileInfo(given).isAbsolute())
        return given;
    // Set but empty counts as unset, and the working folder is used.
    const QByteArray start = qgetenv("QUINDLE_START_FOLDER");
    const QString folder = start.isEmpty() ? QDir::currentPath() : QFile::decodeName(start);
    // Only joins the two: "/home/u" and "a.txt" give "/home/u/a.txt", whether or not such a file
    // exists.
    return QDir(folder).filePath(given);
}

} // namespace quindle
