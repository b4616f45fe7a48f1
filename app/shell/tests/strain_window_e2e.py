#!/usr/bin/env python3
"""Runs the real vantrel on the strain sample in a scratch program folder, on a
virtual X screen, and drives its window through the accessibility tree by the
buttons' names (the harness of srn_window_e2e.py). Checks the bytes left in
"temp.txt" and "writed".
    python3 strain_window_e2e.py <vantrel> <sample temp.txt> <screenshot dir>
It runs itself again inside a D-Bus session and runtime folder of its own, as
srn_window_e2e.py does (the same guard variable, so importing that module
here runs nothing more).
"""
import os
import shutil
import sys
import tempfile
import time

if os.environ.get("VANTREL_OWN_SESSION") != "1":
    runtime = tempfile.mkdtemp(prefix="vantrel-e2e-runtime-")
    os.chmod(runtime, 0o700)
    os.environ.update(XDG_RUNTIME_DIR=runtime, VANTREL_OWN_SESSION="1")
    import subprocess
    try:
        code = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, timeout=280)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(code)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import srn_window_e2e as e2e  # noqa: E402  (reads the same three arguments)

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]


def find_prefix(node, role, prefix, depth=0):
    """The first descendant with that role whose name starts with prefix."""
    if node is None or depth > 40:
        return None
    try:
        if node.getRoleName() == role and (node.name or "").startswith(prefix):
            return node
        for i in range(node.childCount):
            hit = find_prefix(node.getChildAtIndex(i), role, prefix, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def answer_yes(app):
    """Presses Yes in the message box that OK asks after an unconverged fit."""
    button = e2e.wait_for(lambda: find_prefix(app, "push button", "はい"), "the Yes button of the question")
    button.queryAction().doAction(0)


def scratch():
    folder = tempfile.mkdtemp(prefix="vantrel-strain-")
    shutil.copy(VANTREL, os.path.join(folder, "vantrel"))
    shutil.copy(SAMPLE, os.path.join(folder, "temp.txt"))
    return folder


def run(folder, display, steps, after_ok=None, shot=None):
    """As e2e.run_job, with steps that may follow the OK press (its question)."""
    import subprocess
    env = e2e.window_env(display)
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(), env=env)
    try:
        app = e2e.wait_for(lambda: e2e.application(proc.pid), "the window in the accessibility tree")
        e2e.wait_for(lambda: e2e.find(app, "push button", "代入"), "the OK button")
        for step in steps:
            step(app)
        if shot:
            time.sleep(0.5)  # let the fitted curve paint
            e2e.screenshot(display, shot)
        e2e.press(app, "代入")
        if after_ok:
            after_ok(app)
        proc.wait(timeout=e2e.TIMEOUT)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return proc.returncode


def main():
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    section = sample.split(b"\r\n", 5)[5]
    xvfb, display = e2e.start_xvfb()
    failures = []
    try:
        # OK with nothing changed acts as Cancel: the host's data stay as they were.
        folder = scratch()
        rc = run(folder, display, [])
        if rc is None or rc < 0:
            failures.append("exit status %r" % rc)
        if e2e.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
            failures.append("OK unchanged: temp.txt is %r" % e2e.read(os.path.join(folder, "temp.txt")))
        if e2e.read(os.path.join(folder, "writed")) != b"":
            failures.append("OK unchanged: no empty writed")
        if e2e.read(os.path.join(folder, "color.txt")) is not None:
            failures.append("OK unchanged: color.txt written")
        shutil.rmtree(folder)

        # Start a fit with the fitting library, then OK and Yes to the residual question.
        folder = scratch()
        os.makedirs(SHOTS, exist_ok=True)
        run(folder, display, [lambda app: e2e.press(app, "最適化開始")], after_ok=answer_yes,
            shot=os.path.join(SHOTS, "e2e-strain-fit.png"))
        answer = e2e.read(os.path.join(folder, "temp.txt")) or b""
        lines = answer.split(b"\r\n")
        head = section.split(b"\r\n")
        # Everything up to "[Table] 6" comes back as the host sent it, but the
        # start values that the random restarts drew.
        def bounds(rows):
            return [row.split(b",", 1)[-1] for row in rows]
        if (lines[:2] != [b"ToOrvad", b"OK"] or lines[2:16] != head[:14] or
                bounds(lines[16:21]) != bounds(head[14:19]) or lines[21] != head[19]):
            failures.append("after Start: the section's head changed: %r" % answer[:200])
        if len(lines) != 2 + 28 + 1 or lines[-1] != b"" or lines[-2] != b"0":
            failures.append("after Start: %d lines" % len(lines))
        fitted = lines[22:29]  # six parameters and the residual
        if any(v == b"" for v in fitted) or b"E" not in fitted[6] or fitted[6] == b"1.000000E+8":
            failures.append("after Start: no fit written: %r" % fitted)
        if e2e.read(os.path.join(folder, "writed")) != b"":
            failures.append("after Start: no empty writed")
        for name in ("data.txt", "output.txt", "color.txt"):
            if e2e.read(os.path.join(folder, name)) is None:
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
