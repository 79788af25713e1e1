#!/usr/bin/python3
"""Check the skin images against their catalogue.

    check_artwork.py SKIN_DIR [--catalogue FILE]

SKIN_DIR holds catalogue.tsv (unless --catalogue names another) and the PNG
files.  For every catalogue entry the file must exist and be a PNG of the
listed size, 8 bits per channel, colour type 2 (RGB) or 6 (RGBA) as listed,
not interlaced; a two-frame strip must be exactly two frames wide and its two
frames must differ; an image that needs white must hold opaque pure-white
pixels; no frame may be wholly transparent; `pngcheck -q` must accept the
file.  A PNG in SKIN_DIR that the catalogue does not name is an error too.

The PNG reader below uses only the standard library (chunks, CRCs, zlib,
scanline filters), so the check does not depend on the drawing tools.
Every problem is reported; the exit status is 1 when there is any.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

HEADER = ["id", "file", "width", "height", "kind", "frame_width", "needs_white", "picture"]
KIND_COLOUR_TYPE = {"RGB": 2, "RGBA": 6}
CHANNELS = {2: 3, 6: 4}


class PngError(Exception):
    pass


def read_png(path):
    """Parse a PNG file.  Returns a dict with the IHDR fields, the list of
    chunk types and, for 8-bit RGB or RGBA non-interlaced images, the pixel
    rows as bytes objects (channels interleaved, filters undone)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError("not a PNG file (bad signature)")
    pos = 8
    chunks = []
    idat = []
    ihdr = None
    while pos < len(data):
        if pos + 8 > len(data):
            raise PngError("truncated chunk header at byte %d" % pos)
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc_bytes = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc_bytes) != 4:
            raise PngError("truncated %r chunk" % ctype)
        if zlib.crc32(ctype + body) != struct.unpack(">I", crc_bytes)[0]:
            raise PngError("CRC error in %r chunk" % ctype)
        chunks.append(ctype.decode("latin-1"))
        if ctype == b"IHDR":
            ihdr = body
        elif ctype == b"IDAT":
            idat.append(body)
        pos += 12 + length
        if ctype == b"IEND":
            break
    if not chunks or chunks[0] != "IHDR" or ihdr is None or len(ihdr) != 13:
        raise PngError("first chunk is not a valid IHDR")
    if chunks[-1] != "IEND":
        raise PngError("no IEND chunk")
    width, height, depth, colour, comp, filt, interlace = struct.unpack(">IIBBBBB", ihdr)
    info = {"width": width, "height": height, "depth": depth, "colour_type": colour,
            "interlace": interlace, "chunks": chunks, "rows": None}
    if depth != 8 or colour not in CHANNELS or interlace != 0 or comp != 0 or filt != 0:
        return info  # reported by the caller; no pixels to read
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as exc:
        raise PngError("image data does not decompress: %s" % exc)
    bpp = CHANNELS[colour]
    stride = width * bpp
    if len(raw) != height * (stride + 1):
        raise PngError("image data holds %d bytes, %d x %d needs %d"
                       % (len(raw), width, height, height * (stride + 1)))
    rows = []
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        ftype = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if ftype == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif ftype == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 0xFF
        elif ftype == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif ftype == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        elif ftype != 0:
            raise PngError("unknown filter type %d on row %d" % (ftype, y))
        rows.append(bytes(line))
        prev = line
    info["rows"] = rows
    return info


def pixels(info, x0=0, x1=None):
    """Iterate (r, g, b, a) over columns x0..x1-1 of every row."""
    bpp = CHANNELS[info["colour_type"]]
    x1 = info["width"] if x1 is None else x1
    for row in info["rows"]:
        for x in range(x0, x1):
            p = row[x * bpp:(x + 1) * bpp]
            yield (p[0], p[1], p[2], p[3] if bpp == 4 else 255)


def frame_bytes(info, x0, x1):
    bpp = CHANNELS[info["colour_type"]]
    return b"".join(row[x0 * bpp:x1 * bpp] for row in info["rows"])


def read_catalogue(path, problems, named=None):
    """Rows of the catalogue as dicts; format faults go to problems.  The
    file names of all rows, faulty ones included, are added to named."""
    named = set() if named is None else named
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as exc:
        problems.append("catalogue: cannot read %s: %s" % (path, exc.strerror))
        return []
    if not lines or lines[0].split("\t") != HEADER:
        problems.append("catalogue: the header line must be: %s" % " ".join(HEADER))
        return []
    entries, ids, files = [], set(), set()
    for n, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        where = "catalogue line %d" % n
        if len(cells) != len(HEADER):
            problems.append("%s: %d fields, expected %d" % (where, len(cells), len(HEADER)))
            continue
        row = dict(zip(HEADER, cells))
        named.add(row["file"])
        try:
            for key in ("id", "width", "height", "frame_width"):
                row[key] = int(row[key])
        except ValueError:
            problems.append("%s: id, width, height and frame_width must be integers" % where)
            continue
        if row["kind"] not in KIND_COLOUR_TYPE:
            problems.append("%s: kind %r is neither RGB nor RGBA" % (where, row["kind"]))
            continue
        if row["needs_white"] not in ("yes", "no"):
            problems.append("%s: needs_white must be yes or no" % where)
            continue
        if not re.fullmatch(r"%d_[a-z0-9_]+\.png" % row["id"], row["file"]):
            problems.append("%s: file %r does not follow <id>_<name>.png" % (where, row["file"]))
        if row["id"] in ids:
            problems.append("%s: id %d listed twice" % (where, row["id"]))
        if row["file"] in files:
            problems.append("%s: file %s listed twice" % (where, row["file"]))
        if row["width"] <= 0 or row["height"] <= 0:
            problems.append("%s: size must be positive" % where)
            continue
        if row["frame_width"] and row["frame_width"] * 2 != row["width"]:
            problems.append("%s: image %d is %d wide, not two frames of %d"
                            % (where, row["id"], row["width"], row["frame_width"]))
            continue
        ids.add(row["id"])
        files.add(row["file"])
        entries.append(row)
    return entries


def check_entry(skin_dir, e, problems):
    name = "%d (%s)" % (e["id"], e["file"])
    path = os.path.join(skin_dir, e["file"])
    if not os.path.isfile(path):
        problems.append("%s: file is missing" % name)
        return
    try:
        info = read_png(path)
    except PngError as exc:
        problems.append("%s: %s" % (name, exc))
        return  # pngcheck would only repeat the fault
    run_pngcheck(name, path, problems)
    size = (info["width"], info["height"])
    if size != (e["width"], e["height"]):
        problems.append("%s: size %d x %d, catalogue says %d x %d"
                        % ((name,) + size + (e["width"], e["height"])))
    if info["depth"] != 8:
        problems.append("%s: bit depth %d, must be 8" % (name, info["depth"]))
    want = KIND_COLOUR_TYPE[e["kind"]]
    if info["colour_type"] != want:
        problems.append("%s: colour type %d, %s needs %d"
                        % (name, info["colour_type"], e["kind"], want))
    if info["interlace"] != 0:
        problems.append("%s: interlaced, must not be" % name)
    if info["rows"] is None or size != (e["width"], e["height"]):
        return  # the pixel checks need the listed layout

    fw = e["frame_width"]
    frames = [(0, fw), (fw, 2 * fw)] if fw else [(0, info["width"])]
    for i, (x0, x1) in enumerate(frames):
        if all(p[3] == 0 for p in pixels(info, x0, x1)):
            what = "frame %d" % i if fw else "image"
            problems.append("%s: %s is wholly transparent" % (name, what))
    if fw and frame_bytes(info, 0, fw) == frame_bytes(info, fw, 2 * fw):
        problems.append("%s: frame 1 is identical to frame 0" % name)
    if e["needs_white"] == "yes" and (255, 255, 255, 255) not in set(pixels(info)):
        problems.append("%s: holds no opaque pure-white pixel" % name)


def run_pngcheck(name, path, problems):
    tool = shutil.which("pngcheck")
    if tool is None:
        problems.append("%s: pngcheck is not installed (Debian package pngcheck)" % name)
        return
    r = subprocess.run([tool, "-q", path], capture_output=True, text=True)
    if r.returncode != 0:
        # -q says only that the file failed; the plain run says why.
        r = subprocess.run([tool, path], capture_output=True, text=True)
        msg = " ".join((r.stdout + r.stderr).split()).replace(path, os.path.basename(path))
        problems.append("%s: pngcheck: %s" % (name, msg or "failed"))


def main(argv):
    ap = argparse.ArgumentParser(description="Check the skin images against their catalogue.")
    ap.add_argument("skin_dir")
    ap.add_argument("--catalogue", help="default: SKIN_DIR/catalogue.tsv")
    args = ap.parse_args(argv)
    skin_dir = args.skin_dir
    catalogue = args.catalogue or os.path.join(skin_dir, "catalogue.tsv")

    problems = []
    if not os.path.isdir(skin_dir):
        problems.append("%s is not a folder" % skin_dir)
    else:
        named = set()
        entries = read_catalogue(catalogue, problems, named)
        if not named and not problems:
            problems.append("catalogue: no images listed")
        for e in entries:
            check_entry(skin_dir, e, problems)
        # Without a readable catalogue every file would count as a stray.
        for f in sorted(os.listdir(skin_dir)) if named else []:
            if f.lower().endswith(".png") and f not in named:
                problems.append("%s: PNG file not named by the catalogue" % f)

    if problems:
        for p in problems:
            print("FAIL " + p)
        print("%d problem(s) in %s" % (len(problems), skin_dir))
        return 1
    print("%d skin images match %s" % (len(entries), catalogue))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
