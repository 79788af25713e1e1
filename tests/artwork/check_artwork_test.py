#!/usr/bin/python3
"""Tests of check_artwork.py: it must read the committed images exactly as an
independent decoder (Pillow) does, pass them, and reject each kind of broken
skin folder with a message that names the fault.

    check_artwork_test.py SKIN_DIR

Every broken case starts from a fresh copy of SKIN_DIR in a temporary folder
and changes one thing, then runs the checker as a program.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check_artwork.py")
sys.path.insert(0, HERE)
import check_artwork  # noqa: E402

from PIL import Image  # noqa: E402

SKIN_DIR = None


def png_bytes(width, height, colour_type, rows, depth=8, extra_chunks=()):
    """A PNG file from raw scanlines (filter 0 on every row)."""
    def chunk(ctype, body):
        return (struct.pack(">I", len(body)) + ctype + body
                + struct.pack(">I", zlib.crc32(ctype + body)))
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + r for r in rows)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
    for ctype, body in extra_chunks:
        out += chunk(ctype, body)
    return out + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def catalogue():
    return {e["id"]: e for e in check_artwork.read_catalogue(
        os.path.join(SKIN_DIR, "catalogue.tsv"), [])}


def rgba_rows(path):
    im = Image.open(path).convert("RGBA")
    return [bytearray(im.crop((0, y, im.width, y + 1)).tobytes()) for y in range(im.height)], im.width


class ReaderTest(unittest.TestCase):
    def test_pixels_match_pillow_for_every_image(self):
        # The committed files use all five scanline filters, so this covers
        # the reader's un-filtering as well as the chunk walk.
        for e in catalogue().values():
            path = os.path.join(SKIN_DIR, e["file"])
            with self.subTest(image=e["id"]):
                info = check_artwork.read_png(path)
                im = Image.open(path)
                self.assertEqual((info["width"], info["height"]), im.size)
                self.assertEqual(b"".join(info["rows"]), im.tobytes())


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="skin_check_")
        self.dir = os.path.join(self.tmp, "skin")
        shutil.copytree(SKIN_DIR, self.dir)
        self.cat = catalogue()

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def path(self, image_id):
        return os.path.join(self.dir, self.cat[image_id]["file"])

    def run_checker(self):
        return subprocess.run([sys.executable, CHECKER, self.dir], capture_output=True, text=True)

    def write(self, image_id, data):
        with open(self.path(image_id), "wb") as f:
            f.write(data)

    def rewrite_rgba(self, image_id, change):
        """Rewrite an RGBA image after change(rows, width) edits its pixels."""
        rows, width = rgba_rows(self.path(image_id))
        change(rows, width)
        self.write(image_id, png_bytes(width, len(rows), 6, [bytes(r) for r in rows]))

    # Broken folders -----------------------------------------------------

    def missing_file(self):
        os.remove(self.path(213))

    def wrong_size(self):
        im = Image.open(self.path(202))
        im.crop((0, 0, im.width - 1, im.height)).save(self.path(202))

    def rgb_for_rgba(self):
        Image.open(self.path(206)).convert("RGB").save(self.path(206))

    def rgba_for_rgb(self):
        Image.open(self.path(208)).convert("RGBA").save(self.path(208))

    def paletted(self):
        Image.open(self.path(221)).convert("P").save(self.path(221))

    def sixteen_bit(self):
        im = Image.open(self.path(218))
        rows = [bytes(b for v in im.crop((0, y, im.width, y + 1)).tobytes() for b in (v, v))
                for y in range(im.height)]
        self.write(218, png_bytes(im.width, im.height, 2, rows, depth=16))

    def identical_frames(self):
        def copy_frame0(rows, width):
            half = width // 2 * 4
            for r in rows:
                r[half:] = r[:half]
        self.rewrite_rgba(205, copy_frame0)

    def transparent_frame(self):
        def clear_frame1(rows, width):
            half = width // 2 * 4
            for r in rows:
                r[half:] = bytes(len(r) - half)
        self.rewrite_rgba(207, clear_frame1)

    def white_nudged(self):
        # What the toolkit's key-safe premultiplication does in memory: the
        # file itself must keep true white.
        def nudge(rows, width):
            for r in rows:
                for x in range(width):
                    if r[4 * x:4 * x + 4] == b"\xff\xff\xff\xff":
                        r[4 * x + 2] = 254
        self.rewrite_rgba(228, nudge)

    def white_not_opaque(self):
        def soften(rows, width):
            for r in rows:
                for x in range(width):
                    if r[4 * x:4 * x + 4] == b"\xff\xff\xff\xff":
                        r[4 * x + 3] = 254
        self.rewrite_rgba(230, soften)

    def stray_png(self):
        shutil.copy(self.path(230), os.path.join(self.dir, "224_notice.png"))

    def crc_damage(self):
        with open(self.path(201), "rb") as f:
            data = bytearray(f.read())
        data[60] ^= 0x01  # inside the first IDAT
        self.write(201, bytes(data))

    def trailing_bytes(self):
        # Only pngcheck objects to this; it shows that its verdict counts.
        with open(self.path(219), "ab") as f:
            f.write(b"junk")

    def odd_strip(self):
        cat = os.path.join(self.dir, "catalogue.tsv")
        with open(cat, encoding="utf-8") as f:
            text = f.read()
        with open(cat, "w", encoding="utf-8") as f:
            f.write(text.replace("\t60\t20\tRGBA\t30\t", "\t60\t20\tRGBA\t29\t", 1))

    def no_catalogue(self):
        os.remove(os.path.join(self.dir, "catalogue.tsv"))

    def test_committed_images_pass(self):
        r = self.run_checker()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn("%d skin images match" % len(self.cat), r.stdout)

    def test_broken_folders_fail(self):
        cases = [
            (self.missing_file, "213 (213_progress_track.png): file is missing"),
            (self.wrong_size, "202 (202_logo.png): size 219 x 35, catalogue says 220 x 35"),
            (self.rgb_for_rgba, "206 (206_quick_install.png): colour type 2, RGBA needs 6"),
            (self.rgba_for_rgb, "208 (208_checkbox.png): colour type 6, RGB needs 2"),
            (self.paletted, "221 (221_progress_head1.png): colour type 3, RGB needs 2"),
            (self.sixteen_bit, "218 (218_progress_left.png): bit depth 16, must be 8"),
            (self.identical_frames, "205 (205_close.png): frame 1 is identical to frame 0"),
            (self.transparent_frame, "207 (207_minimise.png): frame 1 is wholly transparent"),
            (self.white_nudged, "228 (228_yes.png): holds no opaque pure-white pixel"),
            (self.white_not_opaque, "230 (230_ok.png): holds no opaque pure-white pixel"),
            (self.stray_png, "224_notice.png: PNG file not named by the catalogue"),
            (self.crc_damage, "201 (201_background.png): CRC error in b'IDAT' chunk"),
            (self.trailing_bytes, "219 (219_progress_fill.png): pngcheck:"),
            (self.odd_strip, "catalogue line 4: image 205 is 60 wide, not two frames of 29"),
            (self.no_catalogue, "catalogue: cannot read"),
        ]
        for damage, message in cases:
            with self.subTest(case=damage.__name__):
                shutil.rmtree(self.dir)
                shutil.copytree(SKIN_DIR, self.dir)
                damage()
                r = self.run_checker()
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertIn("FAIL " + message, r.stdout)
                # One fault, one report: nothing else in the folder is blamed.
                self.assertIn("1 problem(s)", r.stdout)

    def test_every_problem_is_reported(self):
        self.missing_file()
        self.stray_png()
        self.white_nudged()
        r = self.run_checker()
        self.assertEqual(r.returncode, 1)
        self.assertIn("3 problem(s)", r.stdout)

    def test_not_a_folder(self):
        r = subprocess.run([sys.executable, CHECKER, os.path.join(self.tmp, "nowhere")],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        self.assertIn("is not a folder", r.stdout)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: check_artwork_test.py SKIN_DIR")
    SKIN_DIR = os.path.abspath(sys.argv.pop(1))
    unittest.main()
