// The key of encode and decode, from the command line or from a file.
#pragma once

#include "arguments.h"

#include <vector>

namespace quindle::cli {

// The key's digits: of --key's text, or of --key-file's (UTF-8), only the
// decimal digits of any script counting, as in the window. Throws a Refusal:
// exit_usage for a --key without a digit, exit_data for a key file without
// one or not in UTF-8, exit_no_input for a key file that cannot be read.
std::vector<int> read_key(const Arguments& arguments);

} // namespace quindle::cli
