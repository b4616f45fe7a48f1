#!/usr/bin/env python3
"""Runs a job window of vantrel without a screen: on a virtual X screen, waits
for the window (found through the accessibility tree), saves a screenshot,
presses the window's accept button with the mouse (xdotool), and waits for
the program to end. Every wait is bounded; whatever fails is said on standard
error and the exit status is 1. It runs itself inside a D-Bus session of its
own (vantrel_a11y.py holds the harness):
    demo-unattended.py <program folder> <screenshot.png> <accept button name>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

FOLDER, SHOT, OK_NAME = sys.argv[1], sys.argv[2], sys.argv[3]


def fail(message):
    print("demo: " + message, file=sys.stderr)
    return 1


def main():
    xvfb, display = a11y.start_xvfb()
    # The accessibility bus and registry come up now, before any program asks
    # for them: a program that finds no registry at its start never registers.
    pyatspi.Registry.getDesktop(0)
    env = a11y.accessible_env(display)
    proc = subprocess.Popen([os.path.join(FOLDER, "vantrel")], cwd=FOLDER, env=env)
    try:
        app = a11y.poll(lambda: a11y.application(proc.pid) or proc.poll() is not None, a11y.TIMEOUT)
        if proc.poll() is not None:
            return fail("vantrel ended with status %d before its window appeared" % proc.returncode)
        if not app:
            return fail("vantrel's window did not appear in the accessibility tree within %d s" % a11y.TIMEOUT)
        ok = a11y.poll(lambda: a11y.find(app, "push button", OK_NAME), a11y.TIMEOUT)
        if not ok:
            return fail("the window has no button \"%s\" (waited %d s)" % (OK_NAME, a11y.TIMEOUT))
        time.sleep(1.0)  # let the charts paint
        if a11y.screenshot(display, SHOT):
            print("screenshot:", SHOT)
        else:
            return fail("no screenshot could be taken (xwd)")
        box = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        print("pressing \"%s\"" % OK_NAME)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, timeout=30, check=True)
        proc.wait(timeout=a11y.TIMEOUT)
        if proc.returncode != 0:
            return fail("vantrel ended with status %d" % proc.returncode)
        return 0
    except subprocess.TimeoutExpired:
        return fail("vantrel did not end within %d s after \"%s\" was pressed" % (a11y.TIMEOUT, OK_NAME))
    except subprocess.CalledProcessError as e:
        return fail("xdotool failed: %s" % e)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
