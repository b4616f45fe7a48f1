#!/usr/bin/python3
"""The whole process of a fitting job with a given command file: copies the
command file into the program folder as "temp.txt", starts that folder's
vantrel on a virtual screen, waits until the window's accept button is in the
accessibility tree, presses it, and waits for the program to end. Prints the
seconds from the start to the usable window. For paired whole-process timings
of two builds, each in a program folder of its own, e.g.
    /usr/bin/time -v /usr/bin/python3 bench/fittingwindows/open_window_process.py FOLDER label50.txt
Usage: open_window_process.py <program folder> <command file> [accept button, default 代入]"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session(timeout=200)
a11y.POLL_STEP = 0.02  # the time to the window is measured

FOLDER, COMMAND = sys.argv[1], sys.argv[2]
OK_NAME = sys.argv[3] if len(sys.argv) > 3 else "代入"


def main():
    shutil.copyfile(COMMAND, os.path.join(FOLDER, "temp.txt"))
    if os.path.exists(os.path.join(FOLDER, "writed")):
        os.remove(os.path.join(FOLDER, "writed"))
    xvfb, display = a11y.start_xvfb()
    try:
        a11y.require_pyatspi().Registry.getDesktop(0)
        start = time.time()
        shown = lambda app: print("window: %.3f s" % (time.time() - start))  # noqa: E731
        return 0 if a11y.run_job(FOLDER, display, [shown], ok=OK_NAME) == 0 else 1
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
