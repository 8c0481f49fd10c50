/*
 * Turns the words after the program's name into an Arguments value, or throws a Refusal with
 * exit_usage. The first word picks the command, and a loop then sorts the later words into an
 * input file and options. An option passes through takes_value, which tells whether this command
 * knows it, then setting_of, which brings clashes to light, and last apply, which stores it. So a
 * new option needs both an entry in the command's table and a branch in apply; with the entry
 * alone it would be accepted and ignored.
 */
#include "arguments.h"

#include "cipher.h"

#include <QHash>

namespace quindle::cli {

namespace {

// Builds the Refusal without throwing it, so that callers write throw themselves and the compiler
// sees that control ends there.
Refusal usage(const QString& what)
{
    return Refusal(exit_usage,
                   what + QStringLiteral(" (see quindles-decoder-cli --help)"));
}

std::optional<Command> command_named(const QString& name)
{
    if (name == u"encode")
        return Command::Encode;
    if (name == u"decode")
        return Command::Decode;
    if (name == u"find-key")
        return Command::FindKey;
    if (name == u"generate-key")
        return Command::GenerateKey;
    if (name == u"count-letters")
        return Command::CountLetters;
    return std::nullopt;
}

int positive_number(const QString& option, const QString& text, int most)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt clears ok for text that is no number or too large for an int. With most at 100, 1 and
    // 100 pass while 0 and 101 are refused. So --threads 0 cannot be typed, and the 0 in Arguments
    // keeps meaning that no number was given.
    if (!ok || n < 1 || n > most)
        throw usage(QStringLiteral("%1 takes a whole number from 1 to %2").arg(option).arg(most));
    return n;
}

// A count of letters of any size a text may hold: decimal digits alone.
std::uint64_t letter_number(const QString& option, const QString& text)
{
    // The largest value, 18446744073709551615, has 20 digits, so longer text is refused unread.
    bool ok = !text.isEmpty() && text.size() <= 20;
    for (const QChar c : text)
        ok = ok && c >= u'0' && c <= u'9';
    // Twenty digits can still be too much, as 99999999999999999999 is: toULongLong then clears ok
    // itself. The digit check is needed too, because toULongLong alone would skip spaces around
    // the number.
    const qulonglong n = ok ? text.toULongLong(&ok) : 0;
    if (!ok)
        throw usage(QStringLiteral("%1 takes a whole number from 0 to %2").arg(option).arg(UINT64_MAX));
    return n;
}

// Threads beyond the cores only wait their turn; the cap keeps a typing
// slip from asking for millions.
constexpr int most_threads = 1024;

// The options each command takes, and whether they take a value.
struct Option {
    const char16_t* name;
    bool takes_value;
};

// Tells whether the option takes a value. False comes back for a flag and for an unknown name
// alike, so the caller must look at known first.
bool takes_value(Command command, const QString& name, bool& known)
{
    static constexpr Option cipher_options[] = {
        {u"--key", true}, {u"--key-file", true}, {u"-o", true}, {u"--output", true},
        {u"--threads", true}, {u"--start-letter", true}};
    static constexpr Option count_options[] = {{u"--threads", true}};
    static constexpr Option find_options[] = {
        {u"--max-length", true}, {u"--count", true}, {u"--json", false}, {u"--crib", true}};
    static constexpr Option generate_options[] = {{u"--single", false}, {u"--multi", false}};
    const auto look = [&](const auto& options) {
        for (const Option& option : options) {
            if (name == option.name) {
                known = true;
                return option.takes_value;
            }
        }
        known = false;
        return false;
    };
    switch (command) {
    case Command::Encode:
    case Command::Decode:
        return look(cipher_options);
    case Command::FindKey:
        return look(find_options);
    case Command::GenerateKey:
        return look(generate_options);
    case Command::CountLetters:
        return look(count_options);
    default:
        known = false;
        return false;
    }
}

// The options that set the same thing, under one name: each may be given
// once, and a flag again only as itself.
QString setting_of(const QString& option)
{
    if (option == u"--key-file")
        return QStringLiteral("--key");
    if (option == u"--output")
        return QStringLiteral("-o");
    if (option == u"--multi")
        return QStringLiteral("--single");
    return option;
}

// Expects a name that takes_value has accepted; another falls through and changes nothing. A bad
// number throws from here. Only --crib adds to a list, the other branches overwrite, so refusing
// repeats is left to the caller.
void apply(Arguments& arguments, const QString& name, const QString& value)
{
    if (name == u"--key")
        arguments.key = value;
    else if (name == u"--key-file")
        arguments.key_file = value;
    else if (name == u"-o" || name == u"--output")
        arguments.output = value;
    else if (name == u"--max-length")
        arguments.max_length = positive_number(name, value, cipher::guess_keys_longest_key);
    else if (name == u"--count")
        arguments.count = positive_number(name, value, 100);
    else if (name == u"--json")
        arguments.json = true;
    else if (name == u"--crib")
        arguments.cribs.push_back(value);
    else if (name == u"--single")
        arguments.multi = false;
    else if (name == u"--multi")
        arguments.multi = true;
    else if (name == u"--threads")
        arguments.threads = positive_number(name, value, most_threads);
    else if (name == u"--start-letter")
        arguments.start_letter = letter_number(name, value);
}

} // namespace

Arguments parse_arguments(const QStringList& list)
{
    Arguments arguments;
    if (list.isEmpty())
        throw usage(QStringLiteral("a command is needed"));
    const QString& first = list.first();
    if (first == u"--help" || first == u"-h" || first == u"help") {
        arguments.command = Command::Help;
        return arguments;
    }
    if (first == u"--version") {
        arguments.command = Command::Version;
        return arguments;
    }
    const std::optional<Command> command = command_named(first);
    if (!command)
        throw usage(QStringLiteral("unknown command '%1'").arg(first));
    arguments.command = *command;

    bool input_given = false;
    bool options_end = false;
    // Each setting given so far, and the option that gave it.
    QHash<QString, QString> given;
    for (qsizetype i = 1; i < list.size(); ++i) {
        const QString& word = list[i];
        // Help wins over what follows it, but not over a mistake before it: encode --bogus --help
        // is refused. In a value's place, as in --key --help, the word has already been taken as
        // the value.
        if (!options_end && (word == u"--help" || word == u"-h")) {
            arguments.command = Command::Help;
            return arguments;
        }
        if (!options_end && word == u"--") {
            options_end = true;
            continue;
        }
        // A lone dash names the standard input, and after -- even a word like -notes.txt is a
        // file.
        if (options_end || !word.startsWith(u'-') || word == u"-") {
            if (arguments.command == Command::GenerateKey)
                throw usage(QStringLiteral("generate-key reads no file"));
            // The flag is needed because input holds a dash by default, so its text could not tell
            // a dash that was typed from none.
            if (input_given)
                throw usage(QStringLiteral("only one input file is read"));
            arguments.input = word;
            input_given = true;
            continue;
        }
        QString name = word;
        std::optional<QString> value;
        // Only a word with two dashes splits, at its first equals sign: --crib=a=b gives --crib
        // and a=b, while -o=x stays whole and is refused as unknown. --output= gives an empty
        // value, which is not the same as none, so the next word is left alone.
        if (const qsizetype equals = word.indexOf(u'='); word.startsWith(u"--") && equals > 0) {
            name = word.left(equals);
            value = word.mid(equals + 1);
        }
        bool known = false;
        const bool needs_value = takes_value(arguments.command, name, known);
        // The message names the option without what follows the equals sign, so a mistyped
        // --kye=123 does not print the digits.
        if (!known)
            throw usage(QStringLiteral("%1 takes no option '%2'").arg(first, name));
        if (needs_value && !value) {
            if (i + 1 == list.size())
                throw usage(QStringLiteral("%1 needs a value").arg(name));
            // The next word is taken whatever it looks like, so that -o - works; moving i past it
            // keeps the loop from reading it again as a file or an option.
            value = list[++i];
        } else if (!needs_value && value) {
            throw usage(QStringLiteral("%1 takes no value").arg(name));
        }
        // The last of two would win in silence, and the first be lost; a
        // known word may be given as often as there are words.
        const QString setting = setting_of(name);
        // With --key 12 --key-file k, both come down to the setting --key, and the differing names
        // refuse the pair. -o a -o b has one name twice and is refused because it takes a value,
        // while --json --json changes nothing and passes.
        if (const auto earlier = given.constFind(setting); earlier != given.cend() && name != u"--crib") {
            if (*earlier != name)
                throw usage(QStringLiteral("%1 and %2 cannot both be given").arg(*earlier, name));
            if (needs_value)
                throw usage(QStringLiteral("%1 is given twice").arg(name));
        }
        given.insert(setting, name);
        apply(arguments, name, value.value_or(QString()));
    }

    if (arguments.command == Command::Encode || arguments.command == Command::Decode) {
        // Equal means neither or both, and the loop has already refused both, so what is caught
        // here is neither.
        if (arguments.key.has_value() == arguments.key_file.has_value())
            throw usage(QStringLiteral("%1 needs one of --key DIGITS or --key-file FILE").arg(first));
        // An empty name comes from --output= or an empty word after -o; no -o at all is fine and
        // means the standard output.
        if (arguments.output && arguments.output->isEmpty())
            throw usage(QStringLiteral("-o needs a file name"));
    }
    return arguments;
}

QString usage_text()
{
    // The numbers in the text are typed by hand: the defaults 12 and 1 repeat max_length and count
    // in Arguments, so a change there needs one here.
    return QStringLiteral(
        "Usage:\n"
        "  quindles-decoder-cli encode (--key DIGITS | --key-file FILE) [FILE] [-o OUT]\n"
        "                              [--threads N] [--start-letter N]\n"
        "  quindles-decoder-cli decode (--key DIGITS | --key-file FILE) [FILE] [-o OUT]\n"
        "                              [--threads N] [--start-letter N]\n"
        "  quindles-decoder-cli find-key [FILE] [--max-length N] [--count N] [--json]\n"
        "                                [--crib WORD]...\n"
        "  quindles-decoder-cli generate-key [--single | --multi]\n"
        "  quindles-decoder-cli count-letters [FILE] [--threads N]\n"
        "  quindles-decoder-cli --help | --version\n"
        "\n"
        "Enciphers and deciphers UTF-8 texts of any size with a key of decimal digits,\n"
        "as Quindle's decoder does: every letter takes the next digit of the key, and\n"
        "the letters a to z and A to Z move along the alphabet by it.\n"
        "\n"
        "  --key DIGITS       the key; only its decimal digits count\n"
        "  --key-file FILE    read the key from FILE (kept out of the process list)\n"
        "  -o, --output OUT   write to OUT, replacing a regular file only once all is\n"
        "                     written; a descriptor (/dev/stdout) or a pipe is written\n"
        "                     through\n"
        "  --threads N        walk the text on N threads (one for each core it may use;\n"
        "                     1 walks it block by block on one)\n"
        "  --start-letter N   the text's first letter takes the key's digit at turn N,\n"
        "                     counted from 0, as if N letters came before it (0)\n"
        "  --max-length N     find keys of up to N digits (12; at most 32)\n"
        "  --count N          print the N likeliest keys (1)\n"
        "  --json             print the keys as JSON\n"
        "  --crib WORD        find only keys whose text holds WORD, a known word of it\n"
        "                     (may be given more than once)\n"
        "  --single, --multi  generate one digit, or five (the default)\n"
        "\n"
        "count-letters prints how many letters (turns of the key) a text holds: with\n"
        "--start-letter, pieces of a text enciphered apart join into the whole text\n"
        "enciphered.\n"
        "\n"
        "No FILE, or -, reads the standard input; no -o, or -o -, writes the standard\n"
        "output.\n"
        "Exit status: 0 done, 64 wrong command line or a --key without digits,\n"
        "65 invalid text or key file, 66 input missing or unreadable, 73 output cannot\n"
        "be made or is the input file, 74 read or write failed; SIGINT, SIGTERM and\n"
        "SIGHUP end it by the signal. See quindles-decoder-cli(1).\n");
}

} // namespace quindle::cli
