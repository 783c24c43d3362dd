#!/usr/bin/env python3
"""Opens every exported workbook of a folder in LibreOffice Calc and compares
the cells its <name>.expected file lists (sheet, cell, text per line, tab
separated) with what LibreOffice shows, and the pairs of cells its
<name>.same file lists (sheet, cell, sheet, cell per line), a report cell
and the results cell its formula names, with each other. LibreOffice runs
with a private profile but its settings as installed: it trusts the cached
formula results a workbook carries, as a user's copy does, so a stale cached
value shows as it would to the user."""

import csv
import glob
import os
import re
import subprocess
import sys
import tempfile

# Comma separated, quoted texts, UTF-8, numbers as stored, every sheet.
CSV_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"


def cell_index(address):
    match = re.fullmatch(r"([A-Z]+)([0-9]+)", address)
    column = 0
    for letter in match.group(1):
        column = column * 26 + ord(letter) - ord("A") + 1
    return int(match.group(2)) - 1, column - 1


def convert(workbooks, out_dir, home):
    env = dict(os.environ, HOME=home)
    subprocess.run(["soffice", "--headless", "--convert-to", CSV_FILTER, "--outdir", out_dir] + workbooks,
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)


def shown(out_dir, book, sheet, address):
    path = os.path.join(out_dir, "%s-%s.csv" % (book, sheet))
    if not os.path.exists(path):
        return None
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    row, column = cell_index(address)
    if row >= len(rows) or column >= len(rows[row]):
        return ""
    return rows[row][column]


def lines_of(path, fields):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", newline="\n") as f:
        return [line.split("\t", fields - 1) for line in f.read().split("\n") if line]


def differences(out_dir, folder, book):
    found = []
    for sheet, address, expected in lines_of(os.path.join(folder, book + ".expected"), 3):
        expected = expected.replace("\\n", "\n")
        actual = shown(out_dir, book, sheet, address)
        if actual != expected:
            found.append("%s %s!%s: expected %r, LibreOffice shows %r" % (book, sheet, address, expected, actual))
    for sheet, address, source_sheet, source_address in lines_of(os.path.join(folder, book + ".same"), 4):
        actual = shown(out_dir, book, sheet, address)
        source = shown(out_dir, book, source_sheet, source_address)
        if actual != source:
            found.append("%s %s!%s shows %r, its source %s!%s %r" %
                         (book, sheet, address, actual, source_sheet, source_address, source))
    return found


def main(folder):
    workbooks = sorted(glob.glob(os.path.join(folder, "*.xlsx")))
    if not workbooks:
        print("no exported workbooks in %s" % folder)
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as out_dir:
        convert(workbooks, out_dir, home)
        for workbook in workbooks:
            for difference in differences(out_dir, folder, os.path.splitext(os.path.basename(workbook))[0]):
                failures += 1
                print(difference)
    print("%d workbooks checked, %d cells differ" % (len(workbooks), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
