// The command line of quindles-decoder-cli, read into what it asks for.
#pragma once

#include "exit_status.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace quindle::cli {

enum class Command { Help, Version, Encode, Decode, FindKey, GenerateKey, CountLetters };

struct Arguments {
    Command command = Command::Help;
    // encode and decode: the key itself, or the file that holds it.
    std::optional<QString> key;
    std::optional<QString> key_file;
    // The input and the output ("-", or no output, for the standard input
    // and output).
    QString input = QStringLiteral("-");
    std::optional<QString> output;
    // encode, decode and count-letters: how many threads walk the text (0:
    // one for each core the process may use).
    int threads = 0;
    // encode and decode: the turn of the key the text's first letter takes.
    std::uint64_t start_letter = 0;
    // find-key
    int max_length = 12;
    int count = 1;
    bool json = false;
    std::vector<QString> cribs; // --crib, each a known word of the plain text
    // generate-key
    bool multi = true;
};

// Reads the arguments after the program's name. Throws a Refusal with
// exit_usage, saying what is wrong, for a command line it cannot follow.
Arguments parse_arguments(const QStringList& arguments);

// What --help prints.
QString usage_text();

} // namespace quindle::cli
