#!/usr/bin/env bash
# The command line against the classic byte filters, on texts made here and
# removed again: enciphering 512 MiB of English from the page cache against
# cat copying it and tr doing a one-place shift on it; 256 MiB of mixed
# scripts (accented Latin, Greek, Cyrillic, CJK, emoji) against cat and
# iconv turning it into UTF-16; and the memory held for 6 GiB through a
# pipe. The programs take turns, round after round, so that a change in the
# machine's load falls on all of them alike; each ratio is taken within a
# round, and the least and the median of them are reported.
# bench/bench_cli.sh PATH-TO-quindles-decoder-cli [ROUNDS] [THREADS]
set -euo pipefail
cli=$1
rounds=${2:-7}
threads=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
key=31415926
thread_option=()
[ -n "$threads" ] && thread_option=(--threads "$threads")
cores=$(nproc)

# A file of `size` bytes made of `seed` repeated, cut at a line's end so
# that no character is cut in two.
make_text() { # seed size out
    local seed=$1 size=$2 out=$3
    cp "$seed" "$out"
    while [ "$(stat -c %s "$out")" -lt "$size" ]; do
        cat "$out" "$out" >"$out.twice"
        mv "$out.twice" "$out"
    done
    head -c "$size" "$out" | sed '$d' >"$out.cut"
    mv "$out.cut" "$out"
}

# The wall time of a command, in nanoseconds.
took() {
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo $((end - start))
}

run_cat() { cat "$1" >/dev/null; }
run_tr() { tr 'a-zA-Z' 'b-zaB-ZA' <"$1" >/dev/null; }
run_iconv() { iconv -f UTF-8 -t UTF-16 "$1" >/dev/null; }
run_cli() { "$cli" encode --key "$key" "${thread_option[@]}" "$1" >/dev/null; }

# Rounds of the reference programs and the command line, in turns; then
# per reference its ratios' least and median, in a table row.
compare() { # text reference...
    local text=$1
    shift
    local references=("$@") round name
    declare -A ratios=()
    for ((round = 0; round < rounds; round++)); do
        local cli_ns
        cli_ns=$(took run_cli "$text")
        for name in "${references[@]}"; do
            local ns
            ns=$(took "run_$name" "$text")
            ratios[$name]+="$(awk -v a="$cli_ns" -v b="$ns" 'BEGIN { printf "%.3f", a / b }') "
        done
        ratios[seconds]+="$(awk -v ns="$cli_ns" 'BEGIN { printf "%.3f", ns / 1e9 }') "
    done
    echo "| against | least | median |"
    echo "|---|---|---|"
    for name in "${references[@]}" seconds; do
        # shellcheck disable=SC2086
        printf '%s\n' ${ratios[$name]} | sort -g | awk -v name="$name" '
            { v[NR] = $1 }
            END { printf "| %s | %.2f | %.2f |\n", name == "seconds" ? "(its seconds)" : name, v[1],
                         NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
    done
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

used=${threads:-$cores}
echo "quindles-decoder-cli with $used thread(s) (--threads ${threads:-not given}), $cores cores this process may use;" \
     "$rounds rounds; load average $(load) at the start"
echo

english="$work/english.txt"
make_text "$here/fixtures/jargon_file_excerpt.txt" $((512 * 1024 * 1024)) "$english"
cat "$english" >/dev/null # into the page cache
echo "English, $(($(stat -c %s "$english") / 1024 / 1024)) MiB from the page cache to /dev/null, key of ${#key} digits"
compare "$english" cat tr
echo

# 6 GiB of the same English through a pipe in and out: what stays resident.
rss=$( { for _ in 1 2 3 4 5 6; do cat "$english"; done; } |
      /usr/bin/time -f %M "$cli" encode --key "$key" "${thread_option[@]}" 2>&1 >/dev/null | tail -n 1)
echo "6 GiB through a pipe: at most $((rss / 1024)) MiB resident (64 MiB allowed)"
rss=$(/usr/bin/time -f %M "$cli" encode --key "$key" "${thread_option[@]}" "$english" 2>&1 >/dev/null | tail -n 1)
echo "512 MiB from a file: at most $((rss / 1024)) MiB resident"
echo
rm -f "$english"

# Mixed scripts: accented Latin, Greek, Cyrillic, CJK, emoji and English.
seed="$work/mixed-seed.txt"
cat >"$seed" <<'TEXT'
Все счастливые семьи похожи друг на друга, каждая несчастливая семья несчастлива по-своему.
天下皆知美之為美，斯惡已；皆知善之為善，斯不善已。故有無相生，難易相成，長短相形。
Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος.
Longtemps, je me suis couché de bonne heure. Parfois, à peine ma bougie éteinte, mes yeux se fermaient si vite.
Über allen Gipfeln ist Ruh, in allen Wipfeln spürest du kaum einen Hauch; die Vögelein schweigen im Walde.
It was the best of times 😀, it was the worst of times 👍, it was the age of wisdom 🎉, it was the age of foolishness.
TEXT
mixed="$work/mixed.txt"
make_text "$seed" $((256 * 1024 * 1024)) "$mixed"
cat "$mixed" >/dev/null
echo "Mixed scripts, $(($(stat -c %s "$mixed") / 1024 / 1024)) MiB from the page cache to /dev/null"
compare "$mixed" cat iconv
echo
echo "load average $(load) at the end"
