#!/usr/bin/env python3
"""Runs the real vantrel on the two print samples in a scratch program folder
(the program, its "PrnFiles" and the sample), on a virtual X screen without
printers, and drives the print preview through the accessibility tree by the
buttons' names: "印刷", then the PDF save dialog; and "Word出力", "はい", the
document's name typed into the save dialog, "保存" and the result's "OK";
and "印刷" while the answer cannot be written (the preview stays).
Checks the answer bytes in "temp.txt", "writed", the PDF's page count and
page sizes (pdfinfo) and the Word documents' packages, and keeps the preview
and the PDF's pages as pictures. It runs itself inside a
D-Bus session of its own:
    python3 print_e2e.py <vantrel> <examples dir> <screenshot dir>
scripts/demo runs one job in a program folder it has made, saving the PDF
and the Word document beside the sample:
    python3 print_e2e.py --demo <program folder> <screenshot dir>
"""
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
import vantrel_a11y as a11y  # noqa: E402

a11y.in_own_session()
pyatspi = a11y.require_pyatspi()

DEMO = sys.argv[1] == "--demo"
if DEMO:
    VANTREL, EXAMPLES, SHOTS = os.path.join(sys.argv[2], "vantrel"), None, sys.argv[3]
else:
    VANTREL, EXAMPLES, SHOTS = sys.argv[1], sys.argv[2], sys.argv[3]
TIMEOUT = a11y.TIMEOUT
# The PDF file dialog's buttons: Qt's own texts, in Japanese with the Japanese interface.
SAVE_BUTTON = "保存(S)"
CANCEL_BUTTON = "キャンセル"


@contextlib.contextmanager
def preview(folder, display, button):
    """Starts the program folder's vantrel on the virtual screen and waits for
    the preview's button; yields the process and its accessible application.
    A program still running when the block ends is killed."""
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(),
                            env=a11y.window_env(display))
    try:
        app = a11y.wait_for(lambda: a11y.application(proc.pid), "the window in the accessibility tree")
        a11y.wait_for(lambda: a11y.find(app, "push button", button), "the button " + button)
        yield proc, app
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def scratch(sample):
    """The program folder: vantrel, its page forms and the sample as it stands
    (its command file and the result files it names bare beside it)."""
    folder = tempfile.mkdtemp(prefix="vantrel-print-")
    shutil.copy(VANTREL, os.path.join(folder, "vantrel"))
    shutil.copytree(os.path.join(os.path.dirname(VANTREL), "PrnFiles"), os.path.join(folder, "PrnFiles"))
    source = os.path.join(EXAMPLES, sample)
    for name in os.listdir(source):
        shutil.copy(os.path.join(source, name), os.path.join(folder, name))
    return folder


def run_print(sample, display, save, folder=None):
    """One print job: the preview, "印刷", then Save (or Cancel) in the PDF
    dialog, whose buttons read in Japanese as the sample's interface does.
    Returns the folder, the exit code and the PDF written (or None)."""
    folder = folder or scratch(sample)
    with preview(folder, display, "印刷") as (proc, app):
        time.sleep(0.5)
        a11y.screenshot(display, os.path.join(SHOTS, "e2e-%s-preview.png" % sample))
        a11y.press(app, "印刷")
        button = SAVE_BUTTON if save else CANCEL_BUTTON
        a11y.wait_for(lambda: a11y.find(app, "push button", button), "the PDF dialog's " + button)
        time.sleep(0.3)
        a11y.press(app, button)
        proc.wait(timeout=TIMEOUT)
    pdfs = [n for n in os.listdir(folder) if n.endswith(".pdf")]
    return folder, proc.returncode, os.path.join(folder, pdfs[0]) if pdfs else None


def run_word(sample, display, name, folder=None):
    """One Word export: the preview, "Word出力", "はい", the name typed into the
    save dialog, "保存", then "OK" on the result. Returns the folder, the exit
    code, the document written (or None) and the result message's text."""
    folder = folder or scratch(sample)
    message = None
    with preview(folder, display, "Word出力") as (proc, app):
        time.sleep(0.3)
        a11y.press(app, "Word出力")
        # The question and the save dialog speak Japanese, the program's language.
        yes = a11y.wait_for(lambda: a11y.find_prefix(app, "push button", "はい"), "the Yes button of the question")
        yes.queryAction().doAction(0)

        def name_box():
            return a11y.find_where(app, lambda n: n.getRoleName() == "text" and n.getState().contains(
                pyatspi.STATE_EDITABLE) and n.getState().contains(pyatspi.STATE_SHOWING))
        box = a11y.wait_for(name_box, "the document's name box")
        box.queryEditableText().setTextContents(name)
        time.sleep(0.3)
        save = a11y.wait_for(lambda: a11y.find_prefix(app, "push button", "保存"), "the save button")
        save.queryAction().doAction(0)
        label = a11y.wait_for(lambda: a11y.find_prefix(app, "label", "Word "), "the result message")
        message = label.name
        a11y.press(app, "OK")
        proc.wait(timeout=TIMEOUT)
    docs = [n for n in os.listdir(folder) if n.endswith((".docm", ".docx"))]
    return folder, proc.returncode, os.path.join(folder, docs[0]) if docs else None, message


def run_print_unwritable(sample, display, failures):
    """"印刷" while "temp.txt" is a folder (its answer cannot be written): the
    message, the preview stays and no "writed"; with the folder gone, "印刷"
    again answers "OK" (the PDF dialog then cancelled)."""
    folder = scratch(sample)
    temp = os.path.join(folder, "temp.txt")
    with preview(folder, display, "印刷") as (proc, app):
        os.remove(temp)
        os.mkdir(temp)
        a11y.press(app, "印刷")
        a11y.wait_for(lambda: a11y.find_prefix(app, "label", "結果を temp.txt に書き込めませんでした"),
                      "the write-back message")
        a11y.press(app, "OK")
        time.sleep(0.5)
        if proc.poll() is not None:
            failures.append("unwritable: the program ended after the failed write-back")
            return
        if not a11y.find(app, "push button", "印刷"):
            failures.append("unwritable: the preview closed")
        if a11y.read(os.path.join(folder, "writed")) is not None:
            failures.append("unwritable: writed was created")
        os.rmdir(temp)
        a11y.press(app, "印刷")
        a11y.wait_for(lambda: a11y.find(app, "push button", CANCEL_BUTTON), "the PDF dialog's " + CANCEL_BUTTON)
        time.sleep(0.3)
        a11y.press(app, CANCEL_BUTTON)
        proc.wait(timeout=TIMEOUT)
    if a11y.read(temp) != b"ToOrvad\r\nOK\r\n":
        failures.append("unwritable, then mended: temp.txt is %r" % a11y.read(temp))
    if a11y.read(os.path.join(folder, "writed")) != b"":
        failures.append("unwritable, then mended: no empty writed")
    shutil.rmtree(folder)


def pdf_pages(pdf):
    """Page count and the set of page sizes in points (pdfinfo)."""
    out = subprocess.run(["pdfinfo", "-f", "1", "-l", "9999", pdf], capture_output=True, text=True,
                         timeout=60).stdout
    count = int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))
    sizes = set(re.findall(r"^Page\s+\d+ size:\s+([\d.]+ x [\d.]+) pts", out, re.M))
    return count, sizes


def demo():
    """The demo's run: returns the exit status, 1 when any step failed (each
    failure said on standard error)."""
    xvfb, display = a11y.start_xvfb()
    pyatspi.Registry.getDesktop(0)
    os.makedirs(SHOTS, exist_ok=True)
    failures = []
    try:
        command = a11y.read(os.path.join(sys.argv[2], "temp.txt"))
        folder, rc, pdf = run_print("demo", display, save=True, folder=sys.argv[2])
        print("preview: %s" % os.path.join(SHOTS, "e2e-demo-preview.png"))
        if rc != 0:
            failures.append("printing: vantrel ended with status %r" % rc)
        if pdf is None:
            failures.append("printing: no PDF was written")
        else:
            print("PDF: %s (%d pages)" % (pdf, pdf_pages(pdf)[0]))
        # The same job again, written into a Word document.
        with open(os.path.join(sys.argv[2], "temp.txt"), "wb") as f:
            f.write(command)
        ext = ".docx" if b"ToPrintMat" in command else ".docm"
        folder, rc, doc, message = run_word("demo", display, "report" + ext, folder=sys.argv[2])
        if rc != 0:
            failures.append("Word: vantrel ended with status %r" % rc)
        if doc is None:
            failures.append("Word: no document was written")
        else:
            print("Word: %s (%s)" % (doc, message))
    except AssertionError as e:
        failures.append(str(e))
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
    for f in failures:
        print("demo: " + f, file=sys.stderr)
    return 1 if failures else 0


def main():
    if DEMO:
        sys.exit(demo())
    xvfb, display = a11y.start_xvfb()
    pyatspi.Registry.getDesktop(0)
    os.makedirs(SHOTS, exist_ok=True)
    failures = []
    try:
        for sample in ("print", "printmat"):
            folder, rc, pdf = run_print(sample, display, save=True)
            if rc is None or rc < 0:
                failures.append("%s: exit status %r" % (sample, rc))
            answer = a11y.read(os.path.join(folder, "temp.txt"))
            if answer != b"ToOrvad\r\nOK\r\n":
                failures.append("%s: temp.txt is %r" % (sample, answer))
            if a11y.read(os.path.join(folder, "writed")) != b"":
                failures.append("%s: no empty writed" % sample)
            if pdf is None:
                failures.append("%s: no PDF" % sample)
            else:
                count, sizes = pdf_pages(pdf)
                # Both samples are laid out on A4 portrait forms only; the
                # page counts are those of the samples' assembled reports.
                if count != {"print": 48, "printmat": 3}[sample]:
                    failures.append("%s: %d pages" % (sample, count))
                if sizes != {"595 x 842"}:
                    failures.append("%s: page sizes %r" % (sample, sizes))
                if sample == "print":
                    # The result chapters read the result files the sample names
                    # bare beside temp.txt: the first initial circle of
                    # slip_initial.txt ("... 905.20 1278.14 ...").
                    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                                          timeout=60).stdout
                    for value in ("905.200", "1278.140"):
                        if value not in text:
                            failures.append("print: no %s from the result files" % value)
                subprocess.run(["pdftoppm", "-png", "-r", "60", pdf, os.path.join(SHOTS, "e2e-%s-page" % sample)],
                               check=False, timeout=120)
                print("%s: %d pages" % (sample, count))
            shutil.rmtree(folder)
        # The Word documents: the result message, a package (a zip), and the
        # host's answer "OK".
        for sample, ext in (("print", ".docm"), ("printmat", ".docx")):
            folder, rc, doc, message = run_word(sample, display, "report" + ext)
            if rc is None or rc < 0:
                failures.append("%s Word: exit status %r" % (sample, rc))
            if message != "Word 出力しました":
                failures.append("%s Word: message %r" % (sample, message))
            if doc is None or not doc.endswith("report" + ext) or a11y.read(doc)[:2] != b"PK":
                failures.append("%s Word: document %r" % (sample, doc))
            answer = a11y.read(os.path.join(folder, "temp.txt"))
            if answer != b"ToOrvad\r\nOK\r\n":
                failures.append("%s Word: temp.txt is %r" % (sample, answer))
            if doc:
                print("%s: %s" % (sample, os.path.basename(doc)))
            shutil.rmtree(folder)
        run_print_unwritable("printmat", display, failures)
        # A cancelled PDF dialog prints nothing, and the host still gets "OK".
        folder, rc, pdf = run_print("printmat", display, save=False)
        if a11y.read(os.path.join(folder, "temp.txt")) != b"ToOrvad\r\nOK\r\n":
            failures.append("cancelled: temp.txt is %r" % a11y.read(os.path.join(folder, "temp.txt")))
        if pdf is not None:
            failures.append("cancelled: a PDF was written")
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
