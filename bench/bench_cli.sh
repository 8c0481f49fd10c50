#!/usr/bin/env bash
# The command line against the classic byte filters, on texts made here and
# removed again: enciphering 1 GiB of English from the page cache against
# tr doing a one-place shift on the same file, 512 MiB of mixed scripts
# against iconv checking and copying its UTF-8, and the memory held for
# 6 GiB through a pipe. Every figure is the best of three runs, and each
# ratio is taken within this run.
# bench/bench_cli.sh PATH-TO-quindles-decoder-cli
set -euo pipefail
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
key=31415926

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

# The best wall time of three runs of a command, in seconds.
best_of_three() {
    local best=
    for _ in 1 2 3; do
        local start end
        start=$(date +%s%N)
        "$@"
        end=$(date +%s%N)
        local took=$((end - start))
        if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

run_tr() { tr 'a-zA-Z' 'b-zaB-ZA' <"$1" >/dev/null; }
run_iconv() { iconv -f UTF-8 -t UTF-8 "$1" >/dev/null; }
run_cli() { "$cli" encode --key "$key" "$1" >/dev/null; }

english="$work/english.txt"
make_text "$here/fixtures/jargon_file_excerpt.txt" $((1024 * 1024 * 1024)) "$english"
cat "$english" >/dev/null # into the page cache
tr_time=$(best_of_three run_tr "$english")
cli_time=$(best_of_three run_cli "$english")
echo "English, $(($(stat -c %s "$english") / 1024 / 1024)) MiB from the page cache to /dev/null, key of ${#key} digits"
echo "| program | seconds | against tr |"
echo "|---|---|---|"
echo "| tr 'a-zA-Z' 'b-zaB-ZA' | $tr_time | 1.00 |"
echo "| quindles-decoder-cli encode | $cli_time | $(ratio "$cli_time" "$tr_time") |"
echo

# 6 GiB of the same English through a pipe in and out: what stays resident.
rss=$( { for _ in 1 2 3 4 5 6; do cat "$english"; done; } |
      /usr/bin/time -f %M "$cli" encode --key "$key" 2>&1 >/dev/null | tail -n 1)
echo "6 GiB through a pipe: at most $((rss / 1024)) MiB resident (the goal: 32 MiB)"
echo
rm -f "$english"

# Mixed scripts: Cyrillic, CJK, Greek, accented Latin and English.
seed="$work/mixed-seed.txt"
cat >"$seed" <<'TEXT'
Все счастливые семьи похожи друг на друга, каждая несчастливая семья несчастлива по-своему.
天下皆知美之為美，斯惡已；皆知善之為善，斯不善已。故有無相生，難易相成，長短相形。
Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος.
Longtemps, je me suis couché de bonne heure. Parfois, à peine ma bougie éteinte, mes yeux se fermaient si vite.
Über allen Gipfeln ist Ruh, in allen Wipfeln spürest du kaum einen Hauch; die Vögelein schweigen im Walde.
It was the best of times, it was the worst of times, it was the age of wisdom, it was the age of foolishness.
TEXT
mixed="$work/mixed.txt"
make_text "$seed" $((512 * 1024 * 1024)) "$mixed"
cat "$mixed" >/dev/null
iconv_time=$(best_of_three run_iconv "$mixed")
cli_time=$(best_of_three run_cli "$mixed")
echo "Mixed scripts, $(($(stat -c %s "$mixed") / 1024 / 1024)) MiB from the page cache to /dev/null"
echo "| program | seconds | against iconv |"
echo "|---|---|---|"
echo "| iconv -f UTF-8 -t UTF-8 | $iconv_time | 1.00 |"
echo "| quindles-decoder-cli encode | $cli_time | $(ratio "$cli_time" "$iconv_time") |"
