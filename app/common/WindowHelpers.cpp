/*
 * Gives Qt widgets numeric control ids, dialog-unit geometry and pictures by resource id, along
 * with screen placement, clipboard and beep helpers. The ids are stored as a property by
 * SetDlgCtrlID, and GetDlgItem searches for them, which lets the id overloads look up the widget
 * and hand over to the widget overloads. DrawBitmapOnItem composes a picture at the item's present
 * size and puts it in a label or on an overlay child. The beep handler is the one piece of state
 * shared across calls.
 */
#include "WindowHelpers.h"
#include "MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

const char* const kCtrlIdProperty = "vantrelCtrlId";

// The static lives in a function so that it is constructed on first use, whichever caller comes
// first.
std::function<void(unsigned)>& BeepHandler()
{
    static std::function<void(unsigned)> handler;
    return handler;
}

// Paints a picture over an item that is no label, in front of what the item
// paints itself, and follows the item's size.
class ItemPicture : public QWidget {
public:
    // The item is the parent, so it deletes the overlay with itself.
    explicit ItemPicture(QWidget* item) : QWidget(item)
    {
        setObjectName(QStringLiteral("vantrelItemPicture"));
        // Clicks must reach the item underneath, which the overlay covers completely.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(item->rect());
        item->installEventFilter(this);
        // A child added to a parent that is already visible stays hidden until shown.
        show();
    }
    void SetImage(const QImage& image)
    {
        m_image = image;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        // The event is only observed; returning true would keep the item from handling it.
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

} // namespace

void SetDlgCtrlID(QWidget* control, int id) { control->setProperty(kCtrlIdProperty, id); }

int GetDlgCtrlID(const QWidget* control)
{
    // A control without the property gives an invalid QVariant, whose toInt() is 0.
    return control ? control->property(kCtrlIdProperty).toInt() : 0;
}

QWidget* GetDlgItem(const QWidget* dialog, int id)
{
    if (!dialog)
        return nullptr;
    // The search is recursive, so controls inside group boxes or pages are found too. Since 0
    // stands for no id, asking for 0 gives the first descendant without one.
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (GetDlgCtrlID(w) == id)
            return w;
    return nullptr;
}

QRect GetDlgItemRect(const QWidget* dialog, const QWidget* item)
{
    if (!dialog || !item)
        return {};
    // Going through global coordinates also works for an item nested in another child of the
    // dialog.
    return QRect(dialog->mapFromGlobal(item->mapToGlobal(QPoint(0, 0))), item->size());
}

void MoveInsideScreen(QWidget* window, const QPoint& topLeft)
{
    // Before the window is first shown its size is the layout's.
    const QSize size = window->isVisible() || window->testAttribute(Qt::WA_Resized) ? window->frameGeometry().size()
                                                                                    : window->sizeHint();
    QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = window->screen();
    if (!screen) {
        window->move(topLeft);
        return;
    }
    const QRect area = screen->availableGeometry();
    QPoint p = topLeft;
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919, a window 400
    // wide asked to x = 1800 goes to 1520. One 2000 wide would get -80, and the outer max brings
    // it back to 0.
    p.setX(std::max(area.left(), std::min(p.x(), area.right() + 1 - size.width())));
    p.setY(std::max(area.top(), std::min(p.y(), area.bottom() + 1 - size.height())));
    window->move(p);
}

QRect GetDlgItemRect(const QWidget* dialog, int id) { return GetDlgItemRect(dialog, GetDlgItem(dialog, id)); }

QRect MapDialogRect(const QWidget* dialog, const QRect& du)
{
    const QFontMetrics fm(dialog->font());
    // The 52 letters' width divided by 26 is twice the average, so adding 1 and halving rounds to
    // the nearest pixel: 338 gives 13, then 7.
    const int cx = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int cy = fm.height();
    // Multiplying before dividing keeps the fraction until the end: with cx = 7, 213 units give
    // 1491 / 4 = 372 pixels.
    auto x = [cx](int v) { return v * cx / 4; };
    auto y = [cy](int v) { return v * cy / 8; };
    return QRect(x(du.x()), y(du.y()), x(du.width()), y(du.height()));
}

QPixmap LoadResBitmap(unsigned id)
{
    // When both files exist the .png is taken.
    for (const char* ext : {".png", ".bmp"}) {
        const QString path = QStringLiteral(":/bitmaps/%1%2").arg(id).arg(QLatin1String(ext));
        if (QFile::exists(path))
            return QPixmap(path);
    }
    return {};
}

QImage ComposeOptionBitmap(const QImage& bitmap, const QImage& frame, const QSize& itemSize, bool chosen,
                           int border, int inset)
{
    QImage out(itemSize, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // An item of 100 x 60 with border 1 leaves 98 x 58. With inset 3 the chosen picture's inner
    // part is 92 x 52, taken from (3, 3) and drawn at (4, 4), so it lines up with the unchosen
    // picture and the frame shows around it.
    const int w = itemSize.width() - 2 * border, h = itemSize.height() - 2 * border;
    if (w <= 0 || h <= 0)
        return out;
    QPainter p(&out);
    if (chosen) {
        p.drawImage(QPoint(border, border), frame, QRect(0, 0, w, h));
        const int iw = w - 2 * inset, ih = h - 2 * inset;
        if (iw > 0 && ih > 0)
            p.drawImage(QPoint(inset + border, inset + border), bitmap, QRect(inset, inset, iw, ih));
    } else {
        // The copy is limited to the bitmap's own size because QImage::copy fills the area beyond
        // it with zero pixels, which would turn opaque black in RGB32. That format also makes a
        // scan line an array of QRgb for the loop below.
        QImage dim = bitmap.copy(0, 0, std::min(w, bitmap.width()), std::min(h, bitmap.height()))
                         .convertToFormat(QImage::Format_RGB32);
        for (int yy = 0; yy < dim.height(); ++yy) {
            auto* line = reinterpret_cast<QRgb*>(dim.scanLine(yy));
            for (int xx = 0; xx < dim.width(); ++xx) {
                const QRgb c = line[xx];
                // Integer arithmetic truncates: 200 becomes 400 / 3 = 133.
                line[xx] = qRgb(qRed(c) * 2 / 3, qGreen(c) * 2 / 3, qBlue(c) * 2 / 3);
            }
        }
        p.drawImage(QPoint(border, border), dim);
    }
    return out;
}

void DrawBitmapOnItem(QWidget* item, const QImage& bitmap, const QImage& frame, int current, int option, int border,
                      int inset)
{
    if (!item)
        return;
    const QImage picture = ComposeOptionBitmap(bitmap, frame, item->size(), current == option, border, inset);
    if (auto* label = qobject_cast<QLabel*>(item)) {
        label->setPixmap(QPixmap::fromImage(picture));
        return;
    }
    // ItemPicture has no Q_OBJECT, so the type test matches any QWidget and the object name set in
    // its constructor does the identifying. Finding the earlier overlay keeps repeated calls from
    // stacking new ones.
    auto* overlay = item->findChild<ItemPicture*>(QStringLiteral("vantrelItemPicture"), Qt::FindDirectChildrenOnly);
    if (!overlay)
        overlay = new ItemPicture(item);
    overlay->SetImage(picture);
}

void DrawBitmapOnItem(QWidget* dialog, int itemId, unsigned bitmapId, unsigned frameBitmapId, int current,
                      int option, int border, int inset)
{
    DrawBitmapOnItem(GetDlgItem(dialog, itemId), LoadResBitmap(bitmapId).toImage(),
                     LoadResBitmap(frameBitmapId).toImage(), current, option, border, inset);
}

bool CopyTextToClipboard(QWidget*, const QString& text)
{
    // QGuiApplication::clipboard() needs a GUI application; under a plain QCoreApplication, or
    // none, this counts as a failure.
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                                         : nullptr;
    if (clipboard)
        clipboard->setText(text);
    // setText() reports no result, so the text is read back to see whether it arrived.
    if (!clipboard || clipboard->text() != text) {
        ShowMessageBox(QStringLiteral("クリップボードのオープンに失敗しました。"), QStringLiteral("Clipboard"),
                       MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void MessageBeep(unsigned type)
{
    // The type reaches an installed handler only; the beep of QApplication is the same for all
    // types.
    if (BeepHandler())
        BeepHandler()(type);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

// An empty function brings the system beep back.
void SetMessageBeepHandler(std::function<void(unsigned)> handler) { BeepHandler() = std::move(handler); }
