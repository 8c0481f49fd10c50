#!/usr/bin/env python3
"""Makes the language tables of the key guesser: languages/<code>.qgm, one a
language, and languages/SOURCES.md, which names the command, each table's
texts (Debian package and version) and their licences; and the stanza of
packaging/copyright that covers them.

Each language is counted from running prose of several kinds that Debian
packages ship: desktop help, system guides, office help, program messages
(the longer strings of a large program's translated catalogue), game
dialogue and the longer texts of games (descriptions, talk, histories).
SOURCES below names them. A translation's paragraphs that are word
for word its English original (not yet translated) are left out. Texts that
bench/fixtures holds are never counted.

Usage: tools/make_quadgrams.py [--debs FOLDER] [--jobs N] [--margins-only] [CODE ...]

The packages are fetched with `apt-get download` into a temporary folder and
unpacked there (no root needed, nothing installed); with --debs, the .deb
files already in FOLDER are used instead. The output depends only on the
packages' texts: running it again gives the same files. With --margins-only
the tables are left as they are and only their margins over the nearest
rival (below) are measured again.

Per language, two tables of 27 symbols (26 letters, case folded, and a
boundary), each -ln P(d | a b c) for every four symbols a b c d, smoothed by
interpolated absolute discounting, in 1/16 nat, rounded and capped at 255,
one byte an entry, indexed ((a * 27 + b) * 27 + c) * 27 + d:
  spaced      every run of other characters between two Latin letters is
              one boundary; a text starts and ends with one.
  continuous  boundaries only at the start of a sentence or paragraph: for
              ciphertexts written without spaces or in groups of letters.
A letter outside a to z that is one of them with a mark (é, ä, ł) counts as
that letter: the cipher leaves it alone, and the guesser reads it so too.

The file, little-endian:
  0   "QGM2"
  4   the ISO 639-1 code, ASCII, NUL-padded to 4 bytes
  8   u16 how many other letters follow the header
  10  i16 ln P(a letter is one of a to z), in 1/16 nat
  12  i16 ln P(an other letter the counts never saw), in 1/16 nat
  14  u16 what a window of held-out prose costs on average, spaced, and
  16  u16 continuous, in 1/1000 nat
  18  i16 x 26 ln P(letter) of a to z alone, in 1/16 nat
  70  u16 how much better a window of held-out prose reads in its own
  72  language than in the nearest other one, spaced, and continuous, in
      1/1000 nat (see RIVAL_CATALOGUES)
  74  per other letter: u32 code point (lower case), i16 ln P in 1/16 nat,
      2 bytes of padding; in order of code point
  then the spaced table and the continuous table, 27^4 bytes each.
The held-out prose of a language is each kind of its texts in turn, scored
by a table counted from the other kinds alone: what prose of a kind a table
has not seen costs.
"""

import argparse
import collections
import gettext
import glob
import gzip
import html.parser
import math
import multiprocessing
import os
import re
import struct
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
import zipfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "languages")

SYMBOLS = 27
BOUNDARY = 26
SCALE = 16
MAGIC = b"QGM2"
HEADER_SIZE = 74
# Absolute discounting: each seen n-gram gives up this much of its count to
# the shorter history's estimate, which unseen ones share.
DISCOUNT = 0.75
# Letters outside a to z seen fewer times than this are left to the
# guesser's floor: a few stray names say nothing of the language.
MIN_OTHER_COUNT = 3
# A letter outside a to z that a language's counts never saw: as likely as
# one seen half a time in this many letters, more than any counted text
# holds, so that no language is the likelier for having been counted from
# fewer.
UNSEEN_AMONG = 4e6
# One kind of text takes no more than this many characters, evenly drawn
# from all of it, so that no kind outweighs the others.
MOST_PER_SOURCE = 3_000_000
# How much of a kind of text is scored to tell what prose the table was not
# counted from costs.
HELD_OUT_SIZE = 200_000

# The margin of a language over its nearest rival is measured on program
# messages that no table is counted from: the longer strings of these
# packages' catalogues (English: their originals), in pieces of this many
# Latin letters, each scored in every table with the same letters; the
# median piece's margin is kept. A text of a language no table knows reads
# about as well in two of them, so its margin falls far short of this.
RIVAL_CATALOGUES = [("coreutils", "coreutils", "GPL-3+"), ("tar", "tar", "GPL-3+"),
                    ("sed", "sed", "GPL-3+"), ("grep", "grep", "GPL-3+"),
                    ("findutils", "findutils", "GPL-3+"), ("wget", "wget", "GPL-3+"),
                    ("bash", "bash", "GPL-3+"), ("gettext-base", "gettext-runtime", "GPL-3+"),
                    ("libglib2.0-data", "glib20", "LGPL-2.1+"),
                    ("libgtk2.0-common", "gtk20", "LGPL-2+"),
                    ("libgstreamer1.0-0", "gstreamer-1.0", "LGPL-2+"),
                    ("appstream", "appstream", "LGPL-2.1+"), ("packagekit", "PackageKit", "GPL-2+"),
                    ("shared-mime-info", "shared-mime-info", "GPL-2+")]
RIVAL_PIECE_LETTERS = 300
# The catalogues' own name for a language, where it is not its code.
RIVAL_FOLDERS = {"pt": "pt_BR"}

# --- The packages and what they hold -----------------------------------------

HELP = "gnome-user-docs"
INSTALL = "installation-guide-amd64"
DIALOGUE = "freedroidrpg-data"
STORY = "cataclysm-dda-data"
CIVILOPEDIA = "freeciv-data"

LICENCES = {
    "help": ("the GNOME desktop help", HELP, "CC-BY-SA-3.0"),
    "install": ("the Debian installation guide", INSTALL, "GPL-2"),
    "reference": ("the Debian Reference", "debian-reference-{code}", "GPL-2+"),
    "office": ("the LibreOffice help, but for its Basic programming part",
               "libreoffice-help-{code}", "MPL-2.0"),
    "messages": ("the LibreOffice program messages, their longer strings",
                 "libreoffice-l10n-{code}", "MPL-2.0"),
    "dialogue": ("the dialogue of the game FreedroidRPG", DIALOGUE, "GPL-2+"),
    "browser": ("the Firefox ESR program messages, their longer strings",
                "firefox-esr-l10n-{code}", "MPL-2.0"),
    "manual": ("the GNU Coreutils manual", "coreutils", "GFDL-1.3+ (no invariant sections)"),
    "story": ("the text of the game Cataclysm: Dark Days Ahead, its longer strings", STORY,
              "CC-BY-SA-3.0"),
    "history": ("the help and the nations' histories of the game Freeciv, their longer strings",
                CIVILOPEDIA, "GPL-2+"),
    "school": ("the Debian Edu manual", "debian-edu-doc-{code}", "GPL-2+"),
    "family": ("the program messages of Gramps, their longer strings", "gramps", "GPL-2+"),
    "image": ("the GIMP manual", "gimp-help-{code}", "GFDL-1.2+ (no invariant sections)"),
}

# Each source: (kind, the package's own name for the language).
SOURCES = {
    "en": [("help", "C"), ("install", "en"), ("reference", "en"), ("office", "en-US"),
           ("dialogue", "en"), ("manual", "en"), ("story", "en")],
    "de": [("help", "de"), ("install", "de"), ("reference", "de"), ("dialogue", "de"),
           ("story", "de"), ("history", "de")],
    "fr": [("help", "fr"), ("install", "fr"), ("reference", "fr"), ("dialogue", "fr"),
           ("story", "fr")],
    "es": [("help", "es"), ("install", "es"), ("reference", "es"), ("dialogue", "es")],
    "it": [("help", "it"), ("install", "it"), ("reference", "it"), ("dialogue", "it"),
           ("story", "it_IT"), ("history", "it")],
    "nl": [("help", "nl"), ("install", "nl"), ("office", "nl"), ("history", "nl")],
    "pt": [("help", "pt"), ("help", "pt_BR"), ("install", "pt"), ("reference", "pt"),
           ("dialogue", "pt_BR")],
    "pl": [("help", "pl"), ("office", "pl"), ("story", "pl"), ("history", "pl")],
    "sv": [("help", "sv"), ("install", "sv"), ("office", "sv"), ("dialogue", "sv")],
    "da": [("help", "da"), ("install", "da"), ("office", "da"), ("school", "da"), ("history", "da"),
           ("messages", "da"), ("browser", "da")],
    "nb": [("messages", "nb"), ("browser", "nb-NO"), ("school", "nb-no"), ("story", "nb"),
           ("history", "nb")],
    "fi": [("help", "fi"), ("office", "fi"), ("history", "fi")],
    "cs": [("help", "cs"), ("install", "cs"), ("office", "cs"), ("dialogue", "cs")],
    "sk": [("office", "sk"), ("messages", "sk"), ("browser", "sk"), ("family", "sk")],
    "hr": [("help", "hr"), ("messages", "hr"), ("browser", "hr"), ("image", "hr")],
    "sl": [("help", "sl"), ("office", "sl"), ("family", "sl"), ("image", "sl")],
    "ro": [("help", "ro"), ("install", "ro"), ("messages", "ro"), ("browser", "ro")],
    "hu": [("help", "hu"), ("office", "hu"), ("dialogue", "hu"), ("story", "hu"),
           ("history", "hu")],
    "tr": [("help", "tr"), ("office", "tr"), ("history", "tr")],
    "id": [("help", "id"), ("install", "id"), ("office", "id"), ("history", "id")],
}

NAMES = {
    "en": "English", "de": "German", "fr": "French", "es": "Spanish", "it": "Italian",
    "nl": "Dutch", "pt": "Portuguese", "pl": "Polish", "sv": "Swedish", "da": "Danish",
    "nb": "Norwegian Bokmål", "fi": "Finnish", "cs": "Czech", "sk": "Slovak",
    "hr": "Croatian", "sl": "Slovenian", "ro": "Romanian", "hu": "Hungarian",
    "tr": "Turkish", "id": "Indonesian",
}


def package_of(kind, code):
    name = LICENCES[kind][1]
    return name.replace("{code}", code.lower())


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


def school_paragraphs(root, folder):
    # The newest release's manual only: the older ones are much the same text.
    return html_paragraphs(glob.glob(os.path.join(
        root, "usr/share/doc/debian-edu-doc-" + folder, "debian-edu-bookworm-manual.html")))


def image_paragraphs(root, folder):
    return html_paragraphs(glob.glob(os.path.join(root, "usr/share/gimp/2.0/help", folder, "**",
                                                  "*.html"), recursive=True))


# Markup, placeholders and mnemonics of program messages: not words.
MESSAGE_NOISE = re.compile(r"<[^>]*>|%\d*\$?[a-zA-Z]|%\d+|\$\{?\w+\}?|\{[^}]*\}|&\w+;|\\n|[~_&]")


def catalogue(path):
    """msgid -> msgstr of a compiled catalogue, singular forms only."""
    with open(path, "rb") as f:
        entries = gettext.GNUTranslations(f)._catalog
    return {k: v for k, v in entries.items() if isinstance(k, str) and k}


def message_paragraphs(paths, english, least_words):
    """The longer strings of catalogues: their translations, or their
    English originals; a translation left as its original is skipped."""
    paragraphs = []
    for path in sorted(paths):
        for original, translated in sorted(catalogue(path).items()):
            if not english and translated == original:
                continue
            # A message's context (before \x04) is no part of its text.
            text = MESSAGE_NOISE.sub(" ", original.split("\x04")[-1] if english else translated)
            if len(text.split()) >= least_words:
                paragraphs.append(text)
    return paragraphs


def fluent_paragraphs(path, least_words):
    """The longer messages of a Firefox language pack's Fluent files: each
    value and attribute, its placeholders and markup left out."""
    paragraphs = []
    with zipfile.ZipFile(path) as pack:
        for name in sorted(n for n in pack.namelist() if n.endswith(".ftl")):
            for line in pack.read(name).decode("utf-8").split("\n"):
                match = re.match(r"^\s*\.?[\w-]+\s*=\s*(.+)$", line) or re.match(r"^\s+(.+)$", line)
                if not match or line.lstrip().startswith(("#", "[", "*", "}")):
                    continue
                text = MESSAGE_NOISE.sub(" ", re.sub(r"\{[^}]*\}", " ", match.group(1)))
                if len(text.split()) >= least_words:
                    paragraphs.append(text)
    return paragraphs


def manual_paragraphs(path):
    """The running text of an Info manual: paragraphs of lines that start at
    the margin, without menus, node lines and indented examples."""
    paragraphs = []
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        blocks = re.split(r"\n\s*\n", f.read())
    for block in blocks:
        lines = block.split("\n")
        if any(l.startswith((" ", "\t", "*", "\x1f", "File:", "-")) for l in lines):
            continue
        text = " ".join(lines)
        if len(text.split()) >= 8:
            paragraphs.append(text)
    return paragraphs


def normalised(paragraphs):
    return [p for p in (" ".join(q.split()) for q in paragraphs) if p]


# --- Fetching ----------------------------------------------------------------

class Packages:
    """Unpacks each package once, from --debs or fetched with apt-get."""

    def __init__(self, debs, work):
        self.work = work
        self.debs = debs
        self.unpacked = {}

    def deb(self, package):
        folder = self.debs
        if not folder:
            folder = os.path.join(self.work, "debs")
            os.makedirs(folder, exist_ok=True)
            if not any(f.startswith(package + "_") for f in os.listdir(folder)):
                subprocess.run(["apt-get", "download", package], cwd=folder, check=True,
                               stdout=subprocess.DEVNULL)
        debs = sorted(f for f in os.listdir(folder)
                      if f.startswith(package + "_") and f.endswith(".deb"))
        if not debs:
            sys.exit("no .deb of " + package + " in the folder given")
        return os.path.join(folder, debs[-1])

    def version(self, package):
        return subprocess.run(["dpkg-deb", "-f", self.deb(package), "Version"], check=True,
                              capture_output=True, text=True).stdout.strip()

    def root(self, package, *members):
        """The package unpacked; with members, only those paths (globs)."""
        key = (package,) + members
        if key in self.unpacked:
            return self.unpacked[key]
        target = os.path.join(self.work, "x", package + str(len(self.unpacked)))
        os.makedirs(target, exist_ok=True)
        if members:
            tar = subprocess.Popen(["dpkg-deb", "--fsys-tarfile", self.deb(package)],
                                   stdout=subprocess.PIPE)
            subprocess.run(["tar", "-x", "-C", target, "--wildcards"] + list(members),
                           stdin=tar.stdout, check=True)
            tar.wait()
        else:
            subprocess.run(["dpkg-deb", "-x", self.deb(package), target], check=True)
        self.unpacked[key] = target
        return target


def source_paragraphs(packages, kind, folder):
    if kind == "help":
        root = packages.root(HELP)
        english = set(normalised(help_paragraphs(root, "C")))
        own = normalised(help_paragraphs(root, folder))
    elif kind == "install":
        root = packages.root(INSTALL)
        english = set(normalised(install_paragraphs(root, "en")))
        own = normalised(install_paragraphs(root, folder))
    elif kind == "reference":
        english = set(normalised(reference_paragraphs(packages.root(package_of(kind, "en")),
                                                      "en")))
        own = normalised(reference_paragraphs(packages.root(package_of(kind, folder)), folder))
    elif kind == "office":
        english = set(normalised(office_paragraphs(packages.root(package_of(kind, "en-us")),
                                                   "en-US")))
        own = normalised(office_paragraphs(packages.root(package_of(kind, folder)), folder))
    elif kind == "messages":
        root = packages.root(package_of(kind, folder))
        english = set()
        own = normalised(message_paragraphs(
            glob.glob(os.path.join(root, "usr/lib/libreoffice/program/resource", "*",
                                   "LC_MESSAGES", "*.mo")), False, 4))
    elif kind == "browser":
        root = packages.root(package_of(kind, folder))
        english = set()
        own = normalised(fluent_paragraphs(
            glob.glob(os.path.join(root, "usr/lib/firefox-esr/browser/extensions", "*.xpi"))[0], 4))
    elif kind in ("story", "history", "family"):
        package, domains = {"story": (STORY, ["cataclysm-dda"]),
                            "history": (CIVILOPEDIA, ["freeciv-core", "freeciv-nations"]),
                            "family": ("gramps", ["gramps"])}[kind]
        # English: the originals of its fullest translation.
        language = {"story": "es_ES", "history": "de"}.get(kind) if folder == "en" else folder
        members = ["./usr/share/locale/%s/LC_MESSAGES/%s.mo" % (language, d) for d in domains]
        root = packages.root(package, *members)
        english = set()
        # Its names of things are single words; its descriptions, talk and
        # histories run to whole sentences.
        own = normalised(message_paragraphs([os.path.join(root, m) for m in members],
                                            folder == "en", 6))
    elif kind == "image":
        english = set(normalised(image_paragraphs(packages.root(package_of(kind, "en")), "en")))
        own = normalised(image_paragraphs(packages.root(package_of(kind, folder)), folder))
    elif kind == "school":
        english = set(normalised(school_paragraphs(packages.root(package_of(kind, "en")), "en")))
        own = normalised(school_paragraphs(packages.root(package_of(kind, folder)), folder))
    elif kind == "dialogue":
        root = packages.root(DIALOGUE, "./usr/share/locale/*/LC_MESSAGES/freedroidrpg-dialogs.mo")
        english = set()
        language = "de" if folder == "en" else folder
        own = normalised(message_paragraphs(
            [os.path.join(root, "usr/share/locale", language, "LC_MESSAGES",
                          "freedroidrpg-dialogs.mo")], folder == "en", 3))
    else:
        root = packages.root("coreutils", "./usr/share/info/*")
        english = set()
        own = normalised(manual_paragraphs(os.path.join(root, "usr/share/info/coreutils.info.gz")))
    if folder not in ("C", "en", "en-US"):
        own = [p for p in own if p not in english]
    # Evenly through the source, up to its share.
    total = sum(len(p) + 2 for p in own)
    if total > MOST_PER_SOURCE:
        step = total / MOST_PER_SOURCE
        own = [p for i, p in enumerate(own) if int(i / step) != int((i + 1) / step) or step < 1]
    return own


# --- Counting ------------------------------------------------------------------

# Letters the cipher leaves alone but that are a to z with a mark (é, ä, ł):
# they count as their base letter, so a word keeps its shape around them.
EXTRA_BASES = {"\u0141": "L", "\u0142": "l", "\u0131": "i", "\u00f8": "o", "\u00d8": "O",
               "\u0111": "d", "\u0110": "D"}


def base_letter(c):
    if c in EXTRA_BASES:
        return EXTRA_BASES[c]
    base = unicodedata.normalize("NFD", c)[0]
    return base if base != c and ("a" <= base <= "z" or "A" <= base <= "Z") else None


def folded(text):
    return "".join(base_letter(c) or c if ord(c) >= 0x80 else c for c in text)


def symbols(word):
    return [ord(c) - ord("a") for c in word.lower()]


def spaced(text):
    sequence = [BOUNDARY, BOUNDARY, BOUNDARY]
    for word in re.findall(r"[A-Za-z]+", text):
        sequence += symbols(word)
        sequence.append(BOUNDARY)
    return sequence


def continuous(text):
    sequence = [BOUNDARY, BOUNDARY]
    for sentence in re.split(r"[.!?;:]|\n\s*\n", text):
        run = symbols("".join(re.findall(r"[A-Za-z]", sentence)))
        if run:
            sequence.append(BOUNDARY)
            sequence += run
    sequence.append(BOUNDARY)
    return sequence


def count(sequences):
    counts = [0] * SYMBOLS ** 4
    for sequence in sequences:
        index = 0
        for i, s in enumerate(sequence):
            index = (index * SYMBOLS + s) % SYMBOLS ** 4
            if i >= 3:
                counts[index] += 1
    return counts


def interpolate(counts, order, lower):
    """P(d | history) for every history of the order, from its n-gram counts
    and the shorter history's estimate."""
    histories = SYMBOLS ** (order - 1)
    shorter_of = histories // SYMBOLS
    p = [0.0] * (histories * SYMBOLS)
    for h in range(histories):
        row = counts[h * SYMBOLS:(h + 1) * SYMBOLS]
        total = sum(row)
        base = (h % shorter_of if order > 1 else 0) * SYMBOLS
        back = lower[base:base + SYMBOLS]
        if total == 0:
            p[h * SYMBOLS:(h + 1) * SYMBOLS] = back
            continue
        spare = DISCOUNT * sum(1 for c in row if c) / total
        p[h * SYMBOLS:(h + 1) * SYMBOLS] = [
            max(c - DISCOUNT, 0.0) / total + spare * b for c, b in zip(row, back)]
    return p


def smoothed(counts):
    """-ln P(d | a b c) in 1/16 nat, capped at 255; and P(d) alone."""
    orders = {4: counts}
    for order in (3, 2, 1):
        size = SYMBOLS ** order
        shorter = [0] * size
        longer = orders[order + 1]
        for i, c in enumerate(longer):
            if c:
                shorter[i % size] += c
        orders[order] = shorter
    all_ = sum(orders[1])
    p = [(c + 1) / (all_ + SYMBOLS) for c in orders[1]]
    unigram = p
    for order in (2, 3, 4):
        p = interpolate(orders[order], order, p)
    table = bytes(min(255, round(-math.log(x) * SCALE)) for x in p)
    return table, unigram


def cost_per_window(table, sequences):
    total = 0
    windows = 0
    for sequence in sequences:
        index = 0
        for i, s in enumerate(sequence):
            index = (index * SYMBOLS + s) % SYMBOLS ** 4
            if i >= 3:
                total += table[index]
                windows += 1
    return total / SCALE / max(windows, 1)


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


def scaled(p):
    return round(math.log(p) * SCALE)


def tables(paragraphs):
    plain = folded("\n\n".join(paragraphs))
    spaced_table, unigram = smoothed(count([spaced(plain)]))
    continuous_table, _ = smoothed(count([continuous(plain)]))
    return spaced_table, continuous_table, unigram


def sample(paragraphs, size=HELD_OUT_SIZE):
    total = sum(len(p) + 2 for p in paragraphs)
    step = max(1.0, total / size)
    return [p for i, p in enumerate(paragraphs) if int(i / step) != int((i + 1) / step)]


# Kinds of text of one program share its words: for what unseen prose
# costs, they count as one kind.
SAME_PROGRAM = {"messages": "office"}


def held_out_costs(code, sources):
    """What prose of a kind the table was not counted from costs: each kind
    of text scored by a table of the others (one kind alone: each half of it
    by a table of the other), the kinds' costs averaged."""
    kinds = {}
    for (kind, _), paragraphs in zip(SOURCES[code], sources):
        kinds.setdefault(SAME_PROGRAM.get(kind, kind), []).extend(paragraphs)
    sources = list(kinds.values())
    if len(sources) == 1:
        only = sources[0]
        sources = [only[:len(only) // 2], only[len(only) // 2:]]
    spaced_costs = []
    continuous_costs = []
    for k, held in enumerate(sources):
        others = [p for i, s in enumerate(sources) if i != k for p in s]
        spaced_table, continuous_table, _ = tables(others)
        held = [folded(p) for p in sample(held)]
        spaced_costs.append(cost_per_window(spaced_table, [spaced(p) for p in held]))
        continuous_costs.append(cost_per_window(continuous_table, [continuous(p) for p in held]))
    return sum(spaced_costs) / len(spaced_costs), sum(continuous_costs) / len(continuous_costs)


def make_table(code, sources):
    paragraphs = [p for s in sources for p in s]
    text = "\n\n".join(paragraphs)
    spaced_table, continuous_table, unigram = tables(paragraphs)
    spaced_cost, continuous_cost = held_out_costs(code, sources)

    boundary = unigram[BOUNDARY]
    letters = [scaled(unigram[d] / (1 - boundary)) for d in range(26)]
    latin, others = other_letters(text)
    all_ = latin + sum(others.values())
    kept = sorted((ord(c), scaled(n / all_)) for c, n in others.items() if n >= MIN_OTHER_COUNT)
    header = MAGIC + code.encode("ascii").ljust(4, b"\0")
    header += struct.pack("<HhhHH", len(kept), scaled(latin / all_), scaled(0.5 / UNSEEN_AMONG),
                          round(spaced_cost * 1000), round(continuous_cost * 1000))
    header += struct.pack("<26h", *letters)
    header += struct.pack("<HH", 0, 0)  # measured once every table is made
    for point, score in kept:
        header += struct.pack("<Ihxx", point, score)
    with open(os.path.join(OUT, code + ".qgm"), "wb") as out:
        out.write(header + spaced_table + continuous_table)
    return code, latin, spaced_cost, continuous_cost


# --- The margin over the nearest rival ----------------------------------------

def read_table(code):
    """A table as written: its header's fields the guesser scores with, and
    its two tables. One of the older layout, without the margins, gains them."""
    with open(os.path.join(OUT, code + ".qgm"), "rb") as f:
        data = f.read()
    if data[:4] == b"QGM1":
        data = MAGIC + data[4:70] + struct.pack("<HH", 0, 0) + data[70:]
    others, latin, floor = struct.unpack_from("<Hhh", data, 8)
    scores = {}
    for i in range(others):
        point, score = struct.unpack_from("<Ih", data, HEADER_SIZE + 8 * i)
        scores[chr(point)] = score
    start = HEADER_SIZE + 8 * others
    return {"data": data, "latin": latin, "floor": floor, "others": scores,
            "spaced": data[start:start + SYMBOLS ** 4],
            "continuous": data[start + SYMBOLS ** 4:start + 2 * SYMBOLS ** 4]}


# Romanian's s and t with a comma below, often written with a cedilla.
TWINS = {"\u015f": "\u0219", "\u0219": "\u015f", "\u0163": "\u021b", "\u021b": "\u0163"}


def other_score(table, c):
    own = table["others"].get(c)
    twin = table["others"].get(TWINS.get(c))
    if own is None or (twin is not None and twin > own):
        own = twin
    return table["floor"] if own is None else own


def piece_costs(tables, piece):
    """What a piece costs a window in each table, spaced and continuous, its
    letters outside a to z counted as the guesser counts them."""
    plain = folded(piece)
    sequences = {"spaced": spaced(plain),
                 "continuous": [BOUNDARY] * 3 + symbols("".join(re.findall(r"[A-Za-z]", plain)))
                 + [BOUNDARY]}
    latin = sum(1 for c in piece if "a" <= c <= "z" or "A" <= c <= "Z")
    others = [c.lower()[0] for c in piece if ord(c) >= 0x80 and c.isalpha()]
    others = [c for c in others if any(other_score(t, c) != t["floor"] for t in tables.values())]
    costs = {}
    for code, table in tables.items():
        fixed = table["latin"] * latin + sum(other_score(table, c) for c in others)
        for form, sequence in sequences.items():
            grid = table[form]
            total = 0
            index = 0
            for i, s in enumerate(sequence):
                index = (index * SYMBOLS + s) % SYMBOLS ** 4
                if i >= 3:
                    total += grid[index]
            costs[code, form] = (total - fixed) / SCALE / (len(sequence) - 3)
    return costs


def pieces(paragraphs, letters=RIVAL_PIECE_LETTERS):
    """The text in pieces of `letters` Latin letters, cut between words."""
    out = []
    current = []
    count_ = 0
    for word in " ".join(paragraphs).split():
        current.append(word)
        count_ += sum(1 for c in word if "a" <= c <= "z" or "A" <= c <= "Z")
        if count_ >= letters:
            out.append(" ".join(current))
            current = []
            count_ = 0
    return out


def catalogue_paragraphs(packages, code):
    """The longer strings of RIVAL_CATALOGUES in one language."""
    folder = "de" if code == "en" else RIVAL_FOLDERS.get(code, code)
    paths = []
    for package, domain, _ in RIVAL_CATALOGUES:
        member = "./usr/share/locale/%s/LC_MESSAGES/%s.mo" % (folder, domain)
        try:
            root = packages.root(package, member)
        except subprocess.CalledProcessError:
            continue  # the package has no catalogue of this language
        paths.append(os.path.join(root, member))
    paragraphs = []
    for path in sorted(paths):
        try:
            paragraphs += message_paragraphs([path], code == "en", 4)
        except UnicodeDecodeError:
            continue  # a catalogue that says it is UTF-8 but is not (Slovenian wget's)
    return normalised(paragraphs)


def rival_margin(arguments):
    debs, work, code, codes = arguments
    tables = {c: read_table(c) for c in codes}
    held = pieces(sample(catalogue_paragraphs(Packages(debs, work), code)))
    margins = {}
    for form in ("spaced", "continuous"):
        found = []
        for piece in held:
            costs = piece_costs(tables, piece)
            own = costs[code, form]
            found.append(min(costs[c, form] for c in codes if c != code) - own)
        found.sort()
        margins[form] = found[len(found) // 2] if found else 0.0
    return code, margins["spaced"], margins["continuous"], len(held)


def write_rival_margins(debs, work, codes, jobs):
    """Measures every table's margin over its nearest rival and writes it
    into the table's header."""
    with multiprocessing.Pool(jobs) as pool:
        measured = pool.map(rival_margin,
                            [(debs, os.path.join(work, "m" + c), c, codes) for c in codes])
    for code, spaced_margin, continuous_margin, count_ in measured:
        data = bytearray(read_table(code)["data"])
        struct.pack_into("<HH", data, 70, round(spaced_margin * 1000),
                         round(continuous_margin * 1000))
        with open(os.path.join(OUT, code + ".qgm"), "wb") as out:
            out.write(bytes(data))
        print("languages/%s.qgm: %.2f nats a window over the nearest rival spaced, %.2f "
              "continuous (%d pieces)" % (code, spaced_margin, continuous_margin, count_))


def fetch_rival_catalogues(packages):
    for package, _, _ in RIVAL_CATALOGUES:
        packages.deb(package)


def gather(arguments):
    debs, work, code = arguments
    packages = Packages(debs, work)
    return code, [source_paragraphs(packages, kind, folder) for kind, folder in SOURCES[code]]


def made(arguments):
    code, sources = arguments
    return make_table(code, sources)


def sources_file(packages, codes):
    lines = ["# The key guesser's language tables", "",
             "Made by `tools/make_quadgrams.py` (run from the source tree's top; it fetches",
             "the packages itself with `apt-get download`), which this file names each",
             "table's texts from. Each table is counted from the packages' own texts;",
             "the tables are statistics of those texts, made available under the texts'",
             "licences.", "",
             "| table | language | texts (Debian 12 package, version) | licence |",
             "|---|---|---|---|"]
    versions = {}
    for code in codes:
        for kind, folder in SOURCES[code]:
            package = package_of(kind, folder)
            if package not in versions:
                versions[package] = packages.version(package)
            what, _, licence = LICENCES[kind]
            lines.append("| `%s.qgm` | %s | %s (%s: %s %s) | %s |" % (
                code, NAMES[code], what, folder, package, versions[package], licence))
    lines.append("")
    with open(os.path.join(OUT, "SOURCES.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + rival_section(packages))


RIVAL_HEADING = "## The margins over the nearest rival"


def rival_section(packages):
    """The part of SOURCES.md that names the catalogues the margins are
    measured on; none of them is counted into a table."""
    lines = ["", RIVAL_HEADING, "",
             "Each table's header holds how much better held-out prose reads in its own",
             "language than in the nearest other one; it is measured on the longer",
             "strings of these programs' message catalogues (for English, their",
             "originals), which no table is counted from. Only that number is kept.", "",
             "| catalogue | Debian 12 package, version | licence |", "|---|---|---|"]
    for package, domain, licence in RIVAL_CATALOGUES:
        lines.append("| `%s` | %s %s | %s |" % (domain, package, packages.version(package),
                                               licence))
    return "\n".join(lines) + "\n"


def replace_rival_section(packages):
    path = os.path.join(OUT, "SOURCES.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if RIVAL_HEADING in text:
        text = text[:text.index(RIVAL_HEADING)].rstrip("\n") + "\n"
    with open(path, "w", encoding="utf-8") as out:
        out.write(text + rival_section(packages))


COPYRIGHT = os.path.join(ROOT, "packaging", "copyright")
HOLDERS = {
    "help": "2010-2022 Shaun McCance, the GNOME Documentation Project and the translators",
    "install": "1996-2023 Bruce Perens, the Debian Installer team and the translators",
    "reference": "2007-2023 Osamu Aoki and the translators",
    "office": "2000-2022 the LibreOffice contributors and the translators",
    "messages": "2000-2022 the LibreOffice contributors and the translators",
    "browser": "1998-2024 the Mozilla contributors and the translators",
    "dialogue": "2002-2020 the FreedroidRPG developers and the translators",
    "manual": "1994-2022 Free Software Foundation, Inc.",
    "story": "2013-2021 Kevin Granade, the Cataclysm: Dark Days Ahead contributors and the"
             " translators",
    "history": "1996-2022 the Freeciv project and the translators",
    "school": "2007-2023 Holger Levsen, the Debian Edu team and the translators",
    "family": "2000-2020 Alex Roitman, Donald N. Allingham, the Gramps project and the translators",
    "image": "2002-2023 the GIMP Documentation Team and the translators",
}


def copyright_stanza(codes):
    """The stanza of packaging/copyright for languages/: what each table
    is counted from, under whose licence."""
    lines = ["Files: languages/*",
             "Copyright: " + HOLDERS["help"]]
    kinds = []
    for code in codes:
        for kind, _ in SOURCES[code]:
            if kind not in kinds:
                kinds.append(kind)
    for holder in dict.fromkeys(HOLDERS[k] for k in kinds[1:]):
        if holder != HOLDERS["help"]:
            lines.append(" " + holder)
    licences = sorted({LICENCES[k][2].split(" ")[0] for k in kinds})
    lines.append("License: " + " and ".join(licences))
    lines.append("Comment: The key guesser's language tables, made by tools/make_quadgrams.py")
    lines.append(" from the texts of Debian packages; languages/SOURCES.md names each")
    lines.append(" table's. Each is statistics of those texts, under their licences:")
    lines.append(" .")
    for kind in kinds:
        what, package, licence = LICENCES[kind]
        users = " ".join(c for c in codes if any(k == kind for k, _ in SOURCES[c]))
        lines.append("  %s (%s), %s: %s." % (what, package.replace("{code}", "<code>"), licence,
                                              users))
    return "\n".join(lines) + "\n"


def write_copyright(codes):
    with open(COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    start = text.index("Files: languages/*")
    end = text.index("\nFiles: ", start) + 1
    with open(COPYRIGHT, "w", encoding="utf-8") as out:
        out.write(text[:start] + copyright_stanza(codes) + "\n" + text[end:])


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--debs", help="a folder holding the packages' .deb files")
    arguments.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    arguments.add_argument("--margins-only", action="store_true",
                           help="measure only the margins over the nearest rival again")
    arguments.add_argument("languages", nargs="*", help="codes of the languages to count")
    options = arguments.parse_args()
    codes = options.languages or list(SOURCES)
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        packages = Packages(options.debs, work)
        if options.margins_only:
            if not options.debs:
                fetch_rival_catalogues(packages)
                options.debs = os.path.join(work, "debs")
            # A margin is over every other table: all of them are read.
            write_rival_margins(options.debs, work, list(SOURCES), options.jobs)
            replace_rival_section(Packages(options.debs, work))
            return
        if not options.debs:
            fetch_rival_catalogues(packages)
            # Fetched once, before the languages are read side by side.
            for code in codes:
                for kind, folder in SOURCES[code]:
                    packages.deb(package_of(kind, folder))
                    if kind in ("reference", "office", "school", "image"):
                        packages.deb(package_of(kind, "en-us" if kind == "office" else "en"))
            options.debs = os.path.join(work, "debs")
        with multiprocessing.Pool(options.jobs) as pool:
            gathered = pool.map(gather, [(options.debs, os.path.join(work, c), c) for c in codes])
            for code, latin, spaced_cost, continuous_cost in pool.imap(made, gathered):
                print("wrote languages/%s.qgm: %d Latin letters, held-out prose %.2f nats a "
                      "window spaced, %.2f continuous" % (code, latin, spaced_cost,
                                                          continuous_cost))
        write_rival_margins(options.debs, work, list(SOURCES), options.jobs)
        sources_file(Packages(options.debs, work), list(SOURCES))
        write_copyright(list(SOURCES))


if __name__ == "__main__":
    main()
