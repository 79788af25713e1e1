"""A Windows environment with a screen, for the UI tests and screenshots.

  display.py setup BUILD          copy the clean template prefix to
                                  BUILD/wineprefix-ui, start Xvfb on a free
                                  display and a wineserver (with its desktop)
                                  on that display
  display.py teardown BUILD       stop that wineserver and Xvfb
  display.py run BUILD -- CMD...  run CMD with WINEPREFIX and DISPLAY set

The display number and Xvfb's process id are kept in BUILD/ui-display.
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wine"))
import winehost  # noqa: E402

SCREEN = "1024x768x24"


def state_file(build):
    return os.path.join(os.path.abspath(build), "ui-display")


def ui_prefix(build):
    return os.path.join(os.path.abspath(build), "wineprefix-ui")


def read_state(build):
    """(display, pid) of the running Xvfb, or None."""
    try:
        with open(state_file(build)) as f:
            display, pid = f.read().split()
        return display, int(pid)
    except (OSError, ValueError):
        return None


def start_xvfb():
    """Starts Xvfb on a display number it picks itself (-displayfd), detached
    from the caller, and returns (":N", pid)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number.isdigit():
        xvfb.kill()
        raise RuntimeError("Xvfb did not report a display")
    return ":" + number, xvfb.pid


def stop_xvfb(build):
    state = read_state(build)
    if state is not None:
        try:
            os.kill(state[1], signal.SIGTERM)
        except ProcessLookupError:
            pass
    try:
        os.remove(state_file(build))
    except FileNotFoundError:
        pass


def setup(build):
    teardown(build)
    prefix = winehost.clone(build, "ui")
    display, pid = start_xvfb()
    with open(state_file(build), "w") as f:
        f.write(f"{display} {pid}\n")
    winehost.start_persistent(prefix, {"DISPLAY": display})


def teardown(build):
    winehost.stop_server(ui_prefix(build))
    stop_xvfb(build)


def run(build, command):
    state = read_state(build)
    if state is None:
        print("display.py: no display; run 'display.py setup BUILD' first", file=sys.stderr)
        return 2
    env = dict(os.environ, WINEPREFIX=ui_prefix(build), DISPLAY=state[0])
    return subprocess.run(command, env=env).returncode


def main(argv):
    if len(argv) == 2 and argv[0] == "setup":
        setup(argv[1])
        return 0
    if len(argv) == 2 and argv[0] == "teardown":
        teardown(argv[1])
        return 0
    if len(argv) >= 4 and argv[0] == "run" and argv[2] == "--":
        return run(argv[1], argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
