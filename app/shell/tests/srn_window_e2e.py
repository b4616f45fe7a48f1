#!/usr/bin/env python3
"""Runs the real vantrel on the SR-N sample in a scratch program folder, on a
virtual X screen, and drives its window through the accessibility tree the way
a user presses buttons (by their names). Checks the bytes left in "temp.txt"
and "writed". It runs itself inside a D-Bus session of its own:
    python3 srn_window_e2e.py <vantrel> <sample temp.txt> <screenshot dir>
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


def window_env(display):
    """The environment of vantrel on the virtual screen, with accessibility on."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    env.pop("VANTREL_MESSAGE_LOG", None)
    if "ASAN_OPTIONS" in env:
        # libxkbcommon-x11 copies the keymap names out of X replies with
        # strndup, which are not ended by a zero byte; the strict string
        # check of AddressSanitizer reports that read inside the system
        # library. The later setting of a flag wins.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    return env


def run_job(folder, display, steps, shot=None):
    env = window_env(display)
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(), env=env)
    try:
        app = wait_for(lambda: application(proc.pid), "the window in the accessibility tree")
        wait_for(lambda: find(app, "push button", "代入"), "the OK button")
        for step in steps:
            step(app)
        if shot:
            time.sleep(0.5)  # let the fitted curves paint
            screenshot(display, shot)
        press(app, "代入")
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
    folder = tempfile.mkdtemp(prefix="vantrel-srn-")
    shutil.copy(VANTREL, os.path.join(folder, "vantrel"))
    shutil.copy(SAMPLE, os.path.join(folder, "temp.txt"))
    return folder


def main():
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    sections = sample.split(b"\r\n", 4)[4]
    xvfb, display = start_xvfb()
    # The accessibility bus and registry come up now, before any program asks
    # for them: a program that finds no registry at its start never registers.
    pyatspi.Registry.getDesktop(0)
    failures = []
    try:
        # OK on the host's results as they came: the same sections come back.
        folder = scratch()
        rc = run_job(folder, display, [])
        if rc is None or rc < 0:  # ended by a signal (a crash); leak reports of a sanitizer build are no failure here
            failures.append("exit status %r" % rc)
        if read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nOK\r\n" + sections:
            failures.append("OK on host data: temp.txt differs: %r" % read(os.path.join(folder, "temp.txt"))[:80])
        if read(os.path.join(folder, "writed")) != b"":
            failures.append("OK on host data: no empty writed")
        shutil.rmtree(folder)

        # Fit the SR-N relations again with the fitting library, then OK.
        folder = scratch()
        os.makedirs(SHOTS, exist_ok=True)
        steps = [lambda app: press(app, "最適化", within="SR-N関係"),
                 lambda app: press(app, "最適化開始")]
        run_job(folder, display, steps, shot=os.path.join(SHOTS, "e2e-srn-page.png"))
        answer = read(os.path.join(folder, "temp.txt")) or b""
        if not answer.startswith(b"ToOrvad\r\nOK\r\n[SrnParameter]1 4\r\n[SrnData]1\r\n1\r\n"):
            failures.append("after Start: %r" % answer[:80])
        if answer.endswith(sections[-200:]) is False:
            failures.append("after Start: the liquefaction block changed")
        if answer == b"ToOrvad\r\nOK\r\n" + sections:
            failures.append("after Start: the SR-N results were not refitted")
        if read(os.path.join(folder, "writed")) != b"":
            failures.append("after Start: no empty writed")
        for name in ("data.txt", "output.txt", "color.txt"):
            if read(os.path.join(folder, name)) is None:
                failures.append("after Start: no " + name)
        shutil.rmtree(folder)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
