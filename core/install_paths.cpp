/*
 * Rewrites the install directory in place for each stage of InstallWorker: spaces are trimmed
 * first, then the "/" extraction form is used for joining payload and delete entries, then the "\"
 * registration form. Separators are found through the cp936 rules, so a 0x5C trail byte is never
 * rewritten.
 */
#include "core/install_paths.h"

#include "core/cp936.h"

void TrimTrailingSpaces(Cp936Path& dir) {
    std::size_t len = dir.size();
    while (len > 1 && dir[len - 1] == ' ') --len;
    dir.Truncate(len);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

void ToExtractionForm(Cp936Path& dir, Cp936Path& backslashCopy) {
    const std::size_t len = dir.size();
    // Turning a "\" into "/" keeps every double-byte character where it was,
    // so the rule can be asked about the text as it is being rewritten.
    for (std::size_t i = 0; i < len; ++i) {
        if (dir[i] == '\\' && cp936::IsSeparatorAt(dir.view(), i)) dir[i] = '/';
    }
    backslashCopy.Assign(dir.view());
    for (std::size_t i = 0; i < len; ++i) {
        // The separator rewrite keeps every byte where it was, so index i is the same character in
        // both buffers.
        if (dir[i] == '/') backslashCopy[i] = '\\';
    }
    // When the buffer is full, Append fails and dir stays without its trailing "/".
    if (len == 0 || dir[len - 1] != '/') dir.Append('/');
}

void ToRegistrationForm(Cp936Path& dir) {
    const std::size_t len = dir.size();
    for (std::size_t i = 0; i < len; ++i) {
        if (dir[i] == '/') dir[i] = '\\';
    }
    // For example "C:/a/" becomes "C:\a\" and then "C:\a".
    if (cp936::EndsWithSeparator(dir.view())) dir.Truncate(len - 1);
}

bool JoinRelative(std::string_view dir, std::string_view relative, Cp936Path& out) {
    // Only one leading "/" is dropped; "//x" joins as "/x".
    if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    Cp936Path joined;
    if (!joined.Assign(dir) || !joined.Append(relative)) return false;
    return out.Assign(joined.view());
}

void ReplaceUnmappedChars(char* text) {
    for (; *text != 0; ++text) {
        // 0x3F lies below the trail-byte range, so every "?" byte is a character of its own.
        if (*text == '?') *text = ' ';
    }
}

void ExpandDirTemplate(Cp936Path& dir, const EnvironmentLookup& lookup, std::string_view currentDir,
                       std::string_view fallbackDir) {
    // For "{PF}/pellar" with PF set to "C:\Program Files": after this loop close is 3, the
    // remainder starts at index 5 ("pellar"), the value gets a "\", and the result is "C:\Program
    // Files\pellar".
    for (std::size_t i = 0, n = dir.size(); i < n; ++i) {
        if (dir[i] == '/') dir[i] = '\\';
    }
    const std::string_view text = dir.view();
    if (!text.empty() && text.front() == '{') {
        const std::size_t close = text.find('}');
        Cp936Path expanded;
        bool ok = false;
        if (close != std::string_view::npos) {
            Cp936Path name;
            Cp936Path value;
            // The "}" and the one separator after it are dropped.
            const std::string_view remainder = close + 2 <= text.size() ? text.substr(close + 2) : std::string_view();
            ok = name.Assign(text.substr(1, close - 1)) && lookup(name.c_str(), value) &&
                 expanded.Assign(value.view()) &&
                 (cp936::EndsWithSeparator(value.view()) || expanded.Append('\\')) && expanded.Append(remainder);
        }
        if (!ok) expanded.Assign(fallbackDir);
        dir.Assign(expanded.view());
    }
    // A result without a drive letter is put after currentDir: "pellar" with "D:\work" becomes
    // "D:\work\pellar"; if that does not fit, dir stays as it was.
    if (dir.size() < 2 || dir[1] != ':') {
        Cp936Path absolute;
        if (absolute.Assign(currentDir) && absolute.Append('\\') && absolute.Append(dir.view())) {
            dir.Assign(absolute.view());
        }
    }
}
