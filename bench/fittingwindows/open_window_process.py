#!/usr/bin/python3
"""The whole process of a fitting job with a given command file: copies the
command file into the program folder as "temp.txt", starts that folder's
vantrel on a virtual screen, waits until the window's accept button is in the
accessibility tree, presses it, and waits for the program to end. Prints the
seconds from the start to the usable window. For paired whole-process timings
of two builds (each in a program folder of its own), e.g.
    /usr/bin/time -v /usr/bin/python3 bench/fittingwindows/open_window_process.py FOLDER label50.txt
Usage: open_window_process.py <program folder> <command file> [accept button, default 代入]"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session(timeout=200)

FOLDER, COMMAND = sys.argv[1], sys.argv[2]
OK_NAME = sys.argv[3] if len(sys.argv) > 3 else "代入"


def poll(predicate, timeout):
    """As the harness's poll, in finer steps: the time to the window is measured."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.02)
    return None


def main():
    shutil.copyfile(COMMAND, os.path.join(FOLDER, "temp.txt"))
    for name in ("writed",):
        if os.path.exists(os.path.join(FOLDER, name)):
            os.remove(os.path.join(FOLDER, name))
    xvfb, display = a11y.start_xvfb()
    a11y.require_pyatspi().Registry.getDesktop(0)
    start = time.time()
    proc = subprocess.Popen([os.path.join(FOLDER, "vantrel")], cwd=FOLDER, env=a11y.window_env(display))
    try:
        app = poll(lambda: a11y.application(proc.pid), a11y.TIMEOUT)
        button = app and poll(lambda: a11y.find(app, "push button", OK_NAME), a11y.TIMEOUT)
        if not button:
            print("no window with \"%s\" within %d s" % (OK_NAME, a11y.TIMEOUT), file=sys.stderr)
            return 1
        print("window: %.3f s" % (time.time() - start))
        button.queryAction().doAction(0)
        proc.wait(timeout=a11y.TIMEOUT)
        return 0 if proc.returncode == 0 else 1
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
