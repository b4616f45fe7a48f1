#!/usr/bin/env python3
"""Runs the real vantrel on the waveform-editor sample in a scratch program
folder, on a virtual X screen, and drives its window through the accessibility
tree the way a user presses buttons (by their names). Checks the bytes left in
"temp.txt", "writed" and the project folder. It runs itself inside a D-Bus
session of its own:
    python3 reswave_window_e2e.py <vantrel> <sample temp.txt> <screenshot dir>
"""
import os
import shutil
import subprocess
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

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]
TIMEOUT = 60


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
    if not display.strip():
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + display.decode().strip()


def find(node, role, name, depth=0):
    """The first descendant with that role and name (depth-first)."""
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


def wait_for(predicate, what, timeout=TIMEOUT):
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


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


def press(app, name, within=None):
    root = app
    if within is not None:
        root = wait_for(lambda: find(app, "panel", within) or find(app, "grouping", within) or
                        find(app, "filler", within), "group " + within)
    button = wait_for(lambda: find(root, "push button", name), "button " + name)
    button.queryAction().doAction(0)


def screenshot(display, png):
    """The whole screen as PNG (xwd, then the standard-library converter)."""
    if not shutil.which("xwd"):
        return
    dump = png + ".xwd"
    subprocess.run(["xwd", "-root", "-silent", "-display", display, "-out", dump], check=False, timeout=30)
    converter = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "xwd2png.py")
    if os.path.exists(dump):
        subprocess.run([sys.executable, converter, dump, png], check=False, timeout=60)
        os.remove(dump)


def run_job(folder, display, steps, last, shot=None):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    env.pop("VANTREL_MESSAGE_LOG", None)
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(), env=env)
    try:
        app = wait_for(lambda: application(proc.pid), "the window in the accessibility tree")
        wait_for(lambda: find(app, "push button", "OK"), "the OK button")
        for step in steps:
            step(app)
        if shot:
            time.sleep(0.5)  # let the graphs paint
            screenshot(display, shot)
        press(app, last)
        proc.wait(timeout=TIMEOUT)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return proc.returncode


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def scratch():
    folder = tempfile.mkdtemp(prefix="vantrel-reswave-")
    shutil.copy(VANTREL, os.path.join(folder, "vantrel"))
    with open(SAMPLE, "rb") as f:
        sample = f.read().replace(b"@PROGRAM_FOLDER@", folder.encode() + b"/")
    with open(os.path.join(folder, "temp.txt"), "wb") as f:
        f.write(sample)
    return folder


def main():
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    # The sample's record: the lines after "# 元波形" up to "# 応答倍率".
    record = sample.split("# 元波形\r\n".encode("cp932"), 1)[1].split("# 応答倍率".encode("cp932"), 1)[0]
    xvfb, display = start_xvfb()
    # The accessibility bus and registry come up now, before any program asks
    # for them: a program that finds no registry at its start never registers.
    pyatspi.Registry.getDesktop(0)
    failures = []
    try:
        # Through the record and the check page, then OK: the answer with the
        # whole record, the settings files in the project folder.
        folder = scratch()
        os.makedirs(SHOTS, exist_ok=True)
        steps = [lambda app: press(app, "地震波形"), lambda app: press(app, "波形確認")]
        rc = run_job(folder, display, steps, "OK", shot=os.path.join(SHOTS, "e2e-reswave-check.png"))
        if rc is None or rc < 0:
            failures.append("exit status %r" % rc)
        answer = read(os.path.join(folder, "temp.txt")) or b""
        if not answer.startswith(b"ToOrvad\r\nOK\r\n[SoilCol]"):
            failures.append("OK: temp.txt starts %r" % answer[:40])
        if ("# 元波形\r\n".encode("cp932") + record) not in answer:
            failures.append("OK: the record did not come back whole")
        if read(os.path.join(folder, "writed")) != b"":
            failures.append("OK: no empty writed")
        if read(os.path.join(folder, "project", "vantrl_EqRoot.inp")) is None:
            failures.append("OK: no settings file in the project folder")
        if read(os.path.join(folder, "project", "inputWave.txt")) is not None:
            failures.append("OK: inputWave.txt written in the simple method")
        shutil.rmtree(folder)

        # Cancel: the shell's cancel answer.
        folder = scratch()
        run_job(folder, display, [], "キャンセル")
        if read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
            failures.append("Cancel: temp.txt %r" % (read(os.path.join(folder, "temp.txt")) or b"")[:40])
        if read(os.path.join(folder, "writed")) != b"":
            failures.append("Cancel: no empty writed")
        shutil.rmtree(folder)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
    for f in failures:
        print("FAIL:", f)
    sys.exit(1 if failures else 0)


main()
