"""Writes the small PNG fixtures of the UI tests (run once; the files are
committed). Every pixel is chosen so that the tests can name its bytes.

  /usr/bin/python3 tests/windows/ui/make_fixtures.py
"""
import os

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))


def save(name, mode, size, pixels):
    image = Image.new(mode, size)
    image.putdata(pixels)
    image.save(os.path.join(HERE, name), optimize=False)


# 3 x 2 RGB: pixel (x, y) = (10 + x, 20 + y, 30 + x + y).
save("rgb24.png", "RGB", (3, 2), [(10 + x, 20 + y, 30 + x + y) for y in range(2) for x in range(3)])

# 3 x 2 RGBA with straight alpha.
save("rgba32.png", "RGBA", (3, 2), [
    (255, 255, 255, 255), (200, 100, 50, 128), (0, 0, 0, 0),
    (10, 20, 30, 255), (255, 255, 255, 128), (1, 2, 3, 254),
])

# A two-frame strip, frames 4 x 3. Frame 0: opaque white with a half-transparent
# orange pixel at (1, 1) and a transparent one at (2, 1). Frame 1: opaque green
# with an opaque white pixel at (0, 0).
W, G, O, T = (255, 255, 255, 255), (0, 128, 0, 255), (200, 100, 50, 128), (0, 0, 0, 0)
frame0 = [[W, W, W, W], [W, O, T, W], [W, W, W, W]]
frame1 = [[W, G, G, G], [G, G, G, G], [G, G, G, G]]
save("strip.png", "RGBA", (8, 3), [p for y in range(3) for p in frame0[y] + frame1[y]])

# Page background (stands in for PNG 201): 100 x 60, dark, R = x, G = 40, B = y,
# so every spot of it can be told apart.
save("background.png", "RGB", (100, 60), [(x, 40, y) for y in range(60) for x in range(100)])

# Check box (stands in for PNG 208): frames 13 x 13, grey (clear) and green (set).
save("checkbox.png", "RGB", (26, 13), [(100, 100, 100) if x < 13 else (0, 160, 0) for y in range(13) for x in range(26)])

# A 10 x 6 picture: transparent, with an opaque red block at columns 4..9 and a
# half-transparent red edge at column 3.
save("edge.png", "RGBA", (10, 6), [
    (220, 0, 0, 255) if x >= 4 else (220, 0, 0, 128) if x == 3 else (0, 0, 0, 0)
    for y in range(6) for x in range(10)])
