#!/usr/bin/env python3
"""Runs the real vantrel on the SR-N sample in a scratch program folder, on a
virtual X screen, and drives its window through the accessibility tree the way
a user presses buttons (by their names). Checks the bytes left in "temp.txt"
and "writed". It runs itself inside a D-Bus session of its own
(scripts/vantrel_a11y.py holds the harness):
    python3 srn_window_e2e.py <vantrel> <sample temp.txt> <screenshot dir>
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
    return a11y.scratch("vantrel-srn-", VANTREL, SAMPLE)


def checks(display, failures):
    with open(SAMPLE, "rb") as f:
        sample = f.read()
    sections = sample.split(b"\r\n", 4)[4]
    # OK on the host's results as they came: the same sections come back.
    folder = scratch()
    rc = a11y.run_job(folder, display, [])
    if rc is None or rc < 0:  # ended by a signal (a crash); leak reports of a sanitizer build are no failure here
        failures.append("exit status %r" % rc)
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nOK\r\n" + sections:
        failures.append("OK on host data: temp.txt differs: %r" % a11y.read(os.path.join(folder, "temp.txt"))[:80])
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("OK on host data: no empty writed")
    shutil.rmtree(folder)

    # Fit the SR-N relations again with the fitting library, then OK.
    folder = scratch()
    os.makedirs(SHOTS, exist_ok=True)
    steps = [lambda app: a11y.press(app, "最適化", within="SR-N関係"),
             lambda app: a11y.press(app, "最適化開始")]
    a11y.run_job(folder, display, steps, shot=os.path.join(SHOTS, "e2e-srn-page.png"))
    answer = a11y.read(os.path.join(folder, "temp.txt")) or b""
    if not answer.startswith(b"ToOrvad\r\nOK\r\n[SrnParameter]1 4\r\n[SrnData]1\r\n1\r\n"):
        failures.append("after Start: %r" % answer[:80])
    if answer.endswith(sections[-200:]) is False:
        failures.append("after Start: the liquefaction block changed")
    if answer == b"ToOrvad\r\nOK\r\n" + sections:
        failures.append("after Start: the SR-N results were not refitted")
    a11y.check_fitting_files(folder, "after Start", failures)
    shutil.rmtree(folder)

    # Results the host left blank (no a, b, c, no residuals, no liquefaction
    # values) and a data-set name of bytes that are no CP932 text: after a
    # visit of the SR-N page, OK gives back the same bytes.
    def blank_results(text):
        lines = text.split(b"\r\n")
        for i, line in enumerate(lines):
            if line == b"[SrnData]1":
                lines[i + 3] = b",,"
                lines[i + 4] = b""
            elif line == b"[Table] 3":
                for k in (1, 2, 3):
                    lines[i + k] = b",,,,,,,,"
        return b"\r\n".join(lines).replace(b"[SrnData]1\r\n1\r\n", b"[SrnData]1\r\n\x85\x40\xfc\xfc\r\n")

    folder = a11y.sample_folder("vantrel-srn-", VANTREL, SAMPLE, edit=blank_results)
    sent = a11y.read(os.path.join(folder, "temp.txt")).split(b"\r\n", 4)[4]
    a11y.run_job(folder, display, [lambda app: a11y.press(app, "最適化", within="SR-N関係"),
                                   lambda app: a11y.press(app, "データ入力")])
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nOK\r\n" + sent:
        failures.append("blank results: temp.txt is %r" % (a11y.read(os.path.join(folder, "temp.txt")) or b"")[:200])
    shutil.rmtree(folder)

    # A data block whose point count is no number: the read-failure message,
    # the cancel answer, no window.
    folder = a11y.sample_folder("vantrel-srn-", VANTREL, SAMPLE,
                                edit=lambda t: t.replace(b"[Table] 7", b"[Table] x", 1))
    rc, shown, window = a11y.run_refused(folder, display, "近似曲線データの読み込みに失敗しました。")
    if rc is None or rc < 0 or not shown or window:
        failures.append("damaged data block: exit %r, message %r, window %r" % (rc, shown, window))
    if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
        failures.append("damaged data block: temp.txt is %r" % a11y.read(os.path.join(folder, "temp.txt")))
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("damaged data block: no empty writed")
    shutil.rmtree(folder)


if __name__ == "__main__":
    a11y.check_on_screen(checks)
