#!/usr/bin/python3
"""What a silent install leaves in Windows besides the payload, read back with
real readers: the registry through `reg query`, shortcut files through
`lnkinfo`, the install log, the uninstall data and the channel file byte for
byte, and the product journal for the programs that ran. Also installs over
an earlier installation of this installer and of an Inno Setup installer.

  registration_test.py --build BUILD_DIR [unittest arguments]
"""
import os
import re
import struct
import subprocess
import sys
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from environment import build_argument, QUICK_LAUNCH, WindowsEnvironment, read  # noqa: E402

BUILD = None
PACKAGE = os.path.join(HERE, "..", "..", "package", "pellar2014.pkg")
TAG = "0000_2014/3.7310.20820_c"
DEFAULT_DIR = "C:\\Program Files (x86)\\pellar2014"
UNINSTALL = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
DESKTOP = "C:\\users\\Public\\Desktop"
GROUP = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Pellar2014"
HOME = "https://www.halvex.com/"


def package_list(name):
    """The lines of one [name] list of the package file."""
    lines, inside = [], False
    with open(PACKAGE, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                inside = line == f"[{name}]"
            elif inside and line and not line.startswith("#"):
                lines.append(line)
    return lines


def field(text, size):
    data = text.encode("gbk")
    return data[:size] + b"\0" * (size - len(data[:size]))


def inno_uninstall_log(app_id):
    """The header of an Inno Setup uninstall log ("unins000.dat"): 64-byte
    identification text, 128-byte application id, 128-byte application name,
    version, record count, end offset, flags, 27 reserved words, CRC."""
    head = struct.pack("<64s128s128siiII27i", b"Inno Setup Uninstall Log (b)", app_id.encode("gbk"),
                       b"Pellar 2013", 48, 0, 448, 0, *([0] * 27))
    header = head + struct.pack("<I", zlib.crc32(head))
    assert len(header) == 448
    return header


def unescape(text):
    """A .reg file string: "\\\\" stands for "\\" and "\\\"" for a quote."""
    return re.sub(r"\\(.)", r"\1", text)


class Installed:
    """Readers for one environment's registry and shortcut files."""

    def __init__(self, env):
        self.env = env

    def values(self, key):
        """{name: data} of the REG_SZ values of a key in the 32-bit view, read
        with `reg query`; None when the key is missing."""
        result = self.env.prefix.reg("query", key, "/reg:32")
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.decode("utf-8", "replace").splitlines():
            m = re.match(r"^    (\S.*?)    REG_SZ    (.*)$", line)
            if m:
                values[m.group(1)] = m.group(2)
        return values

    def exported_values(self, key):
        """The same read with `reg export`: its file is UTF-16, while the
        output of `reg query` loses Chinese text on its way to a pipe."""
        export = "C:\\reg-export.reg"
        result = self.env.prefix.reg("export", key, export, "/reg:32", "/y")
        if result.returncode != 0:
            return None
        with open(self.env.unix(export), encoding="utf-16") as f:
            text = f.read()
        os.remove(self.env.unix(export))
        values = {}
        sections = text.split("\n[")
        for line in sections[1].splitlines()[1:] if len(sections) > 1 else []:
            m = re.match(r'^"((?:[^"\\]|\\.)*)"="((?:[^"\\]|\\.)*)"$', line.rstrip("\r"))
            if m:
                values[unescape(m.group(1))] = unescape(m.group(2))
        return values

    def shortcut(self, windows_path):
        """(target, working folder) of a shortcut file, read by lnkinfo."""
        out = subprocess.run(["lnkinfo", self.env.unix(windows_path)], stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, check=True).stdout.decode("utf-8", "replace")
        target = re.search(r"^\s*Local path\s*: (.*)$", out, re.M)
        workdir = re.search(r"^\s*Working directory\s*: (.*)$", out, re.M)
        return (target and target.group(1), workdir and workdir.group(1))


class RegistrationTest(unittest.TestCase):
    def test_named_installer_leaves_every_entry(self):
        env = WindowsEnvironment(self, BUILD, "reg-named", installer="setup+a1b2.exe")
        self.assertEqual(env.setup("/S"), 1)
        installed = Installed(env)
        product = DEFAULT_DIR + "\\pellar.exe"

        self.assertEqual(installed.values(UNINSTALL + "Pellar2014"), {
            "DisplayName": "Pellar2014",
            "InstallLocation": DEFAULT_DIR,
            "UninstallString": f'"{DEFAULT_DIR}\\Uninstall.exe"',
            "QuietUninstallString": f'"{DEFAULT_DIR}\\Uninstall.exe" -s',
            "DisplayIcon": product,
            "Publisher": "Halvex",
            "URLInfoAbout": HOME,
            "URLUpdateInfo": HOME,
            "HelpLink": HOME,
        })
        self.assertEqual(installed.values("HKLM\\SOFTWARE\\ostra\\pellar"), {"path": product})
        # A silent install turns autorun off.
        run = installed.values("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run") or {}
        self.assertNotIn("pellar", run)

        shortcuts = {
            QUICK_LAUNCH + "\\Pellar2014.lnk": "pellar.exe",
            QUICK_LAUNCH + "\\User Pinned\\TaskBar\\Pellar2014.lnk": "pellar.exe",
            DESKTOP + "\\Pellar2014.lnk": "pellar.exe",
            GROUP + "\\Pellar2014.lnk": "pellar.exe",
            GROUP + "\\修复LSP.lnk": "LspRestore.exe",
            GROUP + "\\卸载 Pellar2014.lnk": "Uninstall.exe",
        }
        for link, target in shortcuts.items():
            with self.subTest(link=link):
                self.assertEqual(installed.shortcut(link), (DEFAULT_DIR + "\\" + target, DEFAULT_DIR))
        self.assertEqual(sorted(os.listdir(env.unix(GROUP))),
                         sorted(["Pellar2014.lnk", "修复LSP.lnk", "卸载 Pellar2014.lnk"]))

        expected_log = [DEFAULT_DIR + "\\uninstall.dat", "create file succeed"]
        for data in ["Pellar2014", DEFAULT_DIR, f'"{DEFAULT_DIR}\\Uninstall.exe"', f'"{DEFAULT_DIR}\\Uninstall.exe" -s',
                     product, product, "Halvex", HOME, HOME, HOME]:
            expected_log += ["value data: " + data, f"len :{len(data)}"]
        self.assertEqual(read(env.unix("C:\\windows\\install.log")),
                         "".join(line + "\r\n" for line in expected_log).encode("gbk"))

        records = package_list("uninstall-records")
        self.assertEqual(len(records), 5)
        expected_data = field("Pellar2014.lnk", 64) + field("Pellar2014", 128) + b"".join(
            field(r, 128) for r in records)
        self.assertEqual(len(expected_data), 832)
        self.assertEqual(read(env.unix(DEFAULT_DIR + "\\uninstall.dat")), expected_data)

        # enc.dll encodes the channel as lowercase hexadecimal.
        self.assertEqual(read(env.unix(DEFAULT_DIR + "\\config\\subSalesID.txt")), b"61316232")

        journal = env.journal(wait_for="pellar")
        self.assertIn(("ZOVuzaz64", f'"{DEFAULT_DIR}\\ZOVuzaz64.exe" -install_pellar_icon_animation Pellar2014'),
                      journal)
        self.assertIn(("enc.dll", "pellar_encode"), journal)

    def test_chinese_folder(self):
        env = WindowsEnvironment(self, BUILD, "reg-chinese")
        folder = "C:\\游戏\\加速器"
        self.assertEqual(env.setup("/s", "x", folder, "0"), 1)
        installed = Installed(env)
        values = installed.exported_values(UNINSTALL + "Pellar2014")
        self.assertEqual(values["InstallLocation"], folder)
        self.assertEqual(values["UninstallString"], f'"{folder}\\Uninstall.exe"')
        self.assertEqual(installed.exported_values("HKLM\\SOFTWARE\\ostra\\pellar"), {"path": folder + "\\pellar.exe"})
        # The link's ANSI target path is written in the system's ANSI code page
        # (1252 in this environment, 936 on a Chinese Windows); its working
        # folder is stored as UTF-16.
        ansi_target = (folder + "\\LspRestore.exe").encode("cp1252", "replace").decode("cp1252")
        self.assertEqual(installed.shortcut(GROUP + "\\修复LSP.lnk"), (ansi_target, folder))
        # The log holds code page 936 text; "len :" counts characters.
        log = read(env.unix("C:\\windows\\install.log"))
        self.assertTrue(log.startswith((folder + "\\uninstall.dat\r\ncreate file succeed\r\n").encode("gbk")), log)
        self.assertIn(f"value data: {folder}\r\nlen :{len(folder)}\r\n".encode("gbk"), log)

    def test_reinstall_over_its_own_installation(self):
        env = WindowsEnvironment(self, BUILD, "reg-again")
        installed = Installed(env)
        self.assertEqual(env.setup("/s", "x", "C:\\P", "0"), 1)
        self.assertFalse(os.path.exists(env.unix("C:\\P\\config\\subSalesID.txt")), "no channel in setup.exe")
        self.assertNotIn(("enc.dll", "pellar_encode"), env.journal(), "the library is not even loaded")
        first = installed.values(UNINSTALL + "Pellar2014")
        # A value that only the earlier registration has: the key is deleted before it is written anew.
        env.prefix.reg("add", UNINSTALL + "Pellar2014", "/v", "Leftover", "/d", "x", "/reg:32", "/f")

        env.clear_journal()
        self.assertEqual(env.setup("/s", "x", "C:\\P", "0"), 1)
        self.assertIn(("UsageReport", f'"C:/P/UsageReport.exe" {TAG}/1 install'), env.journal())
        self.assertEqual(installed.values(UNINSTALL + "Pellar2014"), first)
        pinned = os.listdir(env.unix(QUICK_LAUNCH + "\\User Pinned\\TaskBar"))
        self.assertEqual(pinned, ["Pellar2014.lnk"])
        self.assertEqual([f for f in os.listdir(env.unix(DESKTOP)) if f.endswith(".lnk")], ["Pellar2014.lnk"])

        # An earlier release that registered under other names: its desktop
        # shortcuts and uninstall keys go, the new ones are written.
        data = bytearray(read(env.unix("C:\\P\\uninstall.dat")))
        data[0:192] = field("Pellar 2013.lnk", 64) + field("PellarOld", 128)
        with open(env.unix("C:\\P\\uninstall.dat"), "wb") as f:
            f.write(data)
        for name in ("Pellar 2013.lnk", "PellarOld.lnk", "Other.lnk"):
            with open(env.unix(DESKTOP + "\\" + name), "wb") as f:
                f.write(b"old shortcut")
        for key in ("PellarOld", "PellarOld_is1"):
            env.prefix.reg("add", UNINSTALL + key, "/v", "DisplayName", "/d", key, "/reg:32", "/f")
        self.assertEqual(env.setup("/s", "x", "C:\\P", "0"), 1)
        self.assertEqual(sorted(f for f in os.listdir(env.unix(DESKTOP)) if f.endswith(".lnk")),
                         ["Other.lnk", "Pellar2014.lnk"])
        self.assertIsNone(installed.values(UNINSTALL + "PellarOld"))
        self.assertIsNone(installed.values(UNINSTALL + "PellarOld_is1"))
        self.assertEqual(installed.values(UNINSTALL + "Pellar2014"), first)
        self.assertEqual(read(env.unix("C:\\P\\uninstall.dat"))[:192], field("Pellar2014.lnk", 64) +
                         field("Pellar2014", 128))

    def test_install_over_an_inno_setup_installation(self):
        env = WindowsEnvironment(self, BUILD, "reg-inno")
        installed = Installed(env)
        cases = [
            # (folder, application id, desktop files that must go, desktop files that must stay)
            ("C:\\Inno", "PellarNet", ["PellarNet.lnk"],
             ["Inno Setup Uninstall Log (b)", "Inno Setup Uninstall Log (b).lnk"]),
            # An id that is no plain name reaches no file outside the desktop and no other key.
            ("C:\\Hostile", "..\\escape", [], []),
        ]
        with open(env.unix("C:\\users\\Public\\escape.lnk"), "wb") as f:
            f.write(b"not the desktop's")
        env.prefix.reg("add", UNINSTALL + "escape", "/v", "DisplayName", "/d", "escape", "/reg:32", "/f")
        for folder, app_id, removed, kept in cases:
            with self.subTest(app_id=app_id):
                os.makedirs(env.unix(folder))
                log = inno_uninstall_log(app_id) + b"\0" * 64
                with open(env.unix(folder + "\\unins000.dat"), "wb") as f:
                    f.write(log)
                # Our own data in the same folder is ignored while the Inno Setup log exists.
                with open(env.unix(folder + "\\uninstall.dat"), "wb") as f:
                    f.write(field("Pellar2014.lnk", 64) + field("Kept", 128))
                for name in removed + kept:
                    with open(env.unix(DESKTOP + "\\" + name), "wb") as f:
                        f.write(b"earlier")
                for key in (app_id, app_id + "_is1", "Kept"):
                    env.prefix.reg("add", UNINSTALL + key, "/v", "DisplayName", "/d", "old", "/reg:32", "/f")

                self.assertEqual(env.setup("/s", "x", folder, "0"), 1)

                for name in removed:
                    self.assertFalse(os.path.exists(env.unix(DESKTOP + "\\" + name)), name)
                for name in kept:
                    self.assertTrue(os.path.exists(env.unix(DESKTOP + "\\" + name)), name)
                if "\\" not in app_id:
                    self.assertIsNone(installed.values(UNINSTALL + app_id))
                    self.assertIsNone(installed.values(UNINSTALL + app_id + "_is1"))
                self.assertIsNotNone(installed.values(UNINSTALL + "Kept"))
                self.assertEqual(read(env.unix(folder + "\\unins000.dat")), log, "the log stays")
                self.assertEqual(installed.values(UNINSTALL + "Pellar2014")["InstallLocation"], folder)
        self.assertEqual(read(env.unix("C:\\users\\Public\\escape.lnk")), b"not the desktop's")
        self.assertEqual(installed.values(UNINSTALL + "escape"), {"DisplayName": "escape"})


if __name__ == "__main__":
    BUILD, ARGS = build_argument(__doc__)
    unittest.main(argv=[sys.argv[0]] + ARGS, verbosity=2)
