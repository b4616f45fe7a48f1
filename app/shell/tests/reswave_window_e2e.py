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
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]


def run_job(folder, display, steps, last, shot=None):
    """One run of the editor: its OK button is "OK"; last is pressed at the end."""
    return a11y.run_job(folder, display, steps, shot=shot, ok="OK", last=last)


def scratch():
    return a11y.sample_folder("vantrel-reswave-", VANTREL, SAMPLE)


def checks(display, failures):
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    # The sample's record: the lines after "# 元波形" up to "# 応答倍率".
    record = sample.split("# 元波形\r\n".encode("cp932"), 1)[1].split("# 応答倍率".encode("cp932"), 1)[0]
    # Through the record and the check page, then OK: the answer with the
    # whole record, the settings files in the project folder.
    folder = scratch()
    os.makedirs(SHOTS, exist_ok=True)
    steps = [lambda app: a11y.press(app, "地震波形"), lambda app: a11y.press(app, "波形確認")]
    rc = run_job(folder, display, steps, "OK", shot=os.path.join(SHOTS, "e2e-reswave-check.png"))
    if rc is None or rc < 0:
        failures.append("exit status %r" % rc)
    answer = a11y.read(os.path.join(folder, "temp.txt")) or b""
    if not answer.startswith(b"ToOrvad\r\nOK\r\n[SoilCol]"):
        failures.append("OK: temp.txt starts %r" % answer[:40])
    if ("# 元波形\r\n".encode("cp932") + record) not in answer:
        failures.append("OK: the record did not come back whole")
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("OK: no empty writed")
    if a11y.read(os.path.join(folder, "project", "vantrl_EqRoot.inp")) is None:
        failures.append("OK: no settings file in the project folder")
    if a11y.read(os.path.join(folder, "project", "inputWave.txt")) is not None:
        failures.append("OK: inputWave.txt written in the simple method")
    shutil.rmtree(folder)

    # Cancel: the shell's cancel answer.
    folder = scratch()
    run_job(folder, display, [], "キャンセル")
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
        failures.append("Cancel: temp.txt %r" % (a11y.read(os.path.join(folder, "temp.txt")) or b"")[:40])
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("Cancel: no empty writed")
    shutil.rmtree(folder)


a11y.check_on_screen(checks)
