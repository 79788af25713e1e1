// File and process primitives of the install. None shows a message; each
// reports at most a success value, and most callers go on after a failure.
#pragma once

#include <windows.h>

#include <string_view>

// Writes the module's resource (id, type) to target in one write. A resource
// that does not exist gives an empty file. An existing target that is in use,
// read-only, hidden or a system file keeps its content (false). Folders are
// not created here.
bool ExtractResourceToFile(WORD id, const wchar_t* type, const wchar_t* target);

// Creates every folder named by a prefix of path that ends before a "/" and
// then before a "\"; the last component is never created. The first failure
// of a "/" prefix writes one install-log line; any failure returns false.
bool CreateDirectoryChain(const wchar_t* path);

// Appends "path   code" as one line to the install log.
void LogPathError(const wchar_t* path, DWORD errorCode);

// Deletes a folder with everything in it that is not in use. Links to other
// folders are removed, never followed.
void DeleteDirectoryTree(const wchar_t* folder);

// Starts a UTF-16 command line (at most 1199 units) and waits up to 3000 ms.
void RunCommand(const wchar_t* commandLine);

// Starts a code-page-936 command line (at most 1199 bytes) and waits up to 1000 ms.
void RunCommandCp936(std::string_view commandLine);

// Writes a shell link to target with the target's folder as working folder.
void CreateShortcutFile(const wchar_t* target, const wchar_t* shortcutPath);

// Free megabytes on the drive of path (first two characters); 0 on failure.
float FreeDiskMegabytes(const wchar_t* path);
