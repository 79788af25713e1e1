// Small file-system facts and the text-mode writer.
#pragma once

#include <windows.h>

#include <string_view>

// True when a file or folder exists at path.
bool PathExists(const wchar_t* path);

// True when path names an existing folder (a drive such as "D:" counts).
bool IsFolder(const wchar_t* path);

// Writes bytes to file the way a C runtime text-mode file does: every line
// feed is written as CR LF.
void WriteInTextMode(HANDLE file, std::string_view bytes);
