#!/usr/bin/python3
"""Draws the installer's icon (a green disc with a white "P") as a 32 x 32,
32-bit ICO file. Usage: make_icon.py OUT.ico"""
import struct
import sys

SIZE = 32
P_GLYPH = ["11110", "10001", "10001", "11110", "10000", "10000", "10000"]


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if d > 15.5:
        return (0, 0, 0, 0)
    gx, gy = (x - 9) // 3, (y - 5) // 3
    if 0 <= gy < len(P_GLYPH) and 0 <= gx < 5 and P_GLYPH[gy][gx] == "1":
        return (255, 255, 255, 255)
    alpha = 255 if d <= 14.5 else int(255 * (15.5 - d))
    return (60, 170, 60, alpha)  # B, G, R, A


def main(out):
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up
        rows.append(b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(SIZE)))
    mask = b"\0" * (SIZE * SIZE // 8)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    image = header + b"".join(rows) + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
    with open(out, "wb") as f:
        f.write(directory + image)


if __name__ == "__main__":
    main(sys.argv[1])
