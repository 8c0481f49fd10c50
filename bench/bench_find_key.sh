#!/usr/bin/env bash
# The command line's find-key as a whole process, as a user runs it: its
# median time over enciphered passages of 40 to 1000 letters of each
# language's held-out prose, pinned to two cores, and its peak memory; a
# text of 1 Mi characters; and encode's memory beside it. With a second
# program, the same for it, and the ratios.
# Usage: bench/bench_find_key.sh CLI [OTHER_CLI]
set -euo pipefail
cli=$(realpath "$1")
other=${2:+$(realpath "$2")}
fixtures=$(dirname "$0")/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=0,1
rounds=${ROUNDS:-3}

# Passages of N Latin letters from the start of each line of a fixture that
# has enough, enciphered with a key of 1 to 12 digits.
python3 - "$fixtures" "$work" <<'EOF'
import glob, os, random, re, sys
fixtures, work = sys.argv[1:]
random.seed(20240613)
n = 0
for path in sorted(glob.glob(os.path.join(fixtures, "widelands_*.txt"))):
    text = open(path, encoding="utf-8").read().replace("\n", " ")
    starts = [m.start() for m in re.finditer(r"(?<![^\W\d_])[A-Za-z]", text)]
    for letters in (40, 80, 150, 300, 1000):
        for _ in range(2):
            start = random.choice(starts)
            out, taken = [], 0
            for c in text[start:]:
                if taken == letters:
                    break
                taken += c.isascii() and c.isalpha()
                out.append(c)
            if taken < letters:
                continue
            key = [random.randint(0, 9) for _ in range(random.randint(1, 12))]
            with open(os.path.join(work, "%d_%04d.txt" % (letters, n)), "w", encoding="utf-8") as f:
                f.write("".join(out))
            with open(os.path.join(work, "%d_%04d.key" % (letters, n)), "w") as f:
                f.write("".join(map(str, key)))
            n += 1
big = open(os.path.join(fixtures, "widelands_en.txt"), encoding="utf-8").read()
with open(os.path.join(work, "big.txt"), "w", encoding="utf-8") as f:
    f.write((big * (1024 * 1024 // len(big) + 1))[:1024 * 1024])
EOF

measure() {
    local program=$1 label=$2 times=() peak=0 ms kib file
    for file in "$work"/[0-9]*_*.txt; do
        "$program" encode --key-file "${file%.txt}.key" "$file" -o "$file.secret"
    done
    for _ in $(seq "$rounds"); do
        for file in "$work"/[0-9]*_*.txt.secret; do
            local start end
            start=$(date +%s%N)
            kib=$( { /usr/bin/time -f %M taskset -c "$cores" "$program" find-key "$file" >/dev/null; } 2>&1 )
            end=$(date +%s%N)
            times+=($(((end - start) / 1000)))
            ((kib > peak)) && peak=$kib
        done
    done
    ms=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}')
    "$program" encode --key 271828182845 "$work/big.txt" -o "$work/big.secret"
    local big_start big_end big_kib encode_kib
    big_start=$(date +%s%N)
    big_kib=$( { /usr/bin/time -f %M taskset -c "$cores" "$program" find-key "$work/big.secret" >/dev/null; } 2>&1 )
    big_end=$(date +%s%N)
    encode_kib=$( { /usr/bin/time -f %M taskset -c "$cores" "$program" encode --key 1 "$work/big.txt" -o "$work/big.out"; } 2>&1 )
    echo "$label: find-key median $ms ms over ${#times[@]} runs (40 to 1000 letters, cores $cores), peak $((peak / 1024)) MiB;" \
         "1 Mi characters $(((big_end - big_start) / 1000000)) ms, $((big_kib / 1024)) MiB; encode $((encode_kib / 1024)) MiB"
    echo "$ms $peak" >"$work/$label.result"
}

measure "$cli" this
if [ -n "$other" ]; then
    measure "$other" other
    read -r this_ms this_kib <"$work/this.result"
    read -r other_ms other_kib <"$work/other.result"
    awk -v a="$this_ms" -v b="$other_ms" -v c="$this_kib" -v d="$other_kib" \
        'BEGIN {printf "this / other: time %.2f, memory %.2f\n", a / b, c / d}'
fi
