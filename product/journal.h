// Every stand-in program of the product records each run as one line, its
// name and its full command line (UTF-8), in the file named by PELLAR_JOURNAL
// (default C:\ProgramData\Pellar\journal.log).
#pragma once

void AppendToJournal(const wchar_t* programName, const wchar_t* detail = nullptr);
