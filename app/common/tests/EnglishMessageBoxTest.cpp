/*
 * Shows message boxes and Qt's color and file dialogs and checks that their captions, labels and
 * buttons come out in English or Japanese. For the dialogs, RunAndLook starts a zero-delay timer
 * and then enters the modal call; the timer fires inside that call's event loop, copies the title
 * and the visible texts and closes the dialog. The message box test works through the recorder's
 * shared lists instead: answers are queued before the call and the boxes are read back after it.
 */
#include "EnglishMessageBox.h"
#include "MessageBox.h"
#include "MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Every text the dialog shows in a label or a button.
QStringList ShownTexts(const QWidget& w)
{
    // isVisibleTo tells whether a child would show along with the dialog, so labels and buttons
    // that are hidden in the current mode are left out.
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisibleTo(&w))
            texts << l->text();
    // Icon-only buttons have an empty text and are skipped.
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&w) && !b->text().isEmpty())
            texts << b->text();
    return texts;
}

// Runs one of the DoModal functions, looking at the dialog once it is up.
int RunAndLook(QDialog& dialog, const std::function<int()>& run, bool accept, QString* title, QStringList* texts)
{
    // The timer has to be started before run(), which returns only once the dialog is closed.
    // Capturing by reference is sound for the same reason: the locals outlive the modal loop in
    // which the lambda runs.
    QTimer::singleShot(0, &dialog, [&] {
        *title = dialog.windowTitle();
        *texts = ShownTexts(dialog);
        // Closing the dialog is what ends run(); accept comes back from the DoModal functions as
        // IDOK, reject as IDCANCEL.
        if (accept)
            dialog.accept();
        else
            dialog.reject();
    });
    return run();
}

} // namespace

TEST(EnglishMessageBox, ButtonsFollowTheStyle)
{
    ClearRecordedBoxes();
    // One answer is queued for two boxes: the first takes IDNO, and the second, finding none left,
    // comes back with IDOK.
    QueuedAnswers().push_back(IDNO);
    EXPECT_EQ(EnglishMessageBox(QStringLiteral("Overwrite?"), MB_YESNO), IDNO);
    EXPECT_EQ(EnglishMessageBox(QStringLiteral("Go on?"), MB_OKCANCEL), IDOK);
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    const RecordedBox& yesNo = RecordedBoxes()[0];
    // The caller passed just MB_YESNO; the question icon and the application title are added on
    // the way to the box.
    EXPECT_EQ(yesNo.style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(yesNo.caption, AppTitle());
    EXPECT_EQ(yesNo.button1, QStringLiteral("Yes"));
    EXPECT_EQ(yesNo.button2, QStringLiteral("No"));
    EXPECT_EQ(RecordedBoxes()[1].button1, QStringLiteral("OK"));
    EXPECT_EQ(RecordedBoxes()[1].button2, QStringLiteral("Cancel"));
    // The shared caption keeps the text of the latest box, so it reads OK from the second call and
    // no longer Yes from the first.
    EXPECT_EQ(g_strButtonCaption1, QStringLiteral("OK"));
}

TEST(DoModalEnglish, ColorDialogSpeaksEnglishOrJapanese)
{
    QString title;
    QStringList texts;
    {
        QColorDialog dlg;
        EXPECT_EQ(RunAndLook(dlg, [&] { return DoModalEnglish(dlg); }, true, &title, &texts), IDOK);
        EXPECT_EQ(title, QStringLiteral("Color Settings"));
        // text() returns the ampersand of a shortcut as well, so the expected strings carry it.
        for (const char* t : {"BaseColor(&B)", "CreatedColor(&C):", "Hue(&E):", "Saturation(&S):", "Light(&L):",
                              "Red(&R):", "Green(&G):", "Blue(&U):", "Add Color(&A)", "Cancel", "OK"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    }
    {
        QColorDialog dlg;
        EXPECT_EQ(RunAndLook(dlg, [&] { return DoModalJapanese(dlg); }, false, &title, &texts), IDCANCEL);
        EXPECT_EQ(title, QStringLiteral("色の設定"));
        for (const char* t : {"基本色(&B):", "作成した色(&C):", "色合い(&E):", "鮮やかさ(&S):", "明るさ(&L):", "赤(&R):",
                              "緑(&G):", "青(&U):", "色の追加(&A)", "キャンセル"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
        // This is Qt's own hue label; finding it would mean the Japanese text had not replaced it.
        EXPECT_FALSE(texts.contains(QStringLiteral("Hu&e:")));
    }
}

TEST(DoModalEnglish, FileDialogs)
{
    QString title;
    QStringList texts;
    {
        QFileDialog dlg;
        // The accept mode decides the caption and the button text: opening gives Open File and
        // Open(&O), saving gives the save caption and button, as in the next block.
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        EXPECT_EQ(RunAndLook(dlg, [&] { return DoModalEnglish(dlg); }, false, &title, &texts), IDCANCEL);
        EXPECT_EQ(title, QStringLiteral("Open File"));
        for (const char* t : {"File Name(&N):", "Open(&O)", "Cancel"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    }
    {
        QFileDialog dlg;
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        RunAndLook(dlg, [&] { return DoModalJapanese(dlg); }, false, &title, &texts);
        EXPECT_EQ(title, QStringLiteral("名前を付けて保存"));
        for (const char* t : {"ファイル名(&N):", "ファイルの種類(&T):", "保存(&S)", "キャンセル"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    }
}

// Only a dialog under a caption of the table is relabelled, and in it only the
// controls that show a text of the table.
TEST(DoModalEnglish, TextsOutsideTheTableStay)
{
    QString title;
    QStringList texts;
    {
        // A caption of the caller's: every text stays Qt's own.
        QFileDialog plain;
        plain.setOption(QFileDialog::DontUseNativeDialog);
        plain.setAcceptMode(QFileDialog::AcceptSave);
        // The expected labels are read from a dialog that is never relabelled, so the test does
        // not depend on the wording of the Qt version in use.
        const QStringList qtLabels = {plain.labelText(QFileDialog::FileName), plain.labelText(QFileDialog::FileType),
                                      plain.labelText(QFileDialog::Accept), plain.labelText(QFileDialog::Reject)};
        QFileDialog dlg(nullptr, QStringLiteral("地震波形ファイル"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        RunAndLook(dlg, [&] { return DoModalEnglish(dlg); }, false, &title, &texts);
        EXPECT_EQ(title, QStringLiteral("地震波形ファイル"));
        // The labels are read after the dialog has closed, which shows that nothing was changed
        // during the run. The extra parentheses keep the macro from splitting the braced list at
        // its commas.
        EXPECT_EQ((QStringList{dlg.labelText(QFileDialog::FileName), dlg.labelText(QFileDialog::FileType),
                               dlg.labelText(QFileDialog::Accept), dlg.labelText(QFileDialog::Reject)}),
                  qtLabels);
        for (const char* t : {"Save File", "File Name(&N):", "File Type(&T):", "Save(&S)"})
            EXPECT_FALSE(texts.contains(QString::fromUtf8(t))) << t;
    }
    {
        QColorDialog dlg;
        // The color dialog follows the same rule: an unknown caption keeps the labels below it
        // from being translated.
        dlg.setWindowTitle(QStringLiteral("Farbe"));
        RunAndLook(dlg, [&] { return DoModalEnglish(dlg); }, false, &title, &texts);
        EXPECT_EQ(title, QStringLiteral("Farbe"));
        for (const char* t : {"BaseColor(&B)", "Hue(&E):", "Red(&R):", "Add Color(&A)"})
            EXPECT_FALSE(texts.contains(QString::fromUtf8(t))) << t;
    }
    {
        // A control the caller named keeps its text; the others are relabelled.
        QFileDialog dlg;
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Export"));
        RunAndLook(dlg, [&] { return DoModalEnglish(dlg); }, false, &title, &texts);
        EXPECT_EQ(title, QStringLiteral("Save File"));
        EXPECT_EQ(dlg.labelText(QFileDialog::Accept), QStringLiteral("Export"));
        EXPECT_EQ(dlg.labelText(QFileDialog::FileName), QStringLiteral("File Name(&N):"));
        EXPECT_EQ(dlg.labelText(QFileDialog::Reject), QStringLiteral("Cancel"));
    }
    {
        // The table's own texts are its to change: Japanese, then English.
        QFileDialog dlg;
        // Both runs use one dialog, so the second starts from the Japanese caption and labels left
        // by the first. They have to be recognised as texts of the table, or the dialog would stay
        // Japanese.
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        RunAndLook(dlg, [&] { return DoModalJapanese(dlg); }, false, &title, &texts);
        EXPECT_EQ(title, QStringLiteral("開く"));
        RunAndLook(dlg, [&] { return DoModalEnglish(dlg); }, false, &title, &texts);
        EXPECT_EQ(title, QStringLiteral("Open File"));
        EXPECT_EQ(dlg.labelText(QFileDialog::FileName), QStringLiteral("File Name(&N):"));
        EXPECT_EQ(dlg.labelText(QFileDialog::Accept), QStringLiteral("Open(&O)"));
    }
}
