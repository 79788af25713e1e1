// Fixed-capacity, always zero-terminated text buffers.
//
// Every path, name and command line of the installer lives in one of these.
// Assign, Append and Format never write past the buffer: when the result would
// not fit (terminator included) they return false and leave the text as it was.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

template <class Ch, std::size_t N>
class BasicFixedText {
    static_assert(N >= 1, "room for the terminator is required");

public:
    // Capacity in units, terminator included: at most N - 1 units of text.
    static constexpr std::size_t kCapacity = N;

    BasicFixedText() { buf_[0] = 0; }

    bool Assign(std::basic_string_view<Ch> text) {
        if (text.size() >= N) return false;
        // The source may alias this buffer, so move instead of copy.
        if (!text.empty()) std::memmove(buf_, text.data(), text.size() * sizeof(Ch));
        buf_[text.size()] = 0;
        return true;
    }

    bool Append(std::basic_string_view<Ch> text) {
        const std::size_t len = size();
        if (text.size() >= N - len) return false;
        if (!text.empty()) std::memmove(buf_ + len, text.data(), text.size() * sizeof(Ch));
        buf_[len + text.size()] = 0;
        return true;
    }

    bool Append(Ch c) { return Append(std::basic_string_view<Ch>(&c, 1)); }

    void Clear() { buf_[0] = 0; }

    // Cuts the text to its first n units (no effect when it is shorter).
    void Truncate(std::size_t n) {
        if (n < size()) buf_[n] = 0;
    }

    std::size_t size() const {
        std::size_t n = 0;
        while (n < N - 1 && buf_[n] != 0) ++n;
        return n;
    }
    bool empty() const { return buf_[0] == 0; }

    const Ch* c_str() const { return buf_; }
    std::basic_string_view<Ch> view() const { return {buf_, size()}; }

    // Raw access for system calls that fill the buffer themselves (within
    // kCapacity units, terminator included) and for rewriting bytes in place.
    Ch* data() { return buf_; }
    Ch& operator[](std::size_t i) { return buf_[i]; }
    Ch operator[](std::size_t i) const { return buf_[i]; }

private:
    Ch buf_[N];
};

// Narrow code-page-936 text with printf-style formatting.
template <std::size_t N>
class FixedText : public BasicFixedText<char, N> {
public:
    using BasicFixedText<char, N>::BasicFixedText;

    FixedText() = default;
    explicit FixedText(std::string_view text) { this->Assign(text); }

    bool Format(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, fmt);
        const bool ok = FormatAt(0, fmt, args);
        va_end(args);
        return ok;
    }

    bool AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, fmt);
        const bool ok = FormatAt(this->size(), fmt, args);
        va_end(args);
        return ok;
    }

private:
    bool FormatAt(std::size_t offset, const char* fmt, va_list args) {
        char scratch[N];
        const int n = std::vsnprintf(scratch, N, fmt, args);
        if (n < 0 || static_cast<std::size_t>(n) >= N - offset) return false;
        std::memcpy(this->data() + offset, scratch, static_cast<std::size_t>(n) + 1);
        return true;
    }
};

// The installer's path and command buffer: 260 bytes of code page 936.
constexpr std::size_t kPathBytes = 260;
using Cp936Path = FixedText<kPathBytes>;
