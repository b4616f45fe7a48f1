#pragma once
// Small window helpers shared by the dialogs: control ids, dialog units,
// item rectangles, the option pictures of a choice page, the clipboard text
// and the warning beep.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// A control's id within its dialog (the template's control id); 0 when none.
void SetDlgCtrlID(QWidget* control, int id);
int GetDlgCtrlID(const QWidget* control);
// The first descendant of the dialog with that id, or null.
QWidget* GetDlgItem(const QWidget* dialog, int id);

// The item's rectangle in the dialog's client coordinates.
QRect GetDlgItemRect(const QWidget* dialog, int id);
QRect GetDlgItemRect(const QWidget* dialog, const QWidget* item);

// Moves a top-level window's frame to topLeft, then by as little as needed to
// lie inside the available area of the screen that point is on (the window's
// own screen when none is): a window wider or taller than the area keeps its
// left or top edge on the area's.
void MoveInsideScreen(QWidget* window, const QPoint& topLeft);

// A template rectangle in dialog units, in pixels for the dialog's font
// (a horizontal unit is a quarter of the average character width, a
// vertical one an eighth of the character height).
QRect MapDialogRect(const QWidget* dialog, const QRect& dialogUnits);

// The bitmap resource of that id (":/bitmaps/<id>.png" or ".bmp"); null when
// there is none.
QPixmap LoadResBitmap(unsigned id);

// The picture of one option of a choice: on an item of itemSize, inside a
// border left untouched (transparent). The chosen option shows the frame
// bitmap as a rim of the inset's width around the picture; any other shows
// the picture dimmed to two thirds (each channel / 1.5, truncated). Both
// bitmaps are taken from their top-left corner at the item's size less the
// border; a smaller bitmap leaves the rest transparent.
QImage ComposeOptionBitmap(const QImage& bitmap, const QImage& frame, const QSize& itemSize, bool chosen,
                           int border, int inset);
// Paints that picture onto the dialog's item (bitmaps by resource id).
void DrawBitmapOnItem(QWidget* dialog, int itemId, unsigned bitmapId, unsigned frameBitmapId, int current,
                      int option, int border, int inset);
void DrawBitmapOnItem(QWidget* item, const QImage& bitmap, const QImage& frame, int current, int option, int border,
                      int inset);

// Puts the text on the clipboard as Unicode text; on failure shows a
// message ("Clipboard", error icon) and returns false. The owner may be null.
bool CopyTextToClipboard(QWidget* owner, const QString& text);

// The system's warning beep (type as MessageBeep's: MB_OK the default sound).
// A handler installed here hears the beeps instead (tests).
void MessageBeep(unsigned type);
void SetMessageBeepHandler(std::function<void(unsigned)> handler);
