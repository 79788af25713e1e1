#!/usr/bin/python3
"""Silent installs of the built setup.exe, each in a fresh Windows environment
(a Wine prefix copied from the clean template), checked through what the
installer leaves behind: the installed files byte for byte, the product
journal (which programs ran, with which command lines) and the registry.

  silent_install_test.py --build BUILD_DIR [unittest arguments]
"""
import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from environment import build_argument, WindowsEnvironment, read  # noqa: E402

BUILD = None
TAG = "0000_2014/3.7310.20820_c"


def payload_table():
    """(index, relative path, source file or None) for every payload entry."""
    rows = []
    with open(os.path.join(BUILD, "payload", "payload.tsv"), encoding="utf-8") as f:
        for line in f.read().splitlines():
            index, path, source = line.split("\t")
            rows.append((int(index), path, source or None))
    return rows


class SilentInstallTest(unittest.TestCase):
    def assert_payload_installed(self, env, folder, skip=()):
        for index, path, source in payload_table():
            if path in skip:
                continue
            installed = env.unix(folder + "\\" + path.replace("/", "\\"))
            self.assertTrue(os.path.isfile(installed), path)
            expected = read(source) if source else b""
            self.assertTrue(read(installed) == expected, f"entry {index} {path} differs from the payload")

    def test_install_into_folder_with_spaces_and_start_the_product(self):
        env = WindowsEnvironment(self, BUILD, "silent-spaces")
        self.assertEqual(env.setup("/s", "x", "C:\\My Games\\P", "1"), 1)

        self.assert_payload_installed(env, "C:\\My Games\\P")
        entry46 = payload_table()[46]
        self.assertIsNone(entry46[2], "entry 46 carries no resource")
        self.assertEqual(os.path.getsize(env.unix("C:\\My Games\\P\\" + entry46[1].replace("/", "\\"))), 0)

        journal = env.journal(wait_for="pellar")
        self.assertEqual([name for name, _ in journal], ["UsageReport", "UsageReport", "ZOVuzaz64", "pellar"], journal)
        start_event = journal[0][1]
        self.assertRegex(start_event, r'^"C:\\users\\[^"]+\\Temp\\pev[0-9A-Fa-f]+\.tmp" ' + TAG + "/2 startinstall$")
        self.assertEqual(journal[1][1], f'"C:/My Games/P/UsageReport.exe" {TAG}/0 install')
        # The product is started at its whole path, not at a shorter one that ends at a space.
        self.assertEqual(journal[3][1].strip('"'), "C:\\My Games\\P\\pellar.exe")

        # The reporter copy stays until the next restart, when Windows deletes it.
        copy = start_event.split('"')[1]
        pending = env.prefix.reg("query", "HKLM\\System\\CurrentControlSet\\Control\\Session Manager",
                                 "/v", "PendingFileRenameOperations")
        self.assertIn(copy.lower(), pending.stdout.decode("utf-8", "replace").lower())

    def test_install_over_an_earlier_installation(self):
        env = WindowsEnvironment(self, BUILD, "silent-over")
        root = env.unix("C:\\P")
        old = b"bytes of an earlier release"
        # Leftovers named by the removal list, and a file it does not name.
        for rel in ["pellar_logs/2013/run.log", "pellar_logs/.hidden", "pellar_old.exe", "config/accel_2013.ini",
                    "data/pellar_tmp/cache.bin", "keep.txt", "config/gamelist.txt", "pcore.dll", "Uninstall.exe"]:
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "wb") as f:
                f.write(old)
        readonly = os.path.join(root, "config", "gamelist.txt")
        env.prefix.run(["cmd", "/c", "attrib", "+r", "C:\\P\\config\\gamelist.txt"], check=True)
        # A folder link inside a leftover folder: removing the folder must not
        # reach through the link into the folder it points to.
        outside = env.unix("C:\\Users\\Public\\Documents\\kept")
        os.makedirs(outside, exist_ok=True)
        with open(os.path.join(outside, "keep.me"), "wb") as f:
            f.write(old)
        os.makedirs(os.path.join(root, "pellar_crashdump"))
        os.symlink(outside, os.path.join(root, "pellar_crashdump", "link"))
        # An earlier installation registered the product's key: this install is a reinstall.
        env.prefix.reg("add", "HKLM\\Software\\ostra", "/reg:32", "/f")

        marker = "C:\\P\\holding.marker"
        holder = env.prefix.popen([os.path.join(BUILD, "tests", "windows", "hold_file.exe"), "C:\\P\\pcore.dll",
                                   marker])
        try:
            deadline = time.time() + 30
            while not os.path.exists(env.unix(marker)) and time.time() < deadline:
                time.sleep(0.1)
            self.assertTrue(os.path.exists(env.unix(marker)), "pcore.dll is held open")
            self.assertEqual(env.setup("/s", "x", "C:\\P", "0"), 1)
        finally:
            if os.path.exists(env.unix(marker)):
                os.remove(env.unix(marker))
            holder.wait(timeout=60)

        self.assertEqual(read(readonly), old, "a read-only file keeps its old bytes")
        self.assertEqual(read(os.path.join(root, "pcore.dll")), old, "a file in use keeps its old bytes")
        self.assert_payload_installed(env, "C:\\P", skip={"config/gamelist.txt", "pcore.dll"})
        for gone in ["pellar_logs", "pellar_old.exe", "config/accel_2013.ini", "data/pellar_tmp"]:
            self.assertFalse(os.path.exists(os.path.join(root, gone)), gone)
        self.assertEqual(read(os.path.join(root, "keep.txt")), old)
        self.assertEqual(read(os.path.join(outside, "keep.me")), old, "a linked folder's content stays")

        journal = env.journal()
        self.assertEqual(journal[1], ("UsageReport", f'"C:/P/UsageReport.exe" {TAG}/1 install'), journal)
        self.assertNotIn("pellar", [name for name, _ in journal], "no product start when the fourth argument is 0")

    def test_directory_forms(self):
        env = WindowsEnvironment(self, BUILD, "silent-dirs")
        # A directory that needs more than 259 bytes is refused before anything happens.
        self.assertEqual(env.setup("/s", "x", "C:\\" + "a" * 300, "1"), 2)
        self.assertEqual(env.journal(), [])
        # A blank directory installs nothing (relative to the current folder or
        # anywhere else) and the run still ends.
        self.assertEqual(env.setup("/s", "x", "   ", "0"), 1)
        self.assertEqual([name for name, _ in env.journal()], ["UsageReport"], "only the start event")
        self.assertEqual(sorted(os.listdir(env.unix("C:\\Downloads"))), ["setup.exe"])

        cases = [
            ("C:\\游戏\\P", "C:\\游戏\\P"),                   # double-byte folder names
            ("C:\\Games\\Q\u0e01", "C:\\Games\\Q"),           # unmappable character: a trailing space, trimmed
            ("C:/Mixed\\Dir/", "C:\\Mixed\\Dir"),             # both separators and a trailing one
        ]
        # The first install registers the product; the later ones are reinstalls.
        for event, (argument, folder) in enumerate(cases):
            with self.subTest(argument=argument):
                env.clear_journal()
                self.assertEqual(env.setup("/s", "x", argument, "0"), 1)
                for rel in ("pellar.exe", "config\\gamelist_overseas_backup.txt"):
                    self.assertTrue(os.path.isfile(env.unix(folder + "\\" + rel)), folder + "\\" + rel)
                install = [cmd for name, cmd in env.journal() if name == "UsageReport"][1]
                self.assertEqual(install, f'"{folder.replace(chr(92), "/")}/UsageReport.exe" {TAG}/{min(event, 1)} install')

    def test_switch_alone_installs_into_the_default_folder(self):
        env = WindowsEnvironment(self, BUILD, "silent-default")
        self.assertEqual(env.setup("/VERYSILENT"), 1)
        folder = "C:\\Program Files (x86)\\pellar2014"
        self.assert_payload_installed(env, folder)
        journal = env.journal(wait_for="pellar")
        self.assertEqual((journal[-1][0], journal[-1][1].strip('"')), ("pellar", folder + "\\pellar.exe"), journal)


if __name__ == "__main__":
    BUILD, ARGS = build_argument(__doc__)
    unittest.main(argv=[sys.argv[0]] + ARGS, verbosity=2)
