#pragma once
// Standard dialogs and message boxes in the window's language. The program's
// own windows take their texts from the string tables; these put English (or
// Japanese) captions and button texts on the message boxes and on Qt's colour,
// open and save dialogs, which would otherwise show Qt's own texts.
#include <QString>

class QColorDialog;
class QFileDialog;

// The two button texts of the last EnglishMessageBox ("OK" and "Cancel" at start-up).
extern QString g_strButtonCaption1;
extern QString g_strButtonCaption2;

// The application's message box with the question icon and English buttons:
// "Yes" and "No" for MB_YESNO, "OK" and "Cancel" for any other style.
// Returns IDOK, IDCANCEL, IDYES or IDNO.
int EnglishMessageBox(const QString& text, unsigned style);

// Runs the dialog modally with English captions and texts ("Color Settings",
// "Open File", "Save File"). Returns IDOK or IDCANCEL.
int DoModalEnglish(QColorDialog& dialog);
int DoModalEnglish(QFileDialog& dialog);
// The same in Japanese ("色の設定", "開く", "名前を付けて保存"), for the
// windows whose language is Japanese.
int DoModalJapanese(QColorDialog& dialog);
int DoModalJapanese(QFileDialog& dialog);

// The relabelling alone. A dialog under Qt's caption (or the table's English
// or Japanese one) gets the table's caption and control texts; a dialog under a
// caption of the caller's keeps every text. A control is relabelled only while
// it shows Qt's own text or one of the table's; any other text stays.
void RelabelColorDialog(QColorDialog& dialog, bool english);
void RelabelFileDialog(QFileDialog& dialog, bool english);
