#!/usr/bin/env python3
"""Writes data/unitcvrt.lst, the shipped unit-conversion table, from its
readable source data/unitcvrt.txt (item|from|factor|to a line).

The table is a tagged count (type 3, a 32-bit count) and one 79-byte record
per entry: item (35), from unit (18), factor (little-endian double), to unit
(18), texts padded with blanks. Entries are sorted as the conversion editor
keeps them: by item, tab, from unit, tab, factor, tab, to unit, without
regard to case.

Usage: scripts/make_unitcvrt.py [SOURCE [TARGET]]
"""
import os
import struct
import sys

ITEM_WIDTH = 35
UNIT_WIDTH = 18
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def fail(where, why):
    sys.exit(f"{where}: {why}")


def read_entries(path):
    entries = []
    pairs = set()
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            fields = [field.strip() for field in line.split("|")]
            if len(fields) != 4:
                fail(where, "expected item|from|factor|to")
            item, unit_from, factor, unit_to = fields
            if len(item) > ITEM_WIDTH or max(len(unit_from), len(unit_to)) > UNIT_WIDTH:
                fail(where, "a text is longer than its field")
            if not item or not unit_from or not unit_to or unit_from == unit_to:
                fail(where, "an empty text or the same unit twice")
            if not factor.replace(".", "", 1).isdigit() or float(factor) <= 0:
                fail(where, "the factor must be a plain number above zero")
            pair = (item, min(unit_from, unit_to), max(unit_from, unit_to))
            if pair in pairs:
                fail(where, "the item already converts between these units")
            pairs.add(pair)
            entries.append((item, unit_from, factor, unit_to))
    return entries


def sort_key(entry):
    return "\t".join(entry).lower()


def record(entry):
    item, unit_from, factor, unit_to = entry
    return (item.ljust(ITEM_WIDTH).encode("ascii") + unit_from.ljust(UNIT_WIDTH).encode("ascii") +
            struct.pack("<d", float(factor)) + unit_to.ljust(UNIT_WIDTH).encode("ascii"))


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "unitcvrt.txt")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "data", "unitcvrt.lst")
    entries = sorted(read_entries(source), key=sort_key)
    table = struct.pack("<Hi", 3, len(entries)) + b"".join(record(e) for e in entries)
    with open(target + ".tmp", "wb") as out:
        out.write(table)
    os.replace(target + ".tmp", target)
    print(f"{target}: {len(entries)} conversions")


if __name__ == "__main__":
    main()
