// Image decoding with GDI+ into a DIB section that the rest of the program
// can draw with plain GDI.
#pragma once

#include <windows.h>
#include <objidl.h>

// A bottom-up DIB section made from a decoded image. The caller owns bitmap.
struct DecodedDib {
    HBITMAP bitmap = nullptr;
    BYTE* top = nullptr;   // first byte of the top row (stored last)
    INT pitch = 0;         // byte distance from a row to the next, negative
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;   // 24 for an RGB image, 32 otherwise
    bool hasAlpha = false;  // 32 bits with straight (not premultiplied) alpha
};

// Decodes the image in stream. An image with an alpha channel becomes 32 bits
// with alpha, 24-bit RGB stays 24-bit, anything else becomes 32 bits without
// alpha. GDI+ is started on the first call (once per process, under a lock).
// False, with out untouched, when GDI+ cannot start or the stream does not
// decode.
bool DecodeToDib(IStream* stream, DecodedDib& out);
