// Writing bytes the way a C runtime text-mode file does.
#pragma once

#include <windows.h>

#include <string_view>

// Writes bytes to file with every line feed written as CR LF.
void WriteInTextMode(HANDLE file, std::string_view bytes);
