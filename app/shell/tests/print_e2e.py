#!/usr/bin/env python3
"""Runs the real vantrel on the two print samples in a scratch program folder
(the program, its "PrnFiles" and the sample), on a virtual X screen without
printers, and drives the print preview through the accessibility tree by the
buttons' names: "印刷", then the PDF save dialog; and "Word出力", "はい", the
document's name typed into the save dialog, "保存" and the result's "OK".
Checks the answer bytes in "temp.txt", "writed", the PDF's page count and
page sizes (pdfinfo) and the Word documents' packages, and keeps the preview
and the PDF's pages as pictures. It runs itself inside a
D-Bus session of its own:
    python3 print_e2e.py <vantrel> <examples dir> <screenshot dir>
scripts/demo runs one job in a program folder it has made, saving the PDF
and the Word document beside the sample:
    python3 print_e2e.py --demo <program folder> <screenshot dir>
"""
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


def scratch(sample):
    """The program folder: vantrel, its page forms and the sample's command
    file, its result files named by their paths in the folder (as the host
    names them)."""
    folder = tempfile.mkdtemp(prefix="vantrel-print-")
    shutil.copy(VANTREL, os.path.join(folder, "vantrel"))
    shutil.copytree(os.path.join(os.path.dirname(VANTREL), "PrnFiles"), os.path.join(folder, "PrnFiles"))
    source = os.path.join(EXAMPLES, sample)
    lines = a11y.read(os.path.join(source, "temp.txt")).split(b"\r\n")
    for name in os.listdir(source):
        if name != "temp.txt":
            shutil.copy(os.path.join(source, name), os.path.join(folder, name))
    names = set(n.encode() for n in os.listdir(source))
    lines = [os.path.join(folder, l.decode()).encode() if l in names else l for l in lines]
    with open(os.path.join(folder, "temp.txt"), "wb") as f:
        f.write(b"\r\n".join(lines))
    return folder


def run_print(sample, display, save, folder=None):
    """One print job: the preview, "印刷", then Save (or Cancel) in the PDF
    dialog. Returns the folder, the exit code and the PDF written (or None)."""
    folder = folder or scratch(sample)
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(),
                            env=a11y.window_env(display))
    try:
        app = a11y.wait_for(lambda: a11y.application(proc.pid), "the window in the accessibility tree")
        a11y.wait_for(lambda: a11y.find(app, "push button", "印刷"), "the print button")
        time.sleep(0.5)
        a11y.screenshot(display, os.path.join(SHOTS, "e2e-%s-preview.png" % sample))
        a11y.press(app, "印刷")
        button = "Save" if save else "Cancel"
        a11y.wait_for(lambda: a11y.find(app, "push button", button), "the PDF dialog's " + button)
        time.sleep(0.3)
        a11y.press(app, button)
        proc.wait(timeout=TIMEOUT)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    pdfs = [n for n in os.listdir(folder) if n.endswith(".pdf")]
    return folder, proc.returncode, os.path.join(folder, pdfs[0]) if pdfs else None


def run_word(sample, display, name, folder=None):
    """One Word export: the preview, "Word出力", "はい", the name typed into the
    save dialog, "保存", then "OK" on the result. Returns the folder, the exit
    code, the document written (or None) and the result message's text."""
    folder = folder or scratch(sample)
    proc = subprocess.Popen([os.path.join(folder, "vantrel")], cwd=tempfile.gettempdir(),
                            env=a11y.window_env(display))
    message = None
    try:
        app = a11y.wait_for(lambda: a11y.application(proc.pid), "the window in the accessibility tree")
        a11y.wait_for(lambda: a11y.find(app, "push button", "Word出力"), "the Word button")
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
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    docs = [n for n in os.listdir(folder) if n.endswith((".docm", ".docx"))]
    return folder, proc.returncode, os.path.join(folder, docs[0]) if docs else None, message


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
