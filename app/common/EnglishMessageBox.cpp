#include "EnglishMessageBox.h"
#include "MessageBox.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

QString g_strButtonCaption1 = QStringLiteral("OK");
QString g_strButtonCaption2 = QStringLiteral("Cancel");

namespace {

struct Label {
    const char* qtText;  // Qt's own (untranslated) text of the control
    const char* english;
    const char* japanese;
};

// The colour dialog's controls that have a counterpart in the table.
const Label kColorLabels[] = {
    {"&Basic colors", "BaseColor(&B)", "基本色(&B):"},
    {"&Custom colors", "CreatedColor(&C):", "作成した色(&C):"},
    {"Hu&e:", "Hue(&E):", "色合い(&E):"},
    {"&Sat:", "Saturation(&S):", "鮮やかさ(&S):"},
    {"&Val:", "Light(&L):", "明るさ(&L):"},
    {"&Red:", "Red(&R):", "赤(&R):"},
    {"&Green:", "Green(&G):", "緑(&G):"},
    {"Bl&ue:", "Blue(&U):", "青(&U):"},
    {"&Add to Custom Colors", "Add Color(&A)", "色の追加(&A)"},
};

QString Text(const char* s) { return QString::fromUtf8(s); }

// One text of the table: the control (or caption) is relabelled only while it
// shows Qt's own text or one of the table's two, never a text of the caller's.
struct Entry {
    QString qt, english, japanese;
    bool Matches(const QString& text) const { return text == qt || text == english || text == japanese; }
    const QString& In(bool english_) const { return english_ ? english : japanese; }
};

// Sets the text of every descendant label or button that shows one of the entry's texts.
void Relabel(QWidget& root, const Entry& entry, bool english)
{
    for (QLabel* l : root.findChildren<QLabel*>())
        if (entry.Matches(l->text()))
            l->setText(entry.In(english));
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>())
        if (entry.Matches(b->text()))
            b->setText(entry.In(english));
}

// The Cancel text of a button box, as Qt shows it on this platform.
QString QtCancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

const Entry& CancelEntry()
{
    static const Entry entry{QtCancelText(), QStringLiteral("Cancel"), QStringLiteral("キャンセル")};
    return entry;
}

void RelabelCancel(QWidget& root, bool english)
{
    for (QDialogButtonBox* box : root.findChildren<QDialogButtonBox*>())
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel); cancel && CancelEntry().Matches(cancel->text()))
            cancel->setText(CancelEntry().In(english));
}

// A file-dialog label: relabelled only while it shows one of the entry's texts.
void RelabelFileLabel(QFileDialog& dialog, QFileDialog::DialogLabel label, const Entry& entry, bool english)
{
    if (entry.Matches(dialog.labelText(label)))
        dialog.setLabelText(label, entry.In(english));
}

int Run(QDialog& dialog) { return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

} // namespace

int EnglishMessageBox(const QString& text, unsigned style)
{
    if ((style & MB_TYPEMASK) == MB_YESNO) {
        g_strButtonCaption1 = QStringLiteral("Yes");
        g_strButtonCaption2 = QStringLiteral("No");
    } else {
        g_strButtonCaption1 = QStringLiteral("OK");
        g_strButtonCaption2 = QStringLiteral("Cancel");
    }
    return ShowMessageBoxLabelled(text, AppTitle(), style | MB_ICONQUESTION, g_strButtonCaption1,
                                  g_strButtonCaption2);
}

void RelabelColorDialog(QColorDialog& dialog, bool english)
{
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Only the dialog under its own caption is relabelled: with a caption of the
    // caller's, every text stays as it is.
    const Entry caption{QColorDialog::tr("Select Color"), QStringLiteral("Color Settings"), QStringLiteral("色の設定")};
    const QString title = dialog.windowTitle();
    if (!title.isEmpty() && !caption.Matches(title))
        return;
    dialog.setWindowTitle(caption.In(english));
    for (const Label& l : kColorLabels)
        Relabel(dialog, {QCoreApplication::translate("QColorDialog", l.qtText), Text(l.english), Text(l.japanese)},
                english);
    RelabelCancel(dialog, english);
}

void RelabelFileDialog(QFileDialog& dialog, bool english)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const Entry openCaption{QFileDialog::tr("Open"), QStringLiteral("Open File"), QStringLiteral("開く")};
    const Entry saveCaption{QFileDialog::tr("Save As"), QStringLiteral("Save File"), QStringLiteral("名前を付けて保存")};
    // No caption set: the dialog shows Qt's caption of its mode.
    QString title = dialog.windowTitle();
    if (title.isEmpty())
        title = dialog.acceptMode() == QFileDialog::AcceptSave ? saveCaption.qt : openCaption.qt;
    const bool open = openCaption.Matches(title);
    if (!open && !saveCaption.Matches(title))
        return;  // a caption of the caller's: every text stays as it is
    dialog.setWindowTitle((open ? openCaption : saveCaption).In(english));

    // Qt's own texts of the controls, from a dialog of the same mode.
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    plain.setAcceptMode(dialog.acceptMode());
    const auto entry = [&](QFileDialog::DialogLabel label, const char* en, const char* ja) {
        return Entry{plain.labelText(label), Text(en), Text(ja)};
    };
    RelabelFileLabel(dialog, QFileDialog::FileName, entry(QFileDialog::FileName, "File Name(&N):", "ファイル名(&N):"),
                     english);
    RelabelFileLabel(dialog, QFileDialog::Reject, entry(QFileDialog::Reject, "Cancel", "キャンセル"), english);
    if (open) {
        RelabelFileLabel(dialog, QFileDialog::Accept, entry(QFileDialog::Accept, "Open(&O)", "開く(&O)"), english);
        // The open dialog's type label has no entry: Qt's own (English) text stays,
        // and a Japanese one comes only where the window's language is Japanese.
        if (!english)
            RelabelFileLabel(dialog, QFileDialog::FileType,
                             entry(QFileDialog::FileType, "File Type(&T):", "ファイルの種類(&T):"), english);
    } else {
        RelabelFileLabel(dialog, QFileDialog::Accept, entry(QFileDialog::Accept, "Save(&S)", "保存(&S)"), english);
        RelabelFileLabel(dialog, QFileDialog::FileType,
                         entry(QFileDialog::FileType, "File Type(&T):", "ファイルの種類(&T):"), english);
    }
}

int DoModalEnglish(QColorDialog& dialog)
{
    RelabelColorDialog(dialog, true);
    return Run(dialog);
}

int DoModalEnglish(QFileDialog& dialog)
{
    RelabelFileDialog(dialog, true);
    return Run(dialog);
}

int DoModalJapanese(QColorDialog& dialog)
{
    RelabelColorDialog(dialog, false);
    return Run(dialog);
}

int DoModalJapanese(QFileDialog& dialog)
{
    RelabelFileDialog(dialog, false);
    return Run(dialog);
}
