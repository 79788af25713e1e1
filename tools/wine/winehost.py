"""Windows environments for the tests: Wine prefixes under the build folder.

  winehost.py setup BUILD     create the clean template prefix if missing, make a
                              fresh copy of it for the unit tests and keep a
                              wineserver running for that copy
  winehost.py teardown BUILD  stop that wineserver
  winehost.py clone BUILD NAME  print the path of a fresh copy of the template

The template prefix is never run after it is made. A copy hard-links the large
read-only system folders and copies everything else, so making one is cheap.
"""
import os
import shutil
import subprocess
import sys

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
# System folders that Wine only reads once a prefix exists.
SHARED_DIRS = {os.path.join("drive_c", "windows", d) for d in ("system32", "syswow64", "winsxs")}


def base_env(prefix):
    env = dict(os.environ)
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEARCH="win64", WINEDLLOVERRIDES="mscoree,mshtml=")
    env.pop("DISPLAY", None)
    return env


def template_path(build):
    return os.path.join(os.path.abspath(build), "wineprefix-clean")


def ensure_template(build):
    prefix = template_path(build)
    system_reg = os.path.join(prefix, "system.reg")
    if os.path.exists(system_reg):
        with open(system_reg, encoding="utf-8", errors="replace") as f:
            if FONT_SUBSTITUTE_LINE in f.read():
                return prefix
        # A template made before the font mapping existed: add it.
        add_font_substitute(prefix)
        return prefix
    shutil.rmtree(prefix, ignore_errors=True)
    env = base_env(prefix)
    subprocess.run([WINE, "wineboot", "-i"], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    subprocess.run([WINESERVER, "-w"], env=env, check=True)
    add_font_substitute(prefix)
    return prefix


# The interface font "微软雅黑" is not installed here: the prefix maps it to
# WenQuanYi Micro Hei (Debian's fonts-wqy-microhei).
FONT_SUBSTITUTE = "WenQuanYi Micro Hei"
FONT_SUBSTITUTE_LINE = '"\\x5fae\\x8f6f\\x96c5\\x9ed1"="' + FONT_SUBSTITUTE + '"'  # as system.reg stores it


def add_font_substitute(prefix):
    """Imports the mapping from a UTF-16 .reg file, so the Chinese value name
    does not depend on the locale of the command line."""
    reg_file = os.path.join(prefix, "drive_c", "font-substitute.reg")
    with open(reg_file, "w", encoding="utf-16") as f:
        f.write("Windows Registry Editor Version 5.00\r\n\r\n"
                "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n"
                f'"\u5fae\u8f6f\u96c5\u9ed1"="{FONT_SUBSTITUTE}"\r\n')
    env = base_env(prefix)
    subprocess.run([WINE, "regedit", "/S", "C:\\font-substitute.reg"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run([WINESERVER, "-w"], env=env, check=True)
    os.remove(reg_file)


def _copy_tree(src, dst, rel=""):
    os.makedirs(dst, exist_ok=True)
    for entry in os.scandir(src):
        s, d, r = entry.path, os.path.join(dst, entry.name), os.path.join(rel, entry.name)
        if entry.is_symlink():
            os.symlink(os.readlink(s), d)
        elif entry.is_dir():
            if r in SHARED_DIRS:
                shutil.copytree(s, d, symlinks=True, copy_function=os.link)
            else:
                _copy_tree(s, d, r)
        else:
            shutil.copy2(s, d)


def stop_server(prefix):
    if os.path.isdir(prefix):
        subprocess.run([WINESERVER, "-k"], env=base_env(prefix), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        subprocess.run([WINESERVER, "-w"], env=base_env(prefix), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)


def clone(build, name):
    template = ensure_template(build)
    prefix = os.path.join(os.path.abspath(build), "wineprefix-" + name)
    stop_server(prefix)
    shutil.rmtree(prefix, ignore_errors=True)
    _copy_tree(template, prefix)
    return prefix


def unit_prefix(build):
    return os.path.join(os.path.abspath(build), "wineprefix-unit")


class Prefix:
    """One Windows environment: run programs in it and reach its files."""

    def __init__(self, path):
        self.path = path
        self.env = base_env(path)

    def unix(self, windows_path):
        """Linux path of a C: path such as C:\\Program Files\\x."""
        drive, rest = windows_path[:2].lower(), windows_path[2:].replace("\\", "/").lstrip("/")
        if drive != "c:":
            raise ValueError(f"only drive C: is mapped here: {windows_path}")
        return os.path.join(self.path, "drive_c", rest)

    def run(self, args, env=None, timeout=120, check=False, cwd=None):
        """Runs a program; cwd (a Linux path, default drive C:) becomes its current folder."""
        full_env = dict(self.env)
        full_env.update(env or {})
        return subprocess.run([WINE] + list(args), env=full_env, timeout=timeout, check=check,
                              cwd=cwd or os.path.join(self.path, "drive_c"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def popen(self, args, env=None):
        full_env = dict(self.env)
        full_env.update(env or {})
        return subprocess.Popen([WINE] + list(args), env=full_env, cwd=os.path.join(self.path, "drive_c"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start(self):
        start_persistent(self.path)

    def reg(self, *args):
        return self.run(["reg"] + list(args))

    def stop(self):
        stop_server(self.path)


def start_persistent(prefix, extra_env=None):
    """Starts a wineserver that stays up, and Wine's own services with it, all
    detached from the caller's output: a service that inherited a test's
    output pipe would keep the test runner waiting for it to close.
    extra_env (such as DISPLAY) reaches the services too."""
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = base_env(prefix)
    env.update(extra_env or {})
    subprocess.run([WINESERVER, "-p"], env=env, check=True, **quiet)
    subprocess.run([WINE, "cmd", "/c", "exit"], env=env, check=True, timeout=120, **quiet)


def main(argv):
    if len(argv) == 2 and argv[0] == "setup":
        start_persistent(clone(argv[1], "unit"))
        return 0
    if len(argv) == 2 and argv[0] == "teardown":
        stop_server(unit_prefix(argv[1]))
        return 0
    if len(argv) == 3 and argv[0] == "clone":
        print(clone(argv[1], argv[2]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
