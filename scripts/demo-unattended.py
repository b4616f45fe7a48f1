#!/usr/bin/env python3
"""Runs a job window of vantrel without a screen: on a virtual X screen, waits
for the window (found through the accessibility tree), saves a screenshot,
presses the OK button with the mouse (xdotool), and waits for the program to
end. Every wait is bounded. It runs itself inside a D-Bus session of its own:
    demo-unattended.py <program folder> <screenshot.png> <OK button name>"""
import os
import subprocess
import shutil
import sys
import tempfile
import time


def in_own_session():
    """Runs this script again inside a D-Bus session of its own, with a runtime
    folder of its own: the accessibility bus puts its socket there, so runs
    side by side never meet."""
    if os.environ.get("VANTREL_OWN_SESSION") == "1":
        return
    runtime = tempfile.mkdtemp(prefix="vantrel-a11y-")
    env = dict(os.environ, VANTREL_OWN_SESSION="1", XDG_RUNTIME_DIR=runtime)
    try:
        rc = subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                             env=env)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(rc)


in_own_session()

try:
    import pyatspi
except ImportError:
    sys.exit("python3-pyatspi is missing: run scripts/install-deps")

FOLDER, SHOT, OK_NAME = sys.argv[1], sys.argv[2], sys.argv[3]
HERE = os.path.dirname(os.path.abspath(__file__))


def start_xvfb():
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1600x1100x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    display = b""
    deadline = time.time() + 20
    while not display.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(r, 16)
        if not chunk:
            break
        display += chunk
    os.close(r)
    return xvfb, ":" + display.decode().strip()


def find(node, role, name, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.getRoleName() == role and node.name == name:
            return node
        for i in range(node.childCount):
            hit = find(node.getChildAtIndex(i), role, name, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def wait_for(predicate, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.2)
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def main():
    xvfb, display = start_xvfb()
    # The accessibility bus and registry come up now, before any program asks
    # for them: a program that finds no registry at its start never registers.
    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([os.path.join(FOLDER, "vantrel")], cwd=FOLDER, env=env)
    try:
        app = wait_for(lambda: application(proc.pid), 60)
        ok = app and wait_for(lambda: find(app, "push button", OK_NAME), 60)
        if not ok:
            print("the window did not appear; its messages are in messages.log")
            return 1
        time.sleep(1.0)  # let the charts paint
        dump = SHOT + ".xwd"
        subprocess.run(["xwd", "-root", "-silent", "-display", display, "-out", dump], timeout=30, check=False)
        if os.path.exists(dump):
            subprocess.run([sys.executable, os.path.join(HERE, "xwd2png.py"), dump, SHOT], timeout=60, check=False)
            os.remove(dump)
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
