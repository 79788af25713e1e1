// A resource of the program's own module, found once and written to disk
// straight from the locked resource memory with a single write.
#pragma once

#include <windows.h>

class ModuleResource {
public:
    ModuleResource(WORD id, const wchar_t* type);

    bool found() const { return data_ != nullptr; }
    const void* data() const { return data_; }
    DWORD size() const { return size_; }

    // Creates or truncates path (no sharing while it is written) and writes the
    // whole resource in one call. False when the file cannot be created or the
    // write is short.
    bool WriteToFile(const wchar_t* path) const;

private:
    const void* data_ = nullptr;
    DWORD size_ = 0;
};
