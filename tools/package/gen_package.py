#!/usr/bin/python3
"""Turns the package list into the manifest table, the payload resource script
and the generated stand-in payload files.

  gen_package.py manifest LIST OUT_CPP
  gen_package.py payload LIST OUT_DIR --reporter PATH [--program NAME=PATH ...]

The payload command writes OUT_DIR/payload.rc (the reporter copy as EXE 3001
and one IPL resource per payload entry that has one), OUT_DIR/payload.tsv
(index, path, source file; read by the tests) and the generated files under
OUT_DIR/files/. Generation is deterministic. The script names each built
program with its digest, so that it changes whenever a program does and the
resource compiler runs again.
"""
import hashlib
import os
import random
import sys

SLOT_BYTES = 260
ADDON_SLOTS = 5
ADDON_COMMAND_BYTES = 1000
ADDON_NAME_BYTES = 20

BOOL_SETTINGS = ["QuickLaunch", "Autorun", "LaunchAfterInstall", "HideShortcutOption",
                 "HideAutorunOption", "SilentOnly"]
TEXT_SETTINGS = ["DefaultInstallDir", "FolderName", "WindowTitle", "AgreementUrl", "RegisteredName",
                 "ShortcutName", "StartEventArgs", "CancelEventArgs", "QuickEventArgs",
                 "UninstallerName", "QuietUninstallCommand", "HomePageUrl"]
LISTS = ["delete", "uninstall-records", "first-install-commands", "reinstall-commands", "addons", "payload"]

# Typical size of a generated file of each kind, in bytes; each file gets a
# deterministic size between 0.6 and 1.4 times this.
KIND_SIZES = {".exe": 800_000, ".dll": 540_000, ".txt": 36_000, ".xml": 12_000, ".inf": 8_000,
              ".dat": 300_000, ".cat": 10_000, ".cer": 1_500, ".ini": 2_000, ".key": 256,
              ".sys": 90_000}
TEXT_KINDS = {".txt", ".xml", ".inf", ".ini"}


class PackageError(Exception):
    pass


def parse(path):
    settings, lists, section = {}, {name: [] for name in LISTS}, None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("["):
                section = line.strip("[] ")
                if section != "settings" and section not in lists:
                    raise PackageError(f"{path}:{number}: unknown section {section}")
                continue
            if section == "settings":
                key, sep, value = line.partition("=")
                if not sep:
                    raise PackageError(f"{path}:{number}: expected NAME = VALUE")
                settings[key.strip()] = value.strip()
            elif section is None:
                raise PackageError(f"{path}:{number}: text outside a section")
            else:
                lists[section].append(line.strip())
    missing = [k for k in BOOL_SETTINGS + TEXT_SETTINGS if k not in settings]
    if missing:
        raise PackageError(f"{path}: missing settings {', '.join(missing)}")
    return settings, lists


def encode(text, limit, what):
    data = text.encode("gbk")
    if len(data) >= limit:
        raise PackageError(f"{what} needs {len(data)} bytes, more than {limit - 1}: {text}")
    return data


def c_literal(data):
    out = ['"']
    for b in data:
        ch = chr(b)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= b < 0x7F:
            out.append(ch)
        else:
            out.append("\\%03o" % b)
    out.append('"')
    return "".join(out)


def payload_entries(lists):
    entries = []
    for line in lists["payload"]:
        parts = line.split()
        path, source = parts[0], (parts[1] if len(parts) > 1 else "generated")
        if path.startswith("/") or "\\" in path:
            raise PackageError(f"payload path must be relative with '/' separators: {path}")
        encode(path, SLOT_BYTES, "payload path")
        entries.append((path, source))
    return entries


def addon_slots(lists):
    slots = []
    for line in lists["addons"]:
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 4:
            raise PackageError(f"add-on slot needs 4 fields: {line}")
        slots.append((int(fields[0]), fields[1], fields[2], fields[3]))
    if len(slots) > ADDON_SLOTS:
        raise PackageError("at most five add-on slots")
    while len(slots) < ADDON_SLOTS:
        slots.append((0, "", "", ""))
    return slots


def write_manifest(list_path, out_path):
    settings, lists = parse(list_path)
    lines = ["// Generated from the package list by tools/package/gen_package.py; do not edit.",
             '#include "core/manifest.h"', "", "namespace {", ""]

    def text_array(name, items):
        if not items:
            return "TextList{}"
        lines.append(f"constexpr const char* {name}[] = {{")
        for item in items:
            lines.append(f"    {c_literal(encode(item, SLOT_BYTES, name))},")
        lines.append("};")
        lines.append("")
        return f"TextList({name})"

    deletes = text_array("kDeleteList", lists["delete"])
    records = text_array("kUninstallRecords", lists["uninstall-records"])
    first = text_array("kFirstInstallCommands", lists["first-install-commands"])
    again = text_array("kReinstallCommands", lists["reinstall-commands"])
    payload = text_array("kPayload", [p for p, _ in payload_entries(lists)])
    lines.append("}  // namespace")
    lines.append("")

    def text(key):
        return c_literal(encode(settings[key], SLOT_BYTES, key))

    def flag(key):
        value = settings[key]
        if value not in ("0", "1"):
            raise PackageError(f"{key} must be 0 or 1")
        return "true" if value == "1" else "false"

    slots = addon_slots(lists)
    selected = ", ".join(str(s[0]) for s in slots)
    names = ", ".join(c_literal(encode(s[1], ADDON_NAME_BYTES, "add-on name")) for s in slots)
    offers = ", ".join("{%s, %s}" % (c_literal(encode(s[2], ADDON_COMMAND_BYTES, "add-on command")),
                                     c_literal(encode(s[3], ADDON_COMMAND_BYTES, "add-on identifier")))
                       for s in slots)
    lines += [
        "constinit const InstallManifest Manifest = {",
        f"    {flag('QuickLaunch')},",
        *[f"    {text(k)}," for k in ["DefaultInstallDir", "FolderName", "WindowTitle", "AgreementUrl",
                                     "RegisteredName", "ShortcutName", "StartEventArgs",
                                     "CancelEventArgs", "QuickEventArgs"]],
        f"    {flag('Autorun')},",
        f"    {flag('LaunchAfterInstall')},",
        f"    {text('UninstallerName')},",
        f"    {text('QuietUninstallCommand')},",
        f"    {deletes},", f"    {records},", f"    {first},", f"    {again},", f"    {payload},",
        f"    {flag('HideShortcutOption')},",
        f"    {flag('HideAutorunOption')},",
        f"    {flag('SilentOnly')},",
        f"    {{{selected}}},",
        f"    {{{names}}},",
        f"    {{{offers}}},",
        f"    {text('HomePageUrl')},",
        "};",
        "",
    ]
    write_if_changed(out_path, "\n".join(lines))


def write_if_changed(path, content, binary=False):
    mode = "rb" if binary else "r"
    try:
        with open(path, mode) as f:
            if f.read() == content:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb" if binary else "w") as f:
        f.write(content)


def generated_bytes(path):
    """Deterministic stand-in content for one payload path."""
    digest = hashlib.sha256(("pellar2014/" + path).encode()).digest()
    ext = os.path.splitext(path)[1].lower()
    base = KIND_SIZES.get(ext)
    if base is None:
        raise PackageError(f"no size rule for the kind of {path}")
    fraction = int.from_bytes(digest[:4], "little") / 2**32
    size = max(1, int(base * (0.6 + 0.8 * fraction)))
    rng = random.Random(digest)
    data = rng.randbytes(size)
    if ext in TEXT_KINDS:
        alphabet = bytes(range(0x21, 0x7F))
        table = bytes(alphabet[b % len(alphabet)] for b in range(256))
        data = bytearray(data.translate(table))
        for i in range(60, size - 1, 61):
            data[i - 1:i + 1] = b"\r\n"
        data = bytes(data)
    return data


def file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def write_payload(list_path, out_dir, programs, reporter):
    _, lists = parse(list_path)
    entries = payload_entries(lists)
    reporter = os.path.abspath(reporter)
    rc = ["// Generated from the package list; do not edit.",
          f"// reporter sha256 {file_digest(reporter)}",
          f'3001 EXE "{reporter}"']
    tsv = []
    for index, (path, source) in enumerate(entries):
        resource_id = 5000 + index
        if source == "none":
            tsv.append(f"{index}\t{path}\t")
            continue
        if source.startswith("program:"):
            name = source.split(":", 1)[1]
            if name not in programs:
                raise PackageError(f"no built program given for {name}")
            file_path = os.path.abspath(programs[name])
            rc.append(f"// {name} sha256 {file_digest(file_path)}")
        elif source == "generated":
            file_path = os.path.join(os.path.abspath(out_dir), "files", path)
            write_if_changed(file_path, generated_bytes(path), binary=True)
        else:
            raise PackageError(f"unknown payload source {source}")
        rc.append(f'{resource_id} IPL "{file_path}"')
        tsv.append(f"{index}\t{path}\t{file_path}")
    write_if_changed(os.path.join(out_dir, "payload.rc"), "\n".join(rc) + "\n")
    write_if_changed(os.path.join(out_dir, "payload.tsv"), "\n".join(tsv) + "\n")


def main(argv):
    if len(argv) >= 3 and argv[0] == "manifest":
        write_manifest(argv[1], argv[2])
        return 0
    if len(argv) >= 3 and argv[0] == "payload":
        programs, reporter = {}, None
        rest = argv[3:]
        while rest:
            if rest[0] == "--reporter" and len(rest) >= 2:
                reporter = rest[1]
            elif rest[0] == "--program" and len(rest) >= 2 and "=" in rest[1]:
                name, path = rest[1].split("=", 1)
                programs[name] = path
            else:
                raise PackageError("expected --reporter PATH or --program NAME=PATH")
            rest = rest[2:]
        if reporter is None:
            raise PackageError("the reporter copy is required: --reporter PATH")
        write_payload(argv[1], argv[2], programs, reporter)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except PackageError as error:
        print(f"gen_package: {error}", file=sys.stderr)
        sys.exit(1)
