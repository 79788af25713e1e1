/*
 * Finds a resource in the program's own module and writes its bytes to a file.
 */
#include "platform/resource.h"

#include "platform/handles.h"

ModuleResource::ModuleResource(WORD id, const wchar_t* type) {
    HRSRC info = ::FindResourceW(nullptr, MAKEINTRESOURCEW(id), type);
    // Any failed step leaves data_ null, so found() is false and WriteToFile returns false.
    if (info == nullptr) return;
    HGLOBAL loaded = ::LoadResource(nullptr, info);
    if (loaded == nullptr) return;
    size_ = ::SizeofResource(nullptr, info);
    // Resources of the running module stay mapped, so the locked pointer needs no release.
    data_ = ::LockResource(loaded);
}

bool ModuleResource::WriteToFile(const wchar_t* path) const {
    if (!found()) return false;
    UniqueFile file(::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), data_, size_, &written, nullptr) && written == size_;
}
