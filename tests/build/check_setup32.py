#!/usr/bin/python3
"""Checks the shipped 32-bit setup.exe as objdump -p reads it: machine,
subsystem, manifest, and the resources the installer looks up at run time.
The product programs it carries are checked for their machine too.

  check_setup32.py OBJDUMP SETUP_EXE PRODUCT_DIR
"""
import csv
import os
import re
import subprocess
import sys
import unittest

OBJDUMP = SETUP = PRODUCT = None
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "skin", "catalogue.tsv")
RT_ICON_GROUP, RT_MANIFEST = 14, 24
ENTRY = re.compile(r"^[0-9a-f]+( +)Entry: (?:name: \[[^]]*\]: (\S+)|ID: 0x([0-9a-f]+)), Value")


def dump(path):
    return subprocess.run([OBJDUMP, "-p", path], check=True, stdout=subprocess.PIPE,
                          text=True, errors="replace").stdout


def resources(text):
    """{type (name or number): set of resource ids} from the resource directory dump."""
    table, current = {}, None
    section = text.split("The .rsrc Resource Directory section:", 1)
    for line in (section[1] if len(section) > 1 else "").splitlines():
        m = ENTRY.match(line)
        if not m:
            continue
        depth = len(m.group(1))
        key = m.group(2) if m.group(2) else int(m.group(3), 16)
        if depth == 3:  # type level
            current = key
            table.setdefault(current, set())
        elif depth == 5 and current is not None:  # name level
            table[current].add(key)
    return table


class Setup32Image(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = dump(SETUP)
        cls.resources = resources(cls.text)

    def test_machine_and_subsystem(self):
        self.assertIn("file format pei-i386", self.text)
        self.assertRegex(self.text, r"Magic\s+010b\s+\(PE32\)")
        self.assertRegex(self.text, r"Subsystem\s+00000002\s+\(Windows GUI\)")

    def test_manifest_requires_administrator(self):
        self.assertIn(1, self.resources.get(RT_MANIFEST, set()))
        with open(SETUP, "rb") as f:
            self.assertIn(b'requestedExecutionLevel level="requireAdministrator"', f.read())

    def test_payload_reporter_and_icon_resources(self):
        expected = set(range(5000, 5101)) - {5046}
        self.assertEqual(self.resources.get("IPL"), expected)
        self.assertEqual(self.resources.get("EXE"), {3001})
        self.assertIn(128, self.resources.get(RT_ICON_GROUP, set()))

    def test_skin_images(self):
        with open(CATALOGUE, encoding="utf-8") as f:
            ids = {int(row["id"]) for row in csv.DictReader(f, delimiter="\t")}
        self.assertEqual(len(ids), 27)
        self.assertEqual(self.resources.get("PNG"), ids)

    def test_product_programs_machines(self):
        for name, machine in [("pellar.exe", "pei-i386"), ("UsageReport.exe", "pei-i386"),
                              ("ZOVuzaz.exe", "pei-i386"), ("ZOVuzaz64.exe", "pei-x86-64"),
                              ("enc.dll", "pei-i386")]:
            self.assertIn(f"file format {machine}", dump(f"{PRODUCT}/{name}"), name)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    OBJDUMP, SETUP, PRODUCT = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
