// The process entry's own operations.
#pragma once

// Expands the "{VARIABLE}/folder" template in InstallDir into an absolute
// path; a missing variable gives "C:\program files\pellar".
void ExpandDefaultInstallDir();

// Appends "\" to InstallDir and starts InstallDir followed by fileName,
// without waiting. A failure is ignored.
void LaunchProduct(const wchar_t* fileName);

// Exit code of a silent run whose directory argument does not fit InstallDir.
constexpr int kExitDirectoryTooLong = 2;
