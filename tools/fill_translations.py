#!/usr/bin/env python3
"""Fills the catalogues from tables of translations.

Each table is named after its language (de.tsv, fr.tsv, ...) and holds one
message a line: the English source, a tab, the translation, with a line
break written as \\n, a tab as \\t and a backslash as \\\\. A message that
counts (its .ts entry has numerus forms) takes one translation a form, each
after a tab, in the order of the language's plural rules as Qt Linguist
shows them (English, German: one, other; French: 0 and 1, other; Polish:
one, few, many). A message is filled only where its source matches a
table's line exactly and, for one that counts, where the table gives all its
forms; the others stay unfinished, and are listed.

Usage: tools/fill_translations.py TABLE_FOLDER [TS_FOLDER]
       (TS_FOLDER defaults to the repository's translations/)
"""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\"}


def unescape(field):
    out, chars = [], iter(field)
    for char in chars:
        if char == "\\":
            following = next(chars, "")
            out.append(ESCAPES.get(following, "\\" + following))
        else:
            out.append(char)
    return "".join(out)


def read_table(path):
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        source, *translations = line.split("\t")
        if not translations or not all(form.strip() for form in translations):
            print(f"{path.name}:{number}: no translation, skipped", file=sys.stderr)
            continue
        table[unescape(source)] = [unescape(form) for form in translations]
    return table


def fill(ts_file, table):
    tree = ElementTree.parse(ts_file)
    missing = []
    for message in tree.getroot().iter("message"):
        source = message.findtext("source", "")
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("vanished", "obsolete"):
            continue
        forms = translation.findall("numerusform")
        given = table.get(source)
        if given and forms and len(given) == len(forms):
            for form, text in zip(forms, given):
                form.text = text
            translation.attrib.pop("type", None)
        elif given and not forms and len(given) == 1:
            translation.text = given[0]
            translation.attrib.pop("type", None)
        elif translation.get("type") == "unfinished" or not "".join(translation.itertext()).strip():
            missing.append(source)
    body = ElementTree.tostring(tree.getroot(), encoding="unicode")
    ts_file.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                       encoding="utf-8")
    return missing


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    tables = Path(sys.argv[1])
    ts_folder = Path(sys.argv[2]) if len(sys.argv) == 3 else Path(__file__).resolve().parent.parent / "translations"
    incomplete = False
    for ts_file in sorted(ts_folder.glob("quindles-decoder_*.ts")):
        language = ts_file.stem.split("_", 1)[1]
        table_file = tables / f"{language}.tsv"
        table = read_table(table_file) if table_file.exists() else {}
        missing = fill(ts_file, table)
        print(f"{ts_file.name}: {len(missing)} without a translation")
        for source in missing:
            print(f"    {source!r}")
        incomplete = incomplete or bool(missing)
    sys.exit(1 if incomplete else 0)


if __name__ == "__main__":
    main()
