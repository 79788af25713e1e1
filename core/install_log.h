// The install log "C:\Windows\install.log": a diagnostic trace that nothing
// reads. It is opened and closed around each write; lines end with CR LF.
#pragma once

#include <string_view>

#include "platform/handles.h"

extern const wchar_t* const kInstallLogPath;

class InstallLog {
public:
    // Opens the log for appending, creating it when missing.
    static InstallLog Append();
    // Opens the log emptied, creating it when missing.
    static InstallLog Truncate();

    // Writes text and a line end. A log that could not be opened writes nothing.
    void WriteLine(std::string_view text) const;
    // Writes "<prefix><number>" as one line.
    void WriteNumberLine(std::string_view prefix, unsigned long number) const;

private:
    explicit InstallLog(HANDLE file) : file_(file) {}
    UniqueFile file_;
};
