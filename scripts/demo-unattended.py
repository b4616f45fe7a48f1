#!/usr/bin/env python3
"""Runs a job window of vantrel without a screen: on a virtual X screen, waits
for the window (found through the accessibility tree), saves a screenshot,
presses the OK button with the mouse (xdotool), and waits for the program to
end. Every wait is bounded. It runs itself inside a D-Bus session of its own
(vantrel_a11y.py holds the harness):
    demo-unattended.py <program folder> <screenshot.png> <OK button name>"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

FOLDER, SHOT, OK_NAME = sys.argv[1], sys.argv[2], sys.argv[3]


def main():
    xvfb, display = a11y.start_xvfb()
    # The accessibility bus and registry come up now, before any program asks
    # for them: a program that finds no registry at its start never registers.
    pyatspi.Registry.getDesktop(0)
    env = a11y.accessible_env(display)
    proc = subprocess.Popen([os.path.join(FOLDER, "vantrel")], cwd=FOLDER, env=env)
    try:
        app = a11y.poll(lambda: a11y.application(proc.pid), 60)
        ok = app and a11y.poll(lambda: a11y.find(app, "push button", OK_NAME), 60)
        if not ok:
            print("the window did not appear; its messages are in messages.log")
            return 1
        time.sleep(1.0)  # let the charts paint
        if a11y.screenshot(display, SHOT):
            print("screenshot:", SHOT)
        box = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, timeout=30, check=False)
        proc.wait(timeout=60)
        return 0
    except subprocess.TimeoutExpired:
        print("vantrel did not end after OK")
        return 1
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
