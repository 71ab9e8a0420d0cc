/*
 * Turns the argument list into a CommandLine by matching each argument against two tables of
 * pointers to members. A flag sets its bool. A file option stores a string taken either from the
 * next argument or from after "=". Parsing stops at the first refused argument: its reason stays
 * in `error`, and fields set before it are kept.
 */
#include "app/command_line.h"

namespace orvex::app {

namespace {

/// Options that take a file name, and where the name goes.
struct FileOption {
    const char* name;
    // The member that receives the file name, so one loop serves every file option.
    QString CommandLine::*target;
};
constexpr FileOption kFileOptions[] = {
    {"--trace", &CommandLine::traceFile},
    {"--screenshot", &CommandLine::screenshotFile},
    {"--key-material", &CommandLine::keyMaterialFile},
};

/// Options that only switch something on.
struct FlagOption {
    const char* name;
    bool CommandLine::*target;
};
constexpr FlagOption kFlagOptions[] = {
    {"--demo", &CommandLine::demo},
    {"--help", &CommandLine::help},
    {"-h", &CommandLine::help},
    {"--version", &CommandLine::version},
    {"--udev-rule", &CommandLine::udevRule},
};

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Checking `error` in the condition leaves every argument after a refused one unread.
    for (qsizetype i = 0; i < arguments.size() && line.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        bool known = false;
        // "--help" and "-h" point at the same member, so either sets `help`.
        for (const FlagOption& option : kFlagOptions) {
            if (argument == QLatin1String(option.name)) {
                line.*option.target = true;
                known = true;
            }
        }
        if (known)
            continue;
        for (const FileOption& option : kFileOptions) {
            const QString name = QLatin1String(option.name);
            QString value;
            if (argument == name) {
                if (i + 1 == arguments.size()) {
                    line.error = name + QStringLiteral(" needs a file name");
                    break;
                }
                // Takes the next argument whatever it looks like, so "--trace --demo" stores
                // "--demo" as the trace file.
                value = arguments[++i];
            } else if (argument.startsWith(name + QLatin1Char('='))) {
                // For "--trace=log.txt" the name is 7 characters long, so mid(8) yields "log.txt".
                value = argument.mid(name.size() + 1);
            } else {
                continue;
            }
            known = true;
            // "--trace=" gives an empty value: it is refused, though the empty string is still
            // stored.
            if (value.isEmpty())
                line.error = name + QStringLiteral(" needs a file name");
            line.*option.target = value;
            break;
        }
        // An option missing its file name leaves `known` false, but its error is already set and
        // is not replaced here.
        if (!known && line.error.isEmpty())
            line.error = QStringLiteral("unknown argument: ") + argument;
    }
    return line;
}

QString commandLineHelp(const QString& program)
{
    // %1 is filled with `program`.
    return QStringLiteral("Usage: %1 [--demo] [--trace FILE] [--key-material FILE]\n"
                          "Configures Orvex game-controller boards connected over USB.\n"
                          "\n"
                          "  --demo               also list three emulated boards (Falconet, Kestrel32,\n"
                          "                       boot loader) besides any real ones\n"
                          "  --trace FILE         append one line per feature report exchanged with any\n"
                          "                       device to FILE\n"
                          "  --key-material FILE  take the Kestrel32 key material from FILE instead of\n"
                          "                       orvex-device-config/kestrel32.key in the user's or the\n"
                          "                       system's configuration folder\n"
                          "  --udev-rule          print the udev rule that lets the user at the seat use\n"
                          "                       the boards, and exit\n"
                          "  --help               show this help and exit\n"
                          "  --version            show the version and exit\n")
        .arg(program);
}

} // namespace orvex::app
