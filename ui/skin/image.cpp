/*
 * Loads a "PNG" resource of the program's own module into a DecodedImage. The resource is found
 * and locked, its bytes are copied into a movable global block, that block is wrapped in a COM
 * stream, and the stream is handed to DecodeToDib, whose bitmap and pixel layout the image then
 * takes. Loading calls Destroy first, so any failure leaves the image in the unloaded state. The
 * two trait structs let UniqueResource free the global block and release the stream.
 */
#include "ui/skin/image.h"

#include <objbase.h>

#include <cstring>

#include "platform/png_decoder.h"

void DecodedImage::Destroy() {
    bitmap_.Reset();
    width_ = height_ = bpp_ = 0;
    hasAlpha_ = false;
    top_ = nullptr;
    pitch_ = 0;
}

namespace {

struct GlobalTraits {
    static HGLOBAL Invalid() { return nullptr; }
    static void Close(HGLOBAL block) { ::GlobalFree(block); }
};
struct StreamTraits {
    static IStream* Invalid() { return nullptr; }
    static void Close(IStream* stream) { stream->Release(); }
};

}  // namespace

int LoadPngResource(DecodedImage* image, int id, const wchar_t* type) {
    if (image == nullptr) return 0;
    image->Destroy();

    HRSRC info = ::FindResourceW(nullptr, MAKEINTRESOURCEW(id), type);
    if (info == nullptr) return 0;
    HGLOBAL loaded = ::LoadResource(nullptr, info);
    // The resource is locked only when it loaded, so bytes stays null otherwise and the check
    // below returns 0.
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    const DWORD size = ::SizeofResource(nullptr, info);
    if (bytes == nullptr || size == 0) return 0;

    // The stream reads from a movable global block holding a copy of the bytes.
    UniqueResource<HGLOBAL, GlobalTraits> block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
    if (!block) return 0;
    void* copy = ::GlobalLock(block.get());
    if (copy == nullptr) return 0;
    std::memcpy(copy, bytes, size);
    ::GlobalUnlock(block.get());

    // The stream does not free the block: the owner above does, once.
    UniqueResource<IStream*, StreamTraits> stream;
    if (SUCCEEDED(::CreateStreamOnHGlobal(block.get(), FALSE, stream.receive()))) {
        DecodedDib dib;
        // The fields are filled only on a successful decode; otherwise the image stays unloaded
        // but 1 is still returned.
        if (DecodeToDib(stream.get(), dib)) {
            image->bitmap_.Reset(dib.bitmap);
            image->width_ = dib.width;
            image->height_ = dib.height;
            image->bpp_ = dib.bitsPerPixel;
            image->hasAlpha_ = dib.hasAlpha;
            image->top_ = dib.top;
            image->pitch_ = dib.pitch;
        }
    }
    return 1;
}
