#!/usr/bin/env python3
"""Two instances of the real vantrel in one program folder: while the first
shows the SR-N window of the bundled sample (on a virtual X screen, driven
through the accessibility tree), a second started in the same folder is
refused with its message and touches nothing; the first then fits and answers
exactly what a run alone answers. A lock the first held dies with it: after a
killed first instance, the next one starts. It runs itself inside a D-Bus
session of its own (scripts/vantrel_a11y.py holds the harness):
    python3 two_instances_e2e.py <vantrel> <sample temp.txt>
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

VANTREL, SAMPLE = sys.argv[1], sys.argv[2]
FIT = [lambda app: a11y.press(app, "最適化", within="SR-N関係"),
       lambda app: a11y.press(app, "最適化開始")]


def listing(folder):
    return sorted(os.listdir(folder))


def run_second(folder):
    """A second vantrel in the folder, unattended (its message boxes logged and
    answered): its exit status and the messages it showed."""
    log = os.path.join(tempfile.mkdtemp(prefix="vantrel-second-"), "messages.log")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", VANTREL_MESSAGE_LOG=log, LC_ALL="C.UTF-8")
    proc = subprocess.run([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(), env=env, timeout=60)
    messages = a11y.read(log) or b""
    shutil.rmtree(os.path.dirname(log))
    return proc.returncode, messages.decode("utf-8", "replace")


def checks(display, failures):
    with open(SAMPLE, "rb") as f:
        sample = f.read()

    # The answer of a run alone: the fitting library gives one answer a file.
    folder = a11y.scratch("vantrel-solo-", VANTREL, SAMPLE)
    a11y.run_job(folder, display, FIT)
    solo = a11y.read(os.path.join(folder, "temp.txt"))
    shutil.rmtree(folder)
    if not solo or not solo.startswith(b"ToOrvad\r\nOK\r\n"):
        failures.append("the solo run gave no answer: %r" % (solo or b"")[:60])
        return

    folder = a11y.scratch("vantrel-pair-", VANTREL, SAMPLE)
    second = {}

    def start_second(app):
        before = {name: a11y.read(os.path.join(folder, name)) for name in listing(folder)}
        second["rc"], second["messages"] = run_second(folder)
        after = {name: a11y.read(os.path.join(folder, name)) for name in listing(folder)}
        second["touched"] = before != after

    a11y.run_job(folder, display, [start_second] + FIT)
    if second.get("rc") is None or second["rc"] < 0:
        failures.append("the second instance ended by a signal: %r" % second.get("rc"))
    if "既にヴァントレルが実行中です" not in second.get("messages", ""):
        failures.append("the second instance showed no refusal: %r" % second.get("messages"))
    if second.get("touched"):
        failures.append("the second instance changed the folder")
    answer = a11y.read(os.path.join(folder, "temp.txt"))
    if answer != solo:
        failures.append("the first instance's answer differs from the solo run: %r" % (answer or b"")[:80])
    a11y.check_fitting_files(folder, "the first instance", failures)
    shutil.rmtree(folder)

    # A killed instance leaves no lock behind: the next one runs its job.
    folder = a11y.scratch("vantrel-killed-", VANTREL, SAMPLE)
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(),
                            env=a11y.window_env(display))
    try:
        app = a11y.wait_for(lambda: a11y.application(proc.pid), "the window of the instance to kill")
        a11y.wait_for(lambda: a11y.find(app, "push button", "代入"), "its OK button")
    finally:
        proc.kill()
        proc.wait()
    if a11y.read(os.path.join(folder, "temp.txt")) != sample:
        failures.append("the killed instance changed temp.txt")
    rc = a11y.run_job(folder, display, [])
    if rc is None or rc < 0:
        failures.append("after a killed instance: exit status %r" % rc)
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nOK\r\n" + sample.split(b"\r\n", 4)[4]:
        failures.append("after a killed instance the next did not answer")
    shutil.rmtree(folder)


if __name__ == "__main__":
    a11y.check_on_screen(checks)
