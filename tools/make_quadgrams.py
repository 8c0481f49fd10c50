#!/usr/bin/env python3
"""Counts the quadgrams of each language the key guesser knows and writes them
as cipher/quadgrams_<code>.cpp.

The texts, all running prose that Debian packages ship (no manual pages):
  en  Jane Austen's six novels (public domain), r-cran-janeaustenr (MIT).
  de fr es it nl pt
      the GNOME desktop help, gnome-user-docs (CC-BY-SA-3.0), and the Debian
      installation guide, installation-guide-amd64 (GPL-2), in each language;
  de fr es it pt
      also the Debian Reference, debian-reference-<code> (GPL-2+);
  pl  the GNOME desktop help and the LibreOffice help, libreoffice-help-pl
      (MPL-2.0), but for its Basic programming part.
Portuguese counts both the European and the Brazilian translations. A
translation's paragraphs that are word for word its English original's
(not yet translated) are left out.

Usage: tools/make_quadgrams.py [--debs FOLDER]

The packages are fetched with `apt-get download` into a temporary folder and
unpacked there (no root needed, nothing installed); with --debs, the .deb
files already in FOLDER are used instead. The output depends only on the
packages' texts: running it again gives the same files.

Per language, two tables of 27 symbols (26 letters, case folded, and a
boundary):
  spaced      every run of other characters between two Latin letters is
              one boundary; a text starts and ends with one.
  continuous  boundaries only at the start of a sentence or paragraph: for
              ciphertexts written without spaces or in groups of letters.
A letter outside a to z that is one of them with a mark (é, ä, ł) counts as
that letter: the cipher leaves it alone, and the guesser reads it so too.
Each count is stored as a byte: 0 for none, else 1 + round(ln(count) / ln(1.1)).
The bytes are compressed in qCompress's format and written as base64 lines.
Beside them, how often each letter outside a to z occurs (lower case), and
how many letters there are in all: the cipher leaves those letters alone, so
they tell the language whatever the key.
"""

import argparse
import base64
import collections
import glob
import gzip
import html.parser
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
import zlib

CIPHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cipher")

SYMBOLS = 27
BOUNDARY = 26
COUNT_BASE = 1.1
LINE = 100
# Letters outside a to z seen fewer times than this are left to the
# guesser's floor: a few stray names say nothing of the language.
MIN_OTHER_COUNT = 3

AUSTEN = ("r-cran-janeaustenr", "usr/lib/R/site-library/janeaustenr/data/Rdata.rdb")
HELP = "gnome-user-docs"
INSTALL = "installation-guide-amd64"


def reference(code):
    return "debian-reference-" + code


LANGUAGES = {
    "en": {"name": "English", "sources": [("austen",)]},
    "de": {"name": "German", "sources": [("help", "de"), ("install", "de"), ("reference", "de")]},
    "fr": {"name": "French", "sources": [("help", "fr"), ("install", "fr"), ("reference", "fr")]},
    "es": {"name": "Spanish", "sources": [("help", "es"), ("install", "es"), ("reference", "es")]},
    "it": {"name": "Italian", "sources": [("help", "it"), ("install", "it"), ("reference", "it")]},
    "nl": {"name": "Dutch", "sources": [("help", "nl"), ("install", "nl")]},
    "pt": {"name": "Portuguese",
           "sources": [("help", "pt"), ("help", "pt_BR"), ("install", "pt"), ("reference", "pt")]},
    "pl": {"name": "Polish", "sources": [("help", "pl"), ("office", "pl")]},
}

DESCRIPTIONS = {
    "austen": "Jane Austen's six novels (Emma, Mansfield Park, Northanger Abbey, Persuasion,\n"
              "Pride and Prejudice, Sense and Sensibility; public domain) as the Debian\n"
              "package r-cran-janeaustenr ships them (package licence MIT)",
    "help": "the GNOME desktop help (Debian package gnome-user-docs, CC-BY-SA-3.0)",
    "install": "the Debian installation guide (installation-guide-amd64, GPL-2)",
    "reference": "the Debian Reference (debian-reference-<code>, GPL-2+)",
    "office": "the LibreOffice help (libreoffice-help-<code>, MPL-2.0)",
}


# --- Jane Austen's novels, as R data ---------------------------------------

def novels(path):
    """The character vectors of an R lazy-load database: one per novel, a
    string per line. Each entry is a 4-byte length and a zlib stream holding
    R's XDR serialisation."""
    data = open(path, "rb").read()
    pos = 0
    while pos < len(data):
        stream = zlib.decompressobj()
        blob = stream.decompress(data[pos + 4:])
        pos = len(data) - len(stream.unused_data)
        if blob[:2] != b"X\n":
            sys.exit("unexpected R serialisation in " + path)
        p = 2
        (version,) = struct.unpack(">i", blob[p:p + 4])
        p += 12
        if version == 3:
            (length,) = struct.unpack(">i", blob[p:p + 4])
            p += 4 + length
        flags, count = struct.unpack(">ii", blob[p:p + 8])
        p += 8
        if flags & 0xFF != 16:  # STRSXP
            continue
        lines = []
        for _ in range(count):
            _, length = struct.unpack(">ii", blob[p:p + 8])
            p += 8
            if length < 0:  # NA
                continue
            lines.append(blob[p:p + length].decode("utf-8"))
            p += length
        yield "\n".join(lines)


# --- Paragraphs of the guides -----------------------------------------------

MALLARD = "{http://projectmallard.org/1.0/}"
# Markup whose words are commands, file names or key names, not the language.
MALLARD_SKIPPED = {"code", "cmd", "key", "keyseq", "output", "input", "screen", "file", "sys",
                   "app", "link", "var"}


def mallard_text(element):
    text = element.text or ""
    for child in element:
        if child.tag.replace(MALLARD, "") in MALLARD_SKIPPED:
            text += " "
        else:
            text += mallard_text(child)
        text += child.tail or ""
    return text


def help_paragraphs(root, folder):
    paragraphs = []
    for path in sorted(glob.glob(os.path.join(root, "usr/share/help", folder, "gnome-help",
                                              "*.page"))):
        for element in ET.parse(path).getroot().iter():
            if element.tag in (MALLARD + "p", MALLARD + "title", MALLARD + "desc"):
                paragraphs.append(mallard_text(element))
    return paragraphs


class HtmlParagraphs(html.parser.HTMLParser):
    """The text of each <p>, without what stands in code-like markup."""

    SKIPPED = {"code", "pre", "kbd", "tt", "samp", "strong", "script", "style"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paragraphs = []
        self.current = None
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag == "p":
            self.current = []
        elif tag in self.SKIPPED and self.current is not None:
            self.skipping += 1
            self.current.append(" ")

    def handle_endtag(self, tag):
        if tag == "p" and self.current is not None:
            self.paragraphs.append("".join(self.current))
            self.current = None
            self.skipping = 0
        elif tag in self.SKIPPED and self.skipping:
            self.skipping -= 1

    def handle_data(self, data):
        if self.current is not None and not self.skipping:
            self.current.append(data)


def html_paragraphs(paths):
    paragraphs = []
    for path in sorted(paths):
        parser = HtmlParagraphs()
        parser.feed(open(path, encoding="utf-8").read())
        paragraphs += parser.paragraphs
    return paragraphs


def install_paragraphs(root, folder):
    return html_paragraphs(glob.glob(os.path.join(
        root, "usr/share/doc/installation-guide-amd64", folder, "*.html")))


def reference_paragraphs(root, code):
    return html_paragraphs(glob.glob(os.path.join(
        root, "usr/share/debian-reference", "*." + code + ".html")))


def office_paragraphs(root, folder):
    base = os.path.join(root, "usr/share/libreoffice/help", folder, "text")
    # The Basic reference is mostly code.
    return html_paragraphs(p for p in glob.glob(os.path.join(base, "**", "*.html"), recursive=True)
                           if not p.startswith(os.path.join(base, "sbasic") + os.sep))


def normalised(paragraphs):
    return [p for p in (" ".join(q.split()) for q in paragraphs) if p]


# --- Fetching ----------------------------------------------------------------

class Packages:
    """Unpacks each package once, from --debs or fetched with apt-get."""

    def __init__(self, debs):
        self.work = tempfile.TemporaryDirectory()
        self.debs = debs
        self.unpacked = {}

    def root(self, package):
        if package in self.unpacked:
            return self.unpacked[package]
        folder = self.debs
        if not folder:
            folder = os.path.join(self.work.name, "debs")
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["apt-get", "download", package], cwd=folder, check=True)
        debs = sorted(f for f in os.listdir(folder)
                      if f.startswith(package + "_") and f.endswith(".deb"))
        if not debs:
            sys.exit("no .deb of " + package + " in the folder given")
        target = os.path.join(self.work.name, package)
        subprocess.run(["dpkg-deb", "-x", os.path.join(folder, debs[-1]), target], check=True)
        self.unpacked[package] = target
        return target


def source_text(packages, source):
    kind = source[0]
    if kind == "austen":
        root = packages.root(AUSTEN[0])
        return "\n".join(novels(os.path.join(root, AUSTEN[1])))
    if kind == "help":
        root = packages.root(HELP)
        english = set(normalised(help_paragraphs(root, "C")))
        own = normalised(help_paragraphs(root, source[1]))
    elif kind == "install":
        root = packages.root(INSTALL)
        english = set(normalised(install_paragraphs(root, "en")))
        own = normalised(install_paragraphs(root, source[1]))
    elif kind == "office":
        english = set(normalised(office_paragraphs(packages.root("libreoffice-help-en-us"),
                                                   "en-US")))
        own = normalised(office_paragraphs(packages.root("libreoffice-help-" + source[1]),
                                           source[1]))
    else:
        english = set(normalised(reference_paragraphs(packages.root(reference("en")), "en")))
        own = normalised(reference_paragraphs(packages.root(reference(source[1])), source[1]))
    return "\n\n".join(p for p in own if p not in english)


# --- Counting ------------------------------------------------------------------

def letters(word):
    return [ord(c) - ord("a") for c in word.lower()]


# Letters the cipher leaves alone but that are a to z with a mark (é, ä, ł):
# they count as their base letter, so a word keeps its shape around them.
EXTRA_BASES = {"\u0141": "L", "\u0142": "l"}


def base_letter(c):
    if c in EXTRA_BASES:
        return EXTRA_BASES[c]
    base = unicodedata.normalize("NFD", c)[0]
    return base if base != c and ("a" <= base <= "z" or "A" <= base <= "Z") else None


def folded(text):
    return "".join(base_letter(c) or c if ord(c) >= 0x80 else c for c in text)


def spaced(text):
    sequence = [BOUNDARY]
    for word in re.findall(r"[A-Za-z]+", text):
        sequence += letters(word)
        sequence.append(BOUNDARY)
    return sequence


def continuous(text):
    sequence = []
    for sentence in re.split(r"[.!?;:]|\n\s*\n", text):
        run = letters("".join(re.findall(r"[A-Za-z]", sentence)))
        if run:
            sequence.append(BOUNDARY)
            sequence += run
    sequence.append(BOUNDARY)
    return sequence


def quantised_counts(sequence):
    counts = collections.Counter()
    for i in range(len(sequence) - 3):
        a, b, c, d = sequence[i:i + 4]
        counts[((a * SYMBOLS + b) * SYMBOLS + c) * SYMBOLS + d] += 1
    table = bytearray(SYMBOLS ** 4)
    for index, count in counts.items():
        table[index] = min(255, 1 + round(math.log(count) / math.log(COUNT_BASE)))
    return bytes(table)


def other_letters(text):
    """How many Latin letters, and how often each other letter (lower case)."""
    latin = 0
    others = collections.Counter()
    for c in text:
        if "a" <= c <= "z" or "A" <= c <= "Z":
            latin += 1
        elif c.isalpha():
            others[c.lower()[0]] += 1
    return latin, others


def write(code, description, text):
    plain = folded(text)
    payload = quantised_counts(spaced(plain)) + quantised_counts(continuous(plain))
    packed = struct.pack(">I", len(payload)) + zlib.compress(payload, 9)
    encoded = base64.b64encode(packed).decode("ascii")
    lines = [encoded[i:i + LINE] for i in range(0, len(encoded), LINE)]
    latin, others = other_letters(text)
    kept = sorted((ord(c), n) for c, n in others.items() if n >= MIN_OTHER_COUNT)
    path = os.path.join(CIPHER, "quadgrams_" + code + ".cpp")
    with open(path, "w", encoding="ascii") as out:
        out.write("// Generated by tools/make_quadgrams.py: do not edit.\n//\n")
        out.write("// Counts of " + LANGUAGES[code]["name"] + ", from "
                  + description.replace("\n", "\n// ") + ".\n")
        out.write("// Two tables of 27^4 bytes, spaced and continuous; each byte 0 for none, else\n"
                  "// 1 + round(ln(count) / ln(1.1)); in qCompress's format, base64, one piece per\n"
                  "// line (a single literal this long is more than some compilers take). Then\n"
                  "// the letters outside a to z, lower case, with their counts.\n"
                  "#include \"language_models.h\"\n\n"
                  "namespace cipher::detail {\n\n"
                  "namespace {\n\n"
                  "const char* const pieces[] = {\n")
        for line in lines:
            out.write('    "' + line + '",\n')
        out.write("};\n\nconst OtherLetterCount others[] = {\n")
        for point, n in kept:
            out.write("    {0x%x, %d},\n" % (point, n))
        if not kept:
            out.write("    {0, 0},\n")
        out.write("};\n\n} // namespace\n\n")
        out.write("extern const CompiledCounts compiled_counts_" + code + " = {\n"
                  "    \"" + code + "\", pieces, sizeof pieces / sizeof pieces[0],\n"
                  "    others, " + str(len(kept)) + ", " + str(latin) + ", "
                  + str(sum(others.values())) + ",\n};\n\n"
                  "} // namespace cipher::detail\n")
    print("wrote", os.path.normpath(path), len(encoded), "base64 characters,",
          latin, "Latin letters")


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--debs", help="a folder holding the packages' .deb files")
    arguments.add_argument("languages", nargs="*", help="codes of the languages to count")
    options = arguments.parse_args()
    packages = Packages(options.debs)
    for code in options.languages or LANGUAGES:
        sources = LANGUAGES[code]["sources"]
        text = "\n\n".join(source_text(packages, s) for s in sources)
        kinds = []
        for s in sources:
            d = DESCRIPTIONS[s[0]].replace("<code>", s[1] if len(s) > 1 else "")
            if d not in kinds:
                kinds.append(d)
        write(code, ";\n".join(kinds), text)
    packages.work.cleanup()


if __name__ == "__main__":
    main()
