#!/usr/bin/env python3
"""Runs the real vantrel on the waveform-editor sample in the one-dimensional
method (its project folder with the sample's analysis settings and
materials), on a virtual X screen, and drives the window through the
accessibility tree by the names of its buttons: the response-ratio run, and
the pull-back run followed by the response-ratio run, each time OK. Checks the
bytes left in "temp.txt", "writed" and the project folder. It runs itself
inside a D-Bus session of its own:
    python3 reswave_onedim_e2e.py <vantrel> <sample folder> <screenshot dir>
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

VANTREL, SAMPLE, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]
RATIO_STEP = "応答倍率計算"   # the step button and, on its page, the run button
PULLBACK_STEP = "波形引き戻し"
METHOD = "# 波形作成方法\r\n".encode("cp932")
# The sample's column (5 | 2.5 | 0 | -10) at the mesh of its slowest layer,
# 100 m/s / (6 x 25 Hz) rounded to 0.5 m: 5, 4.5, ... -10.
NODES = [5 - 0.5 * k for k in range(31)]


def scratch():
    """The program folder: the program, the sample in the one-dimensional
    method, and the project folder with the sample's settings files."""
    folder = a11y.sample_folder("vantrel-onedim-", VANTREL, os.path.join(SAMPLE, "temp.txt"),
                                lambda text: text.replace(METHOD + b"0\r\n", METHOD + b"1\r\n"))
    shutil.copytree(os.path.join(SAMPLE, "project"), os.path.join(folder, "project"))
    return folder


def press_step(app, name):
    """The step button of that name that shows (the simple method's hidden
    step shares the ratio step's name), not a button inside a page of that
    name."""
    def is_step(n):
        if n.getRoleName() != "push button" or n.name != name:
            return False
        if not n.getState().contains(pyatspi.STATE_SHOWING):
            return False
        parent = n.parent
        return parent is None or parent.name != name
    a11y.wait_for(lambda: a11y.find_where(app, is_step), "step " + name).queryAction().doAction(0)


def wait_for_rows(app):
    """The ratio grid shows its rows: the crest label "天端" is in a cell."""
    page = a11y.wait_for(lambda: a11y.find_where(
        app, lambda n: n.name == RATIO_STEP and n.getRoleName() in ("panel", "filler", "grouping")), "the ratio page")
    a11y.wait_for(lambda: a11y.find_where(page, lambda n: n.name == "天端"), "the ratio rows")


def press_run(app, name, page):
    """Presses a run button. Its action runs the analysis inside the program's
    event loop; the bridge's answer to the action may then name objects that
    the run replaced, so a failed answer is no failure: the caller waits for
    the result instead."""
    try:
        a11y.press(app, name, within=page)
    except Exception as e:  # noqa: BLE001 - pyatspi raises GLib errors
        print("note: the action on %s answered %s" % (name, e))


def click_radio(app, name):
    radio = a11y.wait_for(lambda: a11y.find(app, "radio button", name), "radio " + name)
    radio.queryAction().doAction(0)


def ratio_rows(answer):
    """The [Ratio] rows of the answer's [ResWave] block: (ratio, height, corrected)."""
    head = "# 応答倍率\r\n".encode("cp932")
    if head not in answer:
        return None
    lines = answer.split(head, 1)[1].split(b"\r\n")
    n = int(lines[0])
    values = [float(v) for v in lines[1:1 + 3 * n]]
    return [tuple(values[3 * i:3 * i + 3]) for i in range(n)]


def check_answer(folder, what, failures):
    answer = a11y.read(os.path.join(folder, "temp.txt")) or b""
    if not answer.startswith(b"ToOrvad\r\nOK\r\n[SoilCol]"):
        failures.append("%s: temp.txt starts %r" % (what, answer[:40]))
        return answer
    rows = ratio_rows(answer)
    if rows is None or [r[1] for r in rows] != NODES:
        failures.append("%s: the ratio rows' heights %r" % (what, rows and [r[1] for r in rows]))
    elif not all(r[0] > 0 for r in rows):
        failures.append("%s: a ratio not above 0: %r" % (what, rows))
    elif not all(abs(r[2] - r[0]) < 1e-9 for r in rows if r[1] <= 0):
        failures.append("%s: the correction changed a ratio at or below the base" % what)
    elif not rows[0][2] > rows[0][0]:
        failures.append("%s: the crest ratio was not corrected: %r" % (what, rows[0]))
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("%s: no empty writed" % what)
    wave = a11y.read(os.path.join(folder, "project", "inputWave.txt"))
    if wave is None or not wave.startswith(b"256\r\n1500.00000\r\n833.35535\r\n"):
        failures.append("%s: inputWave.txt %r" % (what, (wave or b"")[:40]))
    if a11y.read(os.path.join(folder, "project", "vantrl_EqRoot.inp")) is None:
        failures.append("%s: no settings file" % what)
    return answer


def checks(display, failures):
    os.makedirs(SHOTS, exist_ok=True)
    # Through the layer and material page and the analysis-conditions
    # page (each stores what it shows when it is left), then the
    # response-ratio run on the record, then OK.
    folder = scratch()

    def visit(name, shot):
        def step(app):
            press_step(app, name)
            time.sleep(0.5)  # let the page paint
            a11y.screenshot(display, os.path.join(SHOTS, shot))
        return step

    steps = [visit("地形/物性設定", "e2e-onedim-layers.png"),
             visit("解析条件設定", "e2e-onedim-conditions.png"),
             lambda app: press_step(app, RATIO_STEP),
             lambda app: press_run(app, RATIO_STEP, RATIO_STEP),
             wait_for_rows]
    rc = a11y.run_job(folder, display, steps, shot=os.path.join(SHOTS, "e2e-onedim-ratio.png"), ok="OK")
    if rc is None or rc < 0:
        failures.append("ratio run: exit status %r" % rc)
    answer = check_answer(folder, "ratio run", failures)
    # The record comes back as it was: 256 samples.
    if "# 時間ステップ数\r\n256\r\n".encode("cp932") not in answer:
        failures.append("ratio run: the record's length changed")
    shutil.rmtree(folder)

    # The pull-back, then the response-ratio run on the pulled-back wave, then OK.
    folder = scratch()

    def pull_back(app):
        press_step(app, PULLBACK_STEP)
        click_radio(app, "引き戻し波形")
        press_run(app, "引き戻し計算", PULLBACK_STEP)
        # Done when the tables of the pulled-back wave show values where
        # they showed "－" before the run.
        page = a11y.wait_for(lambda: a11y.find_where(
            app, lambda n: n.name == PULLBACK_STEP and n.getRoleName() in ("panel", "filler", "grouping")),
            "the pull-back page")
        a11y.wait_for(lambda: a11y.find_where(page, lambda n: n.name == "－") is None, "the pulled-back wave")
        time.sleep(0.5)  # let the graphs paint
        a11y.screenshot(display, os.path.join(SHOTS, "e2e-onedim-pullback.png"))

    steps = [pull_back,
             lambda app: press_step(app, RATIO_STEP),
             lambda app: press_run(app, RATIO_STEP, RATIO_STEP),
             wait_for_rows]
    rc = a11y.run_job(folder, display, steps, shot=os.path.join(SHOTS, "e2e-onedim-ratio-pulled-back.png"),
                      ok="OK")
    if rc is None or rc < 0:
        failures.append("pull-back run: exit status %r" % rc)
    answer = check_answer(folder, "pull-back run", failures)
    # The host gets the pulled-back wave with the record's own 256 samples,
    # not the run's zero-extended length with its wrap-around tail, and
    # inputWave.txt keeps the record.
    count = answer.split("# 時間ステップ数\r\n".encode("cp932"), 1)[1].split(b"\r\n", 1)[0] \
        if "# 時間ステップ数\r\n".encode("cp932") in answer else b"0"
    if int(count) != 256:
        failures.append("pull-back run: the host's record has %r samples" % count)
    wave = answer.split("# 元波形\r\n".encode("cp932"), 1)[1].split("# 応答倍率".encode("cp932"), 1)[0] \
        if "# 元波形\r\n".encode("cp932") in answer else b""
    if len([v for v in wave.split(b"\r\n") if v]) != 256:
        failures.append("pull-back run: the host's wave has not 256 values")
    settings = a11y.read(os.path.join(folder, "project", "vantrl_EqRoot.inp")) or b""
    if "//引き戻し解析か\r\n1\r\n".encode("cp932") not in settings:
        failures.append("pull-back run: the settings do not keep the pull-back")
    shutil.rmtree(folder)


a11y.check_on_screen(checks)
