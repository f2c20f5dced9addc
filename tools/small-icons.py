#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's small icons, drawn pixel by pixel for 16 and 24 px where the
scalable icon's thin lines blur: packaging/io.github.areatutor.AreaTutor-16.png and -24.png;
22 px is the 24 px picture without its empty outer ring, 32 and 48 px the 16 and 24 px
pictures with every pixel doubled, so that each stays as crisp as its source.
Run from the source root after changing a picture below."""

import pathlib
import struct
import zlib

COLOURS = {
    ".": None,
    "g": (0x6f, 0x80, 0x93),  # the sheet's edge, darker than the scalable one's so it shows
    "s": (0xb8, 0xc4, 0xd0),  # the sheet's shadow
    "W": (0xfb, 0xfc, 0xfe),  # the sheet
    "B": (0x3d, 0x8f, 0xe0), "b": (0x1f, 0x5c, 0x9c),  # circle
    "R": (0xf0, 0x60, 0x3f), "r": (0xa8, 0x36, 0x1f),  # triangle
    "Y": (0xf7, 0xbc, 0x2f), "y": (0xb0, 0x7c, 0x0c),  # square
    "G": (0x8b, 0xd1, 0x7a), "M": (0x5d, 0xb0, 0x4c), "D": (0x3f, 0x8f, 0x34),  # cube faces
    "k": (0x24, 0x5a, 0x1e),  # cube edges
}

ICON_16 = """
.gggggggggggggg.
gWWWWWWWWWWWWWWg
gWWbbbWWWWWrWWWg
gWbBBBbWWWrRrWWg
gWbBBBbWWrRRRrWg
gWbBBBbWrRRRRRrg
gWWbbbWWrrrrrrrg
gWWWWWWWWWWWWWWg
gWWWWWWWWWkkkkkg
gWyyyyyWWkGGGkkg
gWyYYYyWkkkkkDkg
gWyYYYyWkMMMkDkg
gWyYYYyWkMMMkDkg
gWyyyyyWkMMMkkWg
gWWWWWWWkkkkkWWg
.gggggggggggggg.
"""

ICON_24 = """
........................
...gggggggggggggggggg...
..gWWWWWWWWWWWWWWWWWWg..
.gWWWWWWWWWWWWWWWWWWWWg.
.gWWWbbbbWWWWWWWrWWWWWg.
.gWWbBBBBbWWWWWrRrWWWWg.
.gWbBBBBBBbWWWWrRrWWWWg.
.gWbBBBBBBbWWWrRRRrWWWg.
.gWbBBBBBBbWWWrRRRrWWWg.
.gWbBBBBBBbWWrRRRRRrWWg.
.gWWbBBBBbWWWrRRRRRrWWg.
.gWWWbbbbWWWrrrrrrrrrWg.
.gWWWWWWWWWWWWWWWWWWWWg.
.gWWWWWWWWWWWWWWkkkkkkg.
.gWyyyyyyyyWWWkkGGGGkkg.
.gWyYYYYYYyWWkGGGGkDDkg.
.gWyYYYYYYyWkkkkkkDDDkg.
.gWyYYYYYYyWkMMMMkDDDkg.
.gWyYYYYYYyWkMMMMkDDDkg.
.gWyYYYYYYyWkMMMMkDDkWg.
.gWyYYYYYYyWkMMMMkDkWWg.
.gWyyyyyyyyWkkkkkkkWWWg.
..gggggggggggggggggggg..
...ssssssssssssssssss...
"""


def png(rows):
    height, width = len(rows), len(rows[0])
    raw = b""
    for row in rows:
        assert len(row) == width, row
        raw += b"\0"
        for cell in row:
            colour = COLOURS[cell]
            raw += bytes((*colour, 255)) if colour else b"\0\0\0\0"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def without_outer_ring(rows):
    assert set(rows[0] + rows[-1][1:-1].replace("s", ".") + "".join(row[0] + row[-1] for row in rows)) == {"."}
    return [row[1:-1] for row in rows[1:-1]]


def doubled(rows):
    return [cell_row for row in rows for cell_row in ("".join(cell * 2 for cell in row),) * 2]


def main():
    packaging = pathlib.Path(__file__).resolve().parent.parent / "packaging"
    small, large = ICON_16.split(), ICON_24.split()
    for size, rows in ((16, small), (24, large), (22, without_outer_ring(large)), (32, doubled(small)),
                       (48, doubled(large))):
        assert len(rows) == size and all(len(row) == size for row in rows), size
        (packaging / ("io.github.areatutor.AreaTutor-%d.png" % size)).write_bytes(png(rows))


if __name__ == "__main__":
    main()
