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
QUICK_LAUNCH = "C:\\users\\root\\AppData\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch"
REGISTRY_KEYS = ["HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pellar2014",
                 "HKLM\\SOFTWARE\\ostra\\pellar"]
SHORTCUT_FOLDERS = [QUICK_LAUNCH, QUICK_LAUNCH + "\\User Pinned\\TaskBar", "C:\\users\\Public\\Desktop",
                    "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Pellar2014"]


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
        # Windows has the Quick Launch folders in every profile; a fresh prefix does not.
        os.makedirs(prefix.unix(QUICK_LAUNCH + "\\User Pinned\\TaskBar"), exist_ok=True)
        started = time.time()
        result = prefix.run(["C:\\Downloads\\setup.exe", "/S"], timeout=600)
        elapsed = time.time() - started
        time.sleep(1)  # the product is started without waiting for it
        registry = [prefix.reg("query", key, "/reg:32").stdout.decode("utf-8", "replace") for key in REGISTRY_KEYS]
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
    print("Registry (32-bit view):")
    for text in registry:
        for line in text.splitlines():
            if line.strip():
                print("  " + line.strip())
    print("Shortcuts:")
    for folder_name in SHORTCUT_FOLDERS:
        unix_folder = prefix.unix(folder_name)
        names = sorted(n for n in os.listdir(unix_folder) if n.endswith(".lnk")) if os.path.isdir(unix_folder) else []
        for name in names:
            print(f"  {folder_name}\\{name}")
    for extra in ("uninstall.dat", "config\\subSalesID.txt"):
        path = os.path.join(folder, extra.replace("\\", "/"))
        if os.path.exists(path):
            print(f"  {INSTALL_DIR}\\{extra}: {os.path.getsize(path)} bytes")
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
