#!/usr/bin/env python3
"""Runs the real vantrel on the waveform-editor sample in the one-dimensional
method, on a virtual X screen, with a damaged "inputWave.txt" in its project
folder: a value line "nan", one of text and one "inf". Each time the start-up
read refuses the record with a message naming the file and its line, read
through the accessibility tree, and its OK ends the job: the host gets the
cancel answer and every file of the project folder is left byte for byte as
it was. It runs itself inside a D-Bus session of its own:
    python3 reswave_records_e2e.py <vantrel> <sample folder> <screenshot dir>
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]
METHOD = "# 波形作成方法\r\n".encode("cp932")


def record_lines():
    """The sample's record: the value lines after "# 元波形" up to "# 応答倍率"."""
    with open(os.path.join(SAMPLE, "temp.txt"), "rb") as f:
        sample = f.read()
    block = sample.split("# 元波形\r\n".encode("cp932"), 1)[1].split("# 応答倍率".encode("cp932"), 1)[0]
    return [v for v in block.split(b"\r\n") if v]


def scratch(wave):
    """The program folder with the sample in the one-dimensional method, the
    project folder with the sample's settings files and this inputWave.txt."""
    folder = a11y.sample_folder("vantrel-records-", VANTREL, os.path.join(SAMPLE, "temp.txt"),
                                lambda text: text.replace(METHOD + b"0\r\n", METHOD + b"1\r\n"))
    shutil.copytree(os.path.join(SAMPLE, "project"), os.path.join(folder, "project"))
    with open(os.path.join(folder, "project", "inputWave.txt"), "wb") as f:
        f.write(wave)
    return folder


def project_files(folder):
    root = os.path.join(folder, "project")
    return {name: a11y.read(os.path.join(root, name)) for name in sorted(os.listdir(root))}


def checks(display, failures):
    os.makedirs(SHOTS, exist_ok=True)
    values = record_lines()
    # (what, the value index replaced, its text); the file's line is the
    # index + 2, the count standing on line 1.
    cases = [("nan", 9, b"nan"), ("text", 0, b"abc"), ("inf", len(values) - 1, b"-INF")]
    for what, index, text in cases:
        lines = [str(len(values)).encode()] + values
        lines[index + 1] = text
        folder = scratch(b"\r\n".join(lines) + b"\r\n")
        before = project_files(folder)
        path = os.path.join(folder, "project", "inputWave.txt")
        expected = "%s の %d 行目「%s」は数値ではありません" % (path, index + 2, text.decode())
        seen = []

        def read_message(app, expected=expected, seen=seen, what=what):
            label = a11y.wait_for(lambda: a11y.find_where(
                app, lambda n: n.getRoleName() == "label" and "inputWave.txt" in (n.name or "")), "the message")
            seen.append(label.name)
            a11y.screenshot(display, os.path.join(SHOTS, "e2e-records-%s.png" % what))

        rc = a11y.run_job(folder, display, [read_message], ok="OK")
        if rc is None or rc < 0:
            failures.append("%s: exit status %r" % (what, rc))
        if not seen or expected not in seen[0] or "データの読み込みに失敗しました。" not in seen[0]:
            failures.append("%s: the message %r, not naming %r" % (what, seen, expected))
        if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nCANCEL":
            failures.append("%s: temp.txt %r" % (what, (a11y.read(os.path.join(folder, "temp.txt")) or b"")[:40]))
        if a11y.read(os.path.join(folder, "writed")) != b"":
            failures.append("%s: no empty writed" % what)
        after = project_files(folder)
        if after != before:
            failures.append("%s: the project folder changed: %r" % (
                what, [n for n in set(before) | set(after) if before.get(n) != after.get(n)]))
        shutil.rmtree(folder)


a11y.check_on_screen(checks)
