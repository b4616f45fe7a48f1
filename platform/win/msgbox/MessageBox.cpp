/*
 * Each box request, plain, labelled or under the application's title, is packed into a
 * MessageBoxRequest and passed to Dispatch. That tries an installed handler, then the log file
 * named by the environment, then a modal QMessageBox, and the first that applies gives the button
 * id returned. The handler is one per process, so setting it affects callers everywhere.
 */
#include "MessageBox.h"
#include "UiLocale.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageBoxHandler& Handler()
{
    // Built on first use, so a handler can be installed even from another file's static
    // initialiser. Until then it is empty and tests false.
    static MessageBoxHandler handler;
    return handler;
}

// Unattended runs (the end-to-end tests, the demo without a display) name a file
// in VANTREL_MESSAGE_LOG: each box is appended there and answered with its
// default button, so nothing waits for a user who is not there.
bool LogToFile(const MessageBoxRequest& r)
{
    const QByteArray path = qgetenv("VANTREL_MESSAGE_LOG");
    if (path.isEmpty())
        return false;
    QFile f(QFile::decodeName(path));
    // A log that cannot be opened loses the entry, yet the box still counts as answered: falling
    // through would open a dialog that waits for a user.
    if (f.open(QIODevice::Append)) {
        // Line ends in the text are written as a backslash and n, so a text of two lines still
        // fills one line of the log.
        QString line = r.caption + QLatin1Char('\t') + QString::number(r.style) + QLatin1Char('\t') +
                       QString(r.text).replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char('\n');
        f.write(line.toUtf8());
    }
    return true;
}

int ShowReal(const MessageBoxRequest& r)
{
    // A QMessageBox is a widget and needs a QApplication; with a plain QCoreApplication, or none,
    // the default button answers.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return DefaultButtonFor(r.style);
    QMessageBox box;
    box.setWindowTitle(r.caption);
    box.setText(r.text);
    switch (r.style & MB_ICONMASK) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const bool ja = IsJapaneseUi();
    QPushButton* b1 = nullptr;
    QPushButton* b2 = nullptr;
    QPushButton* b3 = nullptr;
    // These ids fit OK/Cancel as they stand; the Yes/No styles overwrite the first two, and the
    // third stays Cancel.
    int id1 = IDOK, id2 = IDCANCEL, id3 = IDCANCEL;
    switch (r.style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        b1 = box.addButton(r.button1.isEmpty() ? QStringLiteral("OK") : r.button1, QMessageBox::AcceptRole);
        b2 = box.addButton(r.button2.isEmpty() ? (ja ? QStringLiteral("キャンセル") : QStringLiteral("Cancel")) : r.button2,
                           QMessageBox::RejectRole);
        break;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        id1 = IDYES;
        id2 = IDNO;
        b1 = box.addButton(r.button1.isEmpty() ? (ja ? QStringLiteral("はい(&Y)") : QStringLiteral("&Yes")) : r.button1,
                           QMessageBox::YesRole);
        b2 = box.addButton(r.button2.isEmpty() ? (ja ? QStringLiteral("いいえ(&N)") : QStringLiteral("&No")) : r.button2,
                           QMessageBox::NoRole);
        if ((r.style & MB_TYPEMASK) == MB_YESNOCANCEL)
            b3 = box.addButton(ja ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"), QMessageBox::RejectRole);
        break;
    default:
        b1 = box.addButton(r.button1.isEmpty() ? QStringLiteral("OK") : r.button1, QMessageBox::AcceptRole);
        break;
    }
    // A one-button box has no b2, so MB_DEFBUTTON2 falls back to b1 there.
    box.setDefaultButton((r.style & MB_DEFBUTTON2) && b2 ? b2 : b1);
    // With three buttons Escape means Cancel, not No. A plain Yes/No box has no Cancel, so Escape
    // is left to Qt's own rules.
    if (b2 && (r.style & MB_TYPEMASK) != MB_YESNO)
        box.setEscapeButton(b3 ? b3 : b2);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == b1)
        return id1;
    if (b2 && clicked == b2)
        return id2;
    if (b3 && clicked == b3)
        return id3;
    return (r.style & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

int Dispatch(const MessageBoxRequest& r)
{
    // A handler comes before the log, so boxes it answers are not logged.
    if (Handler())
        return Handler()(r);
    if (LogToFile(r))
        return DefaultButtonFor(r.style);
    return ShowReal(r);
}

} // namespace

int DefaultButtonFor(unsigned style)
{
    // The flag counts only where a second button exists: MB_YESNO | MB_DEFBUTTON2 gives IDNO,
    // while MB_OK with the flag still gives IDOK. In a Yes/No/Cancel box Cancel is not the default
    // either way.
    const bool second = (style & MB_DEFBUTTON2) != 0;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
    case MB_YESNO:
    case MB_YESNOCANCEL: return second ? IDNO : IDYES;
    default: return IDOK;
    }
}

QString AppTitle() { return QStringLiteral("Vantrel"); }

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

int ShowMessageBox(const QString& text, const QString& caption, unsigned style)
{
    return Dispatch(MessageBoxRequest{text, caption, style, {}, {}});
}

int ShowMessageBoxLabelled(const QString& text, const QString& caption, unsigned style,
                           const QString& button1, const QString& button2)
{
    return Dispatch(MessageBoxRequest{text, caption, style, button1, button2});
}

int AfxMessageBox(const QString& text, unsigned style)
{
    return ShowMessageBox(text, AppTitle(), style);
}
