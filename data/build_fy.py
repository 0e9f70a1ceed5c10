#!/usr/bin/env python3
"""Writes fy.txt from the reviewed city table cities.csv (the values are not changed).

Usage: build_fy.py cities.csv fy.txt
Each line: city,W0,intensity,acceleration,w0_edition,seismic_edition (the program reads the
first three fields; the rest document where the values come from). UTF-8, CRLF line ends.
"""
import csv
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as source:
    rows = list(csv.DictReader(source))
fields = ("city", "W0", "intensity", "acceleration", "w0_edition", "seismic_edition")
with open(sys.argv[2], "w", newline="", encoding="utf-8") as target:
    for row in rows:
        if any("," in row[f] for f in fields):
            sys.exit(f"a value holds a comma: {row['city']}")
        target.write(",".join(row[f] for f in fields) + "\r\n")
print(f"{len(rows)} cities")
