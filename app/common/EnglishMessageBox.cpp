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

// Sets the text of every descendant label or button that shows text.
void Relabel(QWidget& root, const QString& text, const QString& replacement)
{
    for (QLabel* l : root.findChildren<QLabel*>())
        if (l->text() == text)
            l->setText(replacement);
    for (QAbstractButton* b : root.findChildren<QAbstractButton*>())
        if (b->text() == text)
            b->setText(replacement);
}

void RelabelCancel(QWidget& root, bool english)
{
    for (QDialogButtonBox* box : root.findChildren<QDialogButtonBox*>())
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            cancel->setText(english ? QStringLiteral("Cancel") : QStringLiteral("キャンセル"));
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
    const QString title = dialog.windowTitle();
    if (title.isEmpty() || title == QColorDialog::tr("Select Color"))
        dialog.setWindowTitle(english ? QStringLiteral("Color Settings") : QStringLiteral("色の設定"));
    for (const Label& l : kColorLabels)
        Relabel(dialog, QCoreApplication::translate("QColorDialog", l.qtText), Text(english ? l.english : l.japanese));
    RelabelCancel(dialog, english);
}

void RelabelFileDialog(QFileDialog& dialog, bool english)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = dialog.acceptMode() == QFileDialog::AcceptSave;
    const QString title = dialog.windowTitle();
    if (title.isEmpty() || title == QFileDialog::tr("Open") || title == QFileDialog::tr("Save As") ||
        title == QFileDialog::tr("Find Directory")) {
        if (save)
            dialog.setWindowTitle(english ? QStringLiteral("Save File") : QStringLiteral("名前を付けて保存"));
        else
            dialog.setWindowTitle(english ? QStringLiteral("Open File") : QStringLiteral("開く"));
    }
    dialog.setLabelText(QFileDialog::FileName, english ? QStringLiteral("File Name(&N):") : QStringLiteral("ファイル名(&N):"));
    // The open dialog's type label has no English entry; Qt's own is English.
    if (save || !english)
        dialog.setLabelText(QFileDialog::FileType,
                            english ? QStringLiteral("File Type(&T):") : QStringLiteral("ファイルの種類(&T):"));
    if (save)
        dialog.setLabelText(QFileDialog::Accept, english ? QStringLiteral("Save(&S)") : QStringLiteral("保存(&S)"));
    else
        dialog.setLabelText(QFileDialog::Accept, english ? QStringLiteral("Open(&O)") : QStringLiteral("開く(&O)"));
    dialog.setLabelText(QFileDialog::Reject, english ? QStringLiteral("Cancel") : QStringLiteral("キャンセル"));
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
