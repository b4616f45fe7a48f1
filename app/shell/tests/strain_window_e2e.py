#!/usr/bin/env python3
"""Runs the real vantrel on the strain sample in a scratch program folder, on a
virtual X screen, and drives its window through the accessibility tree by the
buttons' names. Checks the bytes left in
"temp.txt" and "writed".
    python3 strain_window_e2e.py <vantrel> <sample temp.txt> <screenshot dir>
The harness is scripts/vantrel_a11y.py; the script runs itself again inside
a D-Bus session and runtime folder of its own.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session(timeout=280)

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]


def answer_yes(app):
    """Presses Yes in the message box that OK asks after an unconverged fit."""
    button = a11y.wait_for(lambda: a11y.find_prefix(app, "push button", "はい"), "the Yes button of the question")
    button.queryAction().doAction(0)


def scratch():
    return a11y.scratch("vantrel-strain-", VANTREL, SAMPLE)


def checks(display, failures):
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    section = sample.split(b"\r\n", 5)[5]
    # OK with nothing changed acts as Cancel: the host's data stay as they were.
    folder = scratch()
    rc = a11y.run_job(folder, display, [])
    if rc is None or rc < 0:
        failures.append("exit status %r" % rc)
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
        failures.append("OK unchanged: temp.txt is %r" % a11y.read(os.path.join(folder, "temp.txt")))
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("OK unchanged: no empty writed")
    if a11y.read(os.path.join(folder, "color.txt")) is not None:
        failures.append("OK unchanged: color.txt written")
    shutil.rmtree(folder)

    # Start a fit with the fitting library, then OK and Yes to the residual question.
    folder = scratch()
    os.makedirs(SHOTS, exist_ok=True)
    a11y.run_job(folder, display, [lambda app: a11y.press(app, "最適化開始")], after_ok=answer_yes,
        shot=os.path.join(SHOTS, "e2e-strain-fit.png"))
    answer = a11y.read(os.path.join(folder, "temp.txt")) or b""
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
    a11y.check_fitting_files(folder, "after Start", failures)
    shutil.rmtree(folder)

    # The sample's results are blank (nothing fitted yet): the random box
    # ticked and unticked, the drawing settings opened (inside the screen)
    # and closed with OK, then OK and Yes give back the section as the host
    # sent it.
    folder = scratch()

    def toggle_random(app):
        box = a11y.wait_for(lambda: a11y.find(app, "check box", "初期値を乱数発生(2回目以降)"), "the random box")
        checked = a11y.require_pyatspi().STATE_CHECKED
        for want in (False, True):  # the sample has restarts on
            box.queryAction().doAction(0)  # a click that the button animates: wait for it
            a11y.wait_for(lambda: box.getState().contains(checked) == want, "the random box's state")

    def drawing_settings(app):
        a11y.press(app, "描画設定")
        dialog = a11y.wait_for(lambda: a11y.find(app, "dialog", "描画設定"), "the drawing settings")
        a11y.screenshot(display, os.path.join(SHOTS, "e2e-strain-drawing-settings.png"))
        if not a11y.on_screen(dialog):
            failures.append("the drawing settings open partly off the screen")
        a11y.press(dialog, "OK")  # a change that leaves the data as they were
        a11y.poll(lambda: a11y.find(app, "dialog", "描画設定") is None, timeout=10)

    a11y.run_job(folder, display, [toggle_random, drawing_settings], after_ok=answer_yes)
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nOK\r\n" + section:
        failures.append("blank results: temp.txt is %r" % (a11y.read(os.path.join(folder, "temp.txt")) or b"")[-120:])
    shutil.rmtree(folder)

    # Damaged table counts: the read-failure message, the cancel answer, no window.
    for what, old, new in ((b"points not a number", b"[Table] 7", b"[Table] abc"),
                           (b"points 2147483647", b"[Table] 7", b"[Table] 2147483647")):
        folder = a11y.sample_folder("vantrel-strain-", VANTREL, SAMPLE, edit=lambda t: t.replace(old, new))
        rc, shown, window = a11y.run_refused(folder, display, "近似曲線データの読み込みに失敗しました。")
        if rc is None or rc < 0 or not shown or window:
            failures.append("%s: exit %r, message %r, window %r" % (what, rc, shown, window))
        if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
            failures.append("%s: temp.txt is %r" % (what, a11y.read(os.path.join(folder, "temp.txt"))))
        if a11y.read(os.path.join(folder, "writed")) != b"":
            failures.append("%s: no empty writed" % what)
        shutil.rmtree(folder)


if __name__ == "__main__":
    a11y.check_on_screen(checks, registry=False)
