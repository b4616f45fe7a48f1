#!/usr/bin/env python3
"""Runs the real vantrel on the waveform-editor sample in a scratch program
folder, on a virtual X screen, picks the constant ratio model on the ratio
edit page by pressing its radio button through the accessibility tree, and
checks the one ratio row that "temp.txt" then holds. It runs itself inside a
D-Bus session of its own:
    python3 reswave_ratio_e2e.py <vantrel> <sample temp.txt> <screenshot dir>
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]


def scratch():
    return a11y.sample_folder("vantrel-reswave-ratio-", VANTREL, SAMPLE)


def choose(app, name):
    radio = a11y.wait_for(lambda: a11y.find(app, "radio button", name), "radio " + name)
    radio.queryAction().doAction(0)


def checks(display, failures):
    folder = scratch()
    os.makedirs(SHOTS, exist_ok=True)
    steps = [lambda app: a11y.press(app, "応答倍率編集"), lambda app: choose(app, "一定")]
    rc = a11y.run_job(folder, display, steps, shot=os.path.join(SHOTS, "e2e-reswave-ratio-constant.png"),
                      ok="OK")
    if rc is None or rc < 0:
        failures.append("exit status %r" % rc)
    answer = a11y.read(os.path.join(folder, "temp.txt")) or b""
    if not answer.startswith(b"ToOrvad\r\nOK\r\n"):
        failures.append("temp.txt starts %r" % answer[:40])
    if "# 応答分布モデル\r\n0\r\n".encode("cp932") not in answer:
        failures.append("the constant model was not written")
    # One row at the base (y 0): the mean of the computed crest and base
    # ratios, as the ratio and as the corrected ratio.
    rows = answer.split("# 応答倍率\r\n".encode("cp932"), 1)
    lines = rows[1].split(b"\r\n")[:4] if len(rows) == 2 else []
    if len(lines) < 4 or lines[0] != b"1" or float(lines[2]) != 0.0 or lines[1] != lines[3]:
        failures.append("ratio rows %r" % lines)
    shutil.rmtree(folder)


a11y.check_on_screen(checks)
