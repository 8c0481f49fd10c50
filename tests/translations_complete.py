#!/usr/bin/env python3
"""Fails when a catalogue lags behind the sources.

lupdate, run on copies of the .ts files (the kept files are never touched),
finds the sources' strings: each must have a finished translation in every
catalogue, with every placeholder of its source, and no catalogue may keep a
string the sources no longer hold. A message that counts has a plural form
for each of its language's rules, every one filled; English, the source,
keeps only those.

Usage: translations_complete.py LUPDATE SOURCES_LIST WORK_DIR TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


# A number followed by what it counts ("%1 lines", "%2 of the letters"):
# such a message takes a plural form from its count in every language.
COUNTED = re.compile(r"%(?:\d|L?n) (?:of the )?(?:million )?"
                     r"(?:characters|lines|files|digits|languages|letters|keys)\b")


PLACEHOLDER = re.compile(r"%(?:\d+|L?n)")


def problems_of(ts_file):
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            forms = translation.findall("numerusform") if translation is not None else []
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{kind}: {source!r}")
            elif message.get("numerus") == "yes":
                if not forms or any(not (form.text or "").strip() for form in forms):
                    found.append(f"a plural form empty: {source!r}")
            elif not "".join(translation.itertext()).strip():
                found.append(f"empty: {source!r}")
            if COUNTED.search(source) and message.get("numerus") != "yes":
                found.append(f"counts without plural forms: {source!r}")
            # Every placeholder of the source, in every form: a lost %2 would
            # show its argument nowhere.
            wanted = set(PLACEHOLDER.findall(source))
            texts = [form.text or "" for form in forms] if forms else [
                translation.text or "" if translation is not None else ""]
            if kind not in ("unfinished", "vanished", "obsolete", "missing") and any(
                    set(PLACEHOLDER.findall(text)) != wanted for text in texts):
                found.append(f"placeholders differ: {source!r}")
    return found


def main():
    lupdate, sources_list, work_dir, *ts_files = sys.argv[1:]
    work = Path(work_dir)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    copies = []
    for ts in ts_files:
        copy = work / Path(ts).name
        shutil.copyfile(ts, copy)
        copies.append(str(copy))
    # English, the source, keeps only its plural forms.
    english = [copy for copy in copies if copy.endswith("_en.ts")]
    others = [copy for copy in copies if copy not in english]
    for options, files in (([], others), (["-pluralonly"], english)):
        if not files:
            continue
        run = subprocess.run([lupdate, "-locations", "none", "-silent", *options, "@" + sources_list, "-ts", *files],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"lupdate failed ({run.returncode}):\n{run.stdout}{run.stderr}")
    failed = False
    for copy in copies:
        for problem in problems_of(copy):
            print(f"{Path(copy).name}: {problem}")
            failed = True
    if failed:
        sys.exit("The catalogues are not complete: run the update_translations target, "
                 "then translate what is unfinished.")
    print(f"{len(copies)} catalogues complete")


if __name__ == "__main__":
    main()
