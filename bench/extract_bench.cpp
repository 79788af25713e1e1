// Extraction benchmark: the installer's payload extraction against the limit,
// a plain loop that writes the same bytes from memory it already holds.
// Both write all payload entries into fresh folders, several rounds each,
// alternating; the median round of each is reported with their ratio.
//
//   extract_bench.exe FOLDER [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "core/file_ops.h"
#include "core/install_paths.h"
#include "core/manifest.h"
#include "platform/codepage.h"
#include "platform/resource.h"

namespace {

using Clock = std::chrono::steady_clock;

// One payload entry: its full UTF-16 target path and, for the plain loop, the resource bytes
// copied into memory before any timing starts.
struct Target {
    std::wstring path;
    std::string bytes;  // the plain loop's own copy
};

// Builds target paths the way the installer does: the wide folder goes to code page 936, gets a
// "/", is joined with the payload entry and is converted back, so both timed runs write to paths
// of the same form.
std::vector<Target> Targets(const std::wstring& folder) {
    std::vector<Target> targets;
    Cp936Path narrowFolder;
    WideToCp936(folder.c_str(), narrowFolder);
    narrowFolder.Append('/');
    for (int i = 0; i < static_cast<int>(Manifest.Payload.size()); ++i) {
        Cp936Path joined;
        WidePath wide;
        JoinRelative(narrowFolder.view(), Manifest.Payload[i], joined);
        Cp936ToWide(joined.view(), wide);
        const ModuleResource resource(static_cast<WORD>(PayloadResourceId(i)), L"IPL");
        const char* data = static_cast<const char*>(resource.data());
        // A missing resource gives an empty string, which matches the empty file that extraction
        // writes for such an entry.
        targets.push_back({wide.c_str(), resource.found() ? std::string(data, resource.size()) : std::string()});
    }
    return targets;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this picks the upper middle value: with 4 sorted rounds it takes index 2.
    return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: extract_bench FOLDER [ROUNDS]\n");
        return 2;
    }
    // The installer works on "/"-separated directories; so does the benchmark.
    std::wstring root = argv[1];
    std::replace(root.begin(), root.end(), L'\\', L'/');
    // _wtoi gives 0 for text that is not a number, and max(1, ...) keeps at least one round, so
    // Median never gets an empty vector.
    const int rounds = argc > 2 ? std::max(1, _wtoi(argv[2])) : 5;
    std::vector<double> ours;
    std::vector<double> plain;
    std::size_t totalBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round and each method has its own folder, such as "ours0" and "plain0", so no run
        // rewrites files that another run wrote.
        const std::wstring oursDir = root + L"/ours" + std::to_wstring(round);
        const std::wstring plainDir = root + L"/plain" + std::to_wstring(round);
        const std::vector<Target> oursTargets = Targets(oursDir);
        const std::vector<Target> plainTargets = Targets(plainDir);
        // Folders for both sets are created before either clock starts, so neither measured time
        // includes creating folders.
        for (const auto* set : {&oursTargets, &plainTargets}) {
            for (const Target& t : *set) CreateDirectoryChain(t.path.c_str());
        }

        auto start = Clock::now();
        for (int i = 0; i < static_cast<int>(oursTargets.size()); ++i) {
            // Index i picks the same resource id that Targets used for oursTargets[i]; the first
            // failed extraction ends the benchmark without a report.
            if (!ExtractResourceToFile(static_cast<WORD>(PayloadResourceId(i)), L"IPL", oursTargets[i].path.c_str())) {
                return 1;
            }
        }
        ours.push_back(Seconds(Clock::now() - start));

        start = Clock::now();
        // Reset every round, so the size printed later is the bytes written in the last round's
        // plain loop.
        totalBytes = 0;
        for (const Target& t : plainTargets) {
            HANDLE file = ::CreateFileW(t.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
            DWORD written = 0;
            if (file == INVALID_HANDLE_VALUE) return 1;
            ::WriteFile(file, t.bytes.data(), static_cast<DWORD>(t.bytes.size()), &written, nullptr);
            ::CloseHandle(file);
            totalBytes += written;
        }
        plain.push_back(Seconds(Clock::now() - start));
    }
    const double o = Median(ours);
    const double p = Median(plain);
    std::printf("payload: %zu files, %.1f MB; %d rounds\n", Manifest.Payload.size(), totalBytes / 1048576.0, rounds);
    std::printf("extraction (median): %.1f ms\n", o * 1000);
    std::printf("plain loop (median): %.1f ms\n", p * 1000);
    // Above 1 means extraction is slower: 30 ms against 20 ms prints 1.50.
    std::printf("ratio extraction / plain loop: %.2f\n", o / p);
    return 0;
}
