#!/usr/bin/python3
"""Runs the built setup.exe /S in a fresh Windows environment (a Wine prefix
under the build folder) and reports what it installed.

  install_report.py --build BUILD_DIR
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine"))
import winehost  # noqa: E402

JOURNAL = "C:\\ProgramData\\Pellar\\journal.log"
INSTALL_DIR = "C:\\Program Files (x86)\\pellar2014"


def main(argv):
    if len(argv) != 2 or argv[0] != "--build":
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(argv[1])
    prefix = winehost.Prefix(winehost.clone(build, "main"))
    print(f"Windows environment: {prefix.path}")
    prefix.start()
    try:
        downloads = prefix.unix("C:\\Downloads")
        os.makedirs(downloads, exist_ok=True)
        shutil.copy(os.path.join(build, "setup.exe"), downloads)
        started = time.time()
        result = prefix.run(["C:\\Downloads\\setup.exe", "/S"], timeout=600)
        elapsed = time.time() - started
        time.sleep(1)  # the product is started without waiting for it
    finally:
        prefix.stop()

    print(f"setup.exe /S exited with code {result.returncode} after {elapsed:.1f} s")
    folder = prefix.unix(INSTALL_DIR)
    expected = {}
    with open(os.path.join(build, "payload", "payload.tsv"), encoding="utf-8") as f:
        for line in f.read().splitlines():
            _, path, source = line.split("\t")
            expected[path] = source
    files, total, mismatched = 0, 0, []
    for path, source in expected.items():
        installed = os.path.join(folder, path)
        if not os.path.isfile(installed):
            mismatched.append(path + " (missing)")
            continue
        files += 1
        total += os.path.getsize(installed)
        with open(installed, "rb") as got:
            want = b""
            if source:
                with open(source, "rb") as s:
                    want = s.read()
            if got.read() != want:
                mismatched.append(path + " (differs)")
    print(f"Installed into {INSTALL_DIR}: {files} of {len(expected)} payload files, {total / 1048576:.1f} MB")
    print("All payload files match the package byte for byte." if not mismatched
          else "Not as packaged: " + ", ".join(mismatched))
    journal_path = prefix.unix(JOURNAL)
    print("Programs the installation ran (product journal):")
    if os.path.exists(journal_path):
        with open(journal_path, encoding="utf-8") as f:
            for line in f.read().splitlines():
                name, _, command = line.partition("\t")
                print(f"  {name}: {command}")
    return 0 if result.returncode == 1 and not mismatched else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
