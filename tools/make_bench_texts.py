#!/usr/bin/env python3
"""Writes bench/fixtures/widelands_<code>.txt: held-out prose for
bench_guess_keys, of a package that no language table is counted from.

Each file holds the longer strings of the game Widelands' translated
catalogues (its scenarios' dialogue and story, the maps' descriptions, the
tribes' encyclopedia and the game's own messages) in one language, one string a line, drawn evenly
through them until about 40 kB; for English, the catalogues' originals.
Besides the twenty languages the key guesser knows, it writes some it does
not know, for the benchmark's negatives.

Usage: tools/make_bench_texts.py [--debs FOLDER]

The package is fetched with `apt-get download` into a temporary folder
(nothing installed); with --debs, the .deb already in FOLDER is used.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_quadgrams  # noqa: E402

PACKAGE = "widelands-data"
FIXTURES = os.path.join(make_quadgrams.ROOT, "bench", "fixtures")
KNOWN = list(make_quadgrams.SOURCES)
# Languages of the Latin script the guesser has no table of.
UNKNOWN = ["ca", "eo", "eu", "gl", "lt", "la", "fy"]
FOLDERS = {"pt": "pt_BR"}
SIZE = 40_000
LEAST_WORDS = 4
CATALOGUES = ("scenario_*.mo", "map_*.mo", "mp_scenario_*.mo", "maps.mo",
              "tribes_encyclopedia.mo", "texts.mo", "tribes.mo", "widelands.mo")


def strings(root, code):
    folder = os.path.join(root, "usr/share/games/widelands/data/locale",
                          FOLDERS.get(code, "de" if code == "en" else code), "LC_MESSAGES")
    paths = sorted(p for pattern in CATALOGUES for p in glob.glob(os.path.join(folder, pattern)))
    lines = []
    seen = set()
    for text in make_quadgrams.message_paragraphs(paths, code == "en", LEAST_WORDS):
        text = " ".join(re.sub(r"[\[\]|]", " ", text).split())
        if text and text not in seen:
            seen.add(text)
            lines.append(text)
    total = sum(len(t) + 1 for t in lines)
    step = max(1.0, total / SIZE)
    return [t for i, t in enumerate(lines) if int(i / step) != int((i + 1) / step)]


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--debs", help="a folder holding the package's .deb file")
    options = arguments.parse_args()
    with tempfile.TemporaryDirectory() as work:
        packages = make_quadgrams.Packages(options.debs, work)
        root = packages.root(PACKAGE, "./usr/share/games/widelands/data/locale/*")
        version = packages.version(PACKAGE)
        for code in KNOWN + UNKNOWN:
            lines = strings(root, code)
            path = os.path.join(FIXTURES, "widelands_" + code + ".txt")
            with open(path, "w", encoding="utf-8") as out:
                out.write("\n".join(lines) + "\n")
            print("wrote bench/fixtures/widelands_%s.txt: %d lines" % (code, len(lines)))
        print("from", PACKAGE, version)


if __name__ == "__main__":
    main()
