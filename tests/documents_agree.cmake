# The README and the manual page state the key finder's numbers as the code
# has them, and the manual page sends the reader only to documents the
# package installs.
# cmake -D source=DIR -D build=DIR -D work=DIR -P documents_agree.cmake
set(problems "")

function(read_code out file regex)
    file(READ "${source}/${file}" text)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "${file} no longer holds what this test reads: ${regex}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# Every number that `regex` captures in `text` must be `wanted`; there must be one.
function(check_each what text regex wanted)
    string(REGEX MATCHALL "${regex}" found "${text}")
    if(NOT found)
        set(problems "${problems}\n  ${what}: not stated" PARENT_SCOPE)
        return()
    endif()
    foreach(match IN LISTS found)
        string(REGEX MATCH "${regex}" match "${match}")
        if(NOT CMAKE_MATCH_1 STREQUAL wanted)
            set(problems "${problems}\n  ${what}: says '${CMAKE_MATCH_1}', the code ${wanted}"
                PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

read_code(cost cipher/guess_keys.cpp "digit_cost = ([0-9.]+) \\*")
read_code(most_digits cipher/cipher.h "guess_keys_longest_key = ([0-9]+);")
read_code(fewest_letters cipher/cipher.h "guess_keys_min_letters = ([0-9]+);")
read_code(find_key_digits commands/find_key_command.cpp "longest_key = ([0-9]+);")
read_code(loads_kept text_files/text_limits.h "loads_kept_for_undo = ([0-9]+);")
read_code(mib_kept text_files/text_limits.h "bytes_kept_for_undo = qint64\\(([0-9]+)\\) << 20;")

# Paragraphs as one line each, so that a sentence may break anywhere.
file(READ "${source}/README.md" readme)
string(REGEX REPLACE "[ \n]+" " " readme "${readme}")
file(READ "${source}/packaging/quindles-decoder.1.in" manual)
string(REGEX REPLACE "[ \n]+" " " manual "${manual}")

check_each("README, a key digit's cost" "${readme}" "([^ (]+) times ln 10" "${cost}")
check_each("README, Find the key's longest key" "${readme}" "finds keys of up to ([0-9]+) digits"
           "${find_key_digits}")
check_each("README, guess_keys' longest key" "${readme}"
           "([0-9]+) digits \\(`cipher::guess_keys_longest_key`\\)" "${most_digits}")
check_each("README, the letters needed" "${readme}"
           "at least ([0-9]+) (of the letters a to z|Latin letters)" "${fewest_letters}")
check_each("README, the loads Undo keeps" "${readme}" "Undo keeps the texts of the last ([0-9]+) loads"
           "${loads_kept}")
check_each("README, the memory Undo keeps" "${readme}" "at most ([0-9]+) MiB of them in all" "${mib_kept}")
check_each("manual page, Find the key's longest key" "${manual}" "keys of up to ([0-9]+) digits"
           "${find_key_digits}")
check_each("manual page, the letters needed" "${manual}" "at least ([0-9]+) of the letters a to z"
           "${fewest_letters}")

# The manual page as installed: each document its SEE ALSO names is there,
# and it names none but by an installed path.
set(prefix "${work}/prefix")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
execute_process(COMMAND gzip -dc "${prefix}/share/man/man1/quindles-decoder.1.gz"
                OUTPUT_VARIABLE installed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "no installed manual page")
endif()
string(FIND "${installed}" ".SH \"SEE ALSO\"" at)
if(at LESS 0)
    set(problems "${problems}\n  manual page: no SEE ALSO")
else()
    string(SUBSTRING "${installed}" ${at} -1 see_also)
    string(REGEX REPLACE "\n\\.SH .*" "" see_also "${see_also}")
    string(REGEX MATCHALL "\n\\.I \"[^\"]*\"" documents "${see_also}")
    foreach(document IN LISTS documents)
        string(REGEX REPLACE "\n\\.I \"([^\"]*)\"" "\\1" path "${document}")
        string(REPLACE "\\-" "-" path "${path}")
        if(NOT EXISTS "${path}")
            set(problems "${problems}\n  manual page: SEE ALSO names ${path}, not installed")
        endif()
    endforeach()
    string(REGEX REPLACE "\n\\.I \"[^\"]*\"" "" words "${see_also}")
    if(words MATCHES "README|source")
        set(problems "${problems}\n  manual page: SEE ALSO names a document the package does not ship")
    endif()
endif()
file(REMOVE_RECURSE "${prefix}")

if(problems)
    message(FATAL_ERROR "The documents disagree with the code or the package:${problems}")
endif()
