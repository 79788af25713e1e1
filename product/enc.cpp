// The product library's channel encoder. Encoding: the channel id's bytes as
// lowercase hexadecimal, two characters per byte (decode by reading pairs of
// hex digits). Each call is recorded in the product journal.
#include <windows.h>

#include "product/journal.h"

extern "C" __declspec(dllexport) int pellar_encode(char* out, int* outLength, const char* id, int idLength,
                                                   int /*version*/, int /*flags*/) {
    AppendToJournal(L"enc.dll", L"pellar_encode");
    if (out == nullptr || outLength == nullptr || id == nullptr || idLength < 0) return 1;
    static const char kDigits[] = "0123456789abcdef";
    if (static_cast<long long>(idLength) * 2 > *outLength) return 2;
    for (int i = 0; i < idLength; ++i) {
        const unsigned char b = static_cast<unsigned char>(id[i]);
        out[2 * i] = kDigits[b >> 4];
        out[2 * i + 1] = kDigits[b & 15];
    }
    *outLength = idLength * 2;
    return 0;
}
