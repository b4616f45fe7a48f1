"""What the scripts that drive vantrel's windows share: a D-Bus session of
their own, a virtual X screen, the accessibility tree (find a control by role
and name, press a button), bounded waits, screenshots, and one run of a job
window in a scratch program folder. Import it, then call in_own_session()
before anything asks for the accessibility bus."""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

TIMEOUT = 60
HERE = os.path.dirname(os.path.abspath(__file__))


def in_own_session(timeout=None):
    """Runs the calling script again inside a D-Bus session of its own, with a
    runtime folder of its own: the accessibility bus puts its socket there, so
    runs side by side never meet. Returns at once inside that session; ends
    the outer run with the inner one's exit status."""
    if os.environ.get("VANTREL_OWN_SESSION") == "1":
        return
    runtime = tempfile.mkdtemp(prefix="vantrel-a11y-")
    env = dict(os.environ, VANTREL_OWN_SESSION="1", XDG_RUNTIME_DIR=runtime, PYTHONUNBUFFERED="1")
    proc = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    # The session's output is passed on, but for what its daemons say on
    # every start (see _DAEMON_CHATTER), which tells of nothing wrong.
    relays = [threading.Thread(target=_relay, args=(pipe, out), daemon=True)
              for pipe, out in ((proc.stdout, sys.stdout), (proc.stderr, sys.stderr))]
    for r in relays:
        r.start()
    try:
        rc = proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        print("%s: no end within %d s" % (os.path.basename(sys.argv[0]), timeout), file=sys.stderr)
        rc = 1
    finally:
        for r in relays:
            r.join(timeout=10)
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(rc)


# The lines the session bus and the accessibility registry write on every
# start: the registry's greeting, the bus's service activations and its
# complaint that an unprivileged session may not raise its file limit.
_DAEMON_CHATTER = (b"SpiRegistry daemon is running with well-known name",
                   b"Activating service name=", b"Successfully activated service",
                   b"Failed to set fd limit")


def _relay(pipe, out):
    """Copies the lines of pipe to out, but the daemons' chatter."""
    for line in iter(pipe.readline, b""):
        if not any(c in line for c in _DAEMON_CHATTER):
            out.buffer.write(line)
            out.buffer.flush()
    pipe.close()


def require_pyatspi():
    try:
        import pyatspi
    except ImportError:
        sys.exit("python3-pyatspi is missing: run scripts/install-deps")
    return pyatspi


def start_xvfb():
    """A virtual screen of 1600 x 1100: the Xvfb process and its display name."""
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


def find_where(node, match, depth=0):
    """The first of the node and its descendants (depth-first, 40 levels at the
    most) that match accepts; None also where the tree fails to answer."""
    if node is None or depth > 40:
        return None
    try:
        if match(node):
            return node
        for i in range(node.childCount):
            hit = find_where(node.getChildAtIndex(i), match, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def find(node, role, name):
    """The first descendant with that role and name."""
    return find_where(node, lambda n: n.getRoleName() == role and n.name == name)


def find_prefix(node, role, prefix):
    """The first descendant with that role whose name starts with prefix."""
    return find_where(node, lambda n: n.getRoleName() == role and (n.name or "").startswith(prefix))


# The pause between two looks of poll; a driver that measures how long a
# window takes to appear asks for finer steps.
POLL_STEP = 0.2


def poll(predicate, timeout=TIMEOUT):
    """What predicate returns first that is true, or None after timeout seconds."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(POLL_STEP)
    return None


def wait_for(predicate, what, timeout=TIMEOUT):
    """As poll, but a timeout is an AssertionError naming what was awaited."""
    result = poll(predicate, timeout)
    if not result:
        raise AssertionError("timed out waiting for " + what)
    return result


def application(pid):
    """The accessible application of that process, or None."""
    desktop = require_pyatspi().Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def press(app, name, within=None):
    """Presses the push button of that name, inside the named group if given."""
    root = app
    if within is not None:
        root = wait_for(lambda: find(app, "panel", within) or find(app, "grouping", within) or
                        find(app, "filler", within), "group " + within)
    button = wait_for(lambda: find(root, "push button", name), "button " + name)
    button.queryAction().doAction(0)


def screenshot(display, png):
    """The whole screen as PNG (xwd, then the standard-library converter).
    True when the picture was written; nothing is done without xwd."""
    if not shutil.which("xwd"):
        return False
    dump = png + ".xwd"
    subprocess.run(["xwd", "-root", "-silent", "-display", display, "-out", dump], check=False, timeout=30)
    if not os.path.exists(dump):
        return False
    subprocess.run([sys.executable, os.path.join(HERE, "xwd2png.py"), dump, png], check=False, timeout=60)
    os.remove(dump)
    return True


def accessible_env(display):
    """The environment of a program on the virtual screen, with accessibility on."""
    return dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


def window_env(display):
    """The environment of vantrel under test: as accessible_env, in the C
    locale with UTF-8, and without the message log of the calling build."""
    env = dict(accessible_env(display), LC_ALL="C.UTF-8")
    env.pop("VANTREL_MESSAGE_LOG", None)
    if "ASAN_OPTIONS" in env:
        # libxkbcommon-x11 copies the keymap names out of X replies with
        # strndup, which are not ended by a zero byte; the strict string
        # check of AddressSanitizer reports that read inside the system
        # library. The later setting of a flag wins.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    return env


def run_job(folder, display, steps, shot=None, after_ok=None, ok="代入", last=None):
    """Runs the vantrel of the program folder, waits for its window (its OK
    button, named ok), takes the steps (each given the application), saves the
    screenshot if asked, presses last (by default OK), then after_ok if given
    (a question OK asks), and waits for the program to end. Its exit status."""
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(), env=window_env(display))
    try:
        app = wait_for(lambda: application(proc.pid), "the window in the accessibility tree")
        wait_for(lambda: find(app, "push button", ok), "the OK button")
        for step in steps:
            step(app)
        if shot:
            time.sleep(0.5)  # let the curves and graphs paint
            screenshot(display, shot)
        press(app, last or ok)
        if after_ok:
            after_ok(app)
        proc.wait(timeout=TIMEOUT)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return proc.returncode


def read(path):
    """The bytes of the file, None when there is none."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def scratch(prefix, vantrel, sample):
    """A scratch program folder with the program and the sample as "temp.txt"."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copy(vantrel, os.path.join(folder, "vantrel"))
    shutil.copy(sample, os.path.join(folder, "temp.txt"))
    return folder


def sample_folder(prefix, vantrel, sample, edit=None):
    """A scratch program folder with the program and the sample as "temp.txt",
    its "@PROGRAM_FOLDER@" made the folder's path; edit, if given, takes the
    bytes and gives those to write."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copy(vantrel, os.path.join(folder, "vantrel"))
    with open(sample, "rb") as f:
        text = f.read().replace(b"@PROGRAM_FOLDER@", folder.encode() + b"/")
    if edit:
        text = edit(text)
    with open(os.path.join(folder, "temp.txt"), "wb") as f:
        f.write(text)
    return folder


def check_on_screen(body, registry=True):
    """Starts the virtual screen and, if asked, the accessibility bus and
    registry (before any program asks for them: a program that finds no
    registry at its start never registers), runs body(display, failures),
    stops the screen, then prints each failure and exits 1 if there is any,
    else prints "ok" and exits 0."""
    xvfb, display = start_xvfb()
    if registry:
        require_pyatspi().Registry.getDesktop(0)
    failures = []
    try:
        body(display, failures)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
    for f in failures:
        print("FAIL:", f)
    if failures:
        sys.exit(1)
    print("ok")


def check_fitting_files(folder, what, failures):
    """The files a fitting window leaves in the program folder: an empty
    "writed", and "data.txt", "output.txt" and "color.txt"."""
    if read(os.path.join(folder, "writed")) != b"":
        failures.append(what + ": no empty writed")
    for name in ("data.txt", "output.txt", "color.txt"):
        if read(os.path.join(folder, name)) is None:
            failures.append(what + ": no " + name)


def run_refused(folder, display, message, ok="代入"):
    """Runs the vantrel of the program folder on a host file it must refuse:
    waits for the message box that shows message, presses its "OK" and waits
    for the program to end. (exit status, whether the message was shown,
    whether the job's window (its OK button, named ok) ever appeared)."""
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(), env=window_env(display))
    shown = False
    window = False
    try:
        app = wait_for(lambda: application(proc.pid), "the program in the accessibility tree")
        label = poll(lambda: find_prefix(app, "label", message))
        shown = label is not None
        window = find(app, "push button", ok) is not None
        press(app, "OK")
        proc.wait(timeout=TIMEOUT)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return proc.returncode, shown, window


def on_screen(node, width=1600, height=1100):
    """True when the node's extents lie inside the virtual screen."""
    pyatspi = require_pyatspi()
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x >= 0 and e.y >= 0 and e.x + e.width <= width and e.y + e.height <= height
