#!/usr/bin/env python3
"""Fails when a catalogue lags behind the sources.

lupdate, run on copies of the .ts files (the kept files are never touched),
finds the sources' strings: each must have a finished translation in every
catalogue, and no catalogue may keep a string the sources no longer hold.

Usage: translations_complete.py LUPDATE SOURCES_LIST WORK_DIR TS_FILE...
"""
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def problems_of(ts_file):
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{kind}: {source!r}")
            elif not "".join(translation.itertext()).strip() and translation.find("numerusform") is None:
                found.append(f"empty: {source!r}")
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
    run = subprocess.run([lupdate, "-locations", "none", "-silent", "@" + sources_list, "-ts", *copies],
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
