// Text rules for the install directory and the paths and commands built from
// it. Plain functions over code-page-936 buffers; no system calls.
#pragma once

#include <functional>
#include <string_view>

#include "core/fixed_text.h"

// Removes spaces from the end of the directory; its first byte always stays.
void TrimTrailingSpaces(Cp936Path& dir);

// True when the text is empty or holds only spaces.
bool IsBlank(std::string_view text);

// Extraction form: every separator of dir becomes "/" and a trailing "/" is
// added. backslashCopy receives the same text with "\" separators and keeps a
// trailing separator only if dir had one.
void ToExtractionForm(Cp936Path& dir, Cp936Path& backslashCopy);

// Registration form: every "/" becomes "\" and a trailing separator is removed.
void ToRegistrationForm(Cp936Path& dir);

// dir followed by relative (one leading "/" of relative skipped). False, with
// out unchanged, when the result does not fit.
bool JoinRelative(std::string_view dir, std::string_view relative, Cp936Path& out);

// A command that runs a program of the install folder: the program named by
// the command's first word, at its full path in double quotation marks, then
// the rest of the command unchanged. dir ends with a separator.
// False, with out unchanged, when the command does not fit out.
template <std::size_t N>
bool BuildInstalledCommand(std::string_view dir, std::string_view command, FixedText<N>& out) {
    const std::size_t space = command.find(' ');
    const std::string_view program = command.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : command.substr(space);
    FixedText<N> line;
    if (!line.Assign("\"") || !line.Append(dir) || !line.Append(program) || !line.Append("\"") ||
        !line.Append(rest)) {
        return false;
    }
    return out.Assign(line.view());
}

// Every "?" (a character the code-page conversion could not map) becomes a space.
void ReplaceUnmappedChars(char* text);

// Looks up an environment variable by name; false when it does not exist or
// does not fit the buffer.
using EnvironmentLookup = std::function<bool(const char* name, Cp936Path& value)>;

// Expands a "{VARIABLE}\folder" directory template in place and makes the
// result absolute with currentDir. A missing variable gives fallbackDir.
void ExpandDirTemplate(Cp936Path& dir, const EnvironmentLookup& lookup, std::string_view currentDir,
                       std::string_view fallbackDir);
