/*
 * Carries out one command and turns its outcome into an exit status. The arguments are parsed
 * first, then a single switch picks the work. Parsing and work share one try block, so a refusal
 * thrown by either reaches the same handlers, which choose the message and the status. Other
 * exception types pass through to the caller.
 */
#include "run.h"

#include "arguments.h"
#include "cipher_stream.h"
#include "exit_status.h"
#include "fan_out.h"
#include "find_key.h"
#include "generate_key.h"
#include "key_source.h"
#include "output.h"

#include <QByteArray>

#include <cstdio>
#include <new>

namespace quindle::cli {

namespace {

void say_failure(const char* line)
{
    std::fprintf(stderr, "quindles-decoder-cli: %s\n", line);
}

// As many as asked, or one for each core the process may use.
int threads_of(const Arguments& arguments)
{
    return arguments.threads > 0 ? arguments.threads : cipher::available_cores();
}

void run_command(const Arguments& arguments)
{
    switch (arguments.command) {
    case Command::Help:
        write_standard_output(usage_text().toUtf8());
        return;
    case Command::Version:
        write_standard_output(QByteArray("quindles-decoder-cli " QUINDLE_VERSION "\n"));
        return;
    case Command::Encode:
    case Command::Decode: {
        CipherSettings settings;
        // The key is read before the Input object exists, so a refused key ends the command before
        // the input is touched.
        settings.key_digits = read_key(arguments);
        settings.direction = arguments.command == Command::Encode ? cipher::Direction::Forward
                                                                  : cipher::Direction::Backward;
        settings.start_letter = arguments.start_letter;
        settings.threads = threads_of(arguments);
        Input input(arguments.input);
        run_cipher(input, arguments.output, settings);
        return;
    }
    case Command::FindKey: {
        Input input(arguments.input);
        write_standard_output(find_keys_text(input, arguments.max_length, arguments.count, arguments.json,
                                             arguments.cribs));
        return;
    }
    case Command::GenerateKey:
        // The newline joins the key before the conversion, so both go out in one call.
        write_standard_output((generated_key(arguments.multi) + u'\n').toUtf8());
        return;
    case Command::CountLetters: {
        Input input(arguments.input);
        write_standard_output(count_letters_text(input, threads_of(arguments)));
        return;
    }
    }
}

} // namespace

int run(const QStringList& arguments)
{
    try {
        run_command(parse_arguments(arguments));
        return exit_ok;
    } catch (const ClosedPipe&) {
        // A reader that closes the pipe early, as head does, is no failure: nothing is printed.
        return exit_ok;
    } catch (const Refusal& refusal) {
        say_failure(refusal.what());
        return refusal.status();
    } catch (const std::bad_alloc&) {
        // A fixed literal, so that no string has to be built when memory has run out.
        say_failure("out of memory");
        return exit_io;
    }
}

} // namespace quindle::cli
