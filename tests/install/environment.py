"""Fresh Windows environments (Wine prefixes copied from the clean template)
with the built installer in C:\\Downloads, and readers for what it leaves."""
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "wine"))
import winehost  # noqa: E402

JOURNAL = "C:\\journal.log"
QUICK_LAUNCH = "C:\\users\\root\\AppData\\Roaming\\Microsoft\\Internet Explorer\\Quick Launch"


def build_argument(usage):
    """(build folder, remaining arguments) from "--build BUILD_DIR [unittest arguments]"."""
    args = sys.argv[1:]
    if "--build" not in args or args.index("--build") + 1 >= len(args):
        print(usage, file=sys.stderr)
        sys.exit(2)
    i = args.index("--build")
    build = os.path.abspath(args[i + 1])
    return build, args[:i] + args[i + 2:]


def read(path):
    with open(path, "rb") as f:
        return f.read()


class WindowsEnvironment:
    """A fresh prefix with the installer copied to C:\\Downloads."""

    def __init__(self, test, build, name, installer="setup.exe"):
        self.installer = "C:\\Downloads\\" + installer
        self.prefix = winehost.Prefix(winehost.clone(build, name))
        self.prefix.start()
        test.addCleanup(self.prefix.stop)
        downloads = self.prefix.unix("C:\\Downloads")
        os.makedirs(downloads, exist_ok=True)
        shutil.copy(os.path.join(build, "setup.exe"), self.unix(self.installer))
        # Windows has these in every profile; a fresh Wine prefix does not.
        os.makedirs(self.unix(QUICK_LAUNCH + "\\User Pinned\\TaskBar"), exist_ok=True)

    def unix(self, windows_path):
        return self.prefix.unix(windows_path)

    def setup(self, *args):
        """Runs the installer from C:\\Downloads (also its current folder) and
        returns its exit code."""
        return self.prefix.run([self.installer] + list(args), env={"PELLAR_JOURNAL": JOURNAL},
                               cwd=self.unix("C:\\Downloads"), timeout=300).returncode

    def journal(self, wait_for=None, timeout=15):
        """The journal as (program, command line) pairs; waits until a line of
        program wait_for is there (programs started without waiting)."""
        deadline = time.time() + timeout
        while True:
            try:
                text = read(self.unix(JOURNAL)).decode("utf-8")
            except FileNotFoundError:
                text = ""
            lines = [tuple(line.split("\t", 1)) for line in text.split("\r\n") if line]
            if wait_for is None or any(name == wait_for for name, _ in lines) or time.time() > deadline:
                return lines
            time.sleep(0.2)

    def clear_journal(self):
        if os.path.exists(self.unix(JOURNAL)):
            os.remove(self.unix(JOURNAL))


