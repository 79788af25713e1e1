"""Writes the resource script that binds the skin images as "PNG" resources.

  gen_skin_rc.py CATALOGUE OUTPUT

CATALOGUE is resources/skin/catalogue.tsv (tab-separated, with a header; the
columns used are id and file, the file relative to the catalogue's folder).
Each image becomes one line `<id> PNG "<absolute path>"`. Fails when an id is
repeated or a listed file is missing, so a build never ships without one.
"""
import csv
import os
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    catalogue, output = argv
    folder = os.path.dirname(os.path.abspath(catalogue))
    lines, seen = [], set()
    with open(catalogue, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            image_id = int(row["id"])
            if image_id in seen:
                print(f"{catalogue}: id {image_id} is listed twice", file=sys.stderr)
                return 1
            seen.add(image_id)
            path = os.path.join(folder, row["file"])
            if not os.path.isfile(path):
                print(f"{catalogue}: {path} is missing", file=sys.stderr)
                return 1
            # windres reads a quoted path with "\\" and "\"" escapes.
            quoted = path.replace("\\", "\\\\").replace('"', '\\"')
            lines.append(f'{image_id} PNG "{quoted}"\n')
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    text = "// The skin images, generated from " + os.path.basename(catalogue) + ".\n" + "".join(lines)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
