/*
 * Builds small modal dialogs that show a painted picture or a fixed note and size themselves once
 * to that content. The picture dialogs share a base constructor that makes the label and both
 * buttons, and FitToPicture, which places them and fixes the window size. Dialogs with a fixed
 * picture call it in their constructor; CRefCommonDlg waits for its first show, so its picture and
 * caption have to be set before that. The note dialog measures its text, sizes the grid from it
 * and then the window from the grid.
 */
#include "RefDialogs.h"

#include "GridCells.h"
#include "RefPictures.h"
#include "ResourceIds.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WindowHelpers.h"
#include "WinTypes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QString kClose = QStringLiteral("閉じる");

} // namespace

// ---- The picture dialogs ------------------------------------------------------

CRefPictureDlgBase::CRefPictureDlgBase(QWidget* parent, const QString& templateCaption) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(templateCaption);
    m_picture = new QLabel(this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, 1);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, 2);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CRefPictureDlgBase::DoModal()
{
    // Escape and the title bar's close box reject the dialog, so they give IDCANCEL, as does the
    // single close button, which is m_cancel with another text.
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRefPictureDlgBase::FitToPicture(const QImage& image, bool okAndCancel, const QString& closeText)
{
    m_image = image;
    // Only the x is used as a margin, capped at 10 pixels below; the width and height are the
    // least size of a button.
    const QRect unit = MapDialogRect(this, QRect(7, 7, 50, 14));
    // A null image still gets a usable window: 240 x 120 stands in for it, which makes the client
    // area 261 x 170.
    const QSize pic = image.isNull() ? QSize(240, 120) : image.size();
    m_picture->setPixmap(QPixmap::fromImage(image));
    // The picture at 7,7 dialog units, at its own size.
    const int margin = std::min(unit.x(), 10);
    m_picture->setGeometry(margin, margin, pic.width(), pic.height());
    // Client area: the picture + 21 pixels across, + 50 down.
    const int width = pic.width() + 21;
    const int height = pic.height() + 50;
    const int buttonWidth = std::max(unit.width(), m_cancel->sizeHint().width());
    const int buttonHeight = std::max(unit.height(), m_cancel->sizeHint().height());
    // The buttons in the middle of the band below the picture.
    const int band = margin + pic.height();
    // With a margin of 10, a picture 120 high and a button of 24, the band runs from 130 to 170
    // and the button starts at 138.
    const int top = band + (height - band - buttonHeight) / 2;
    m_ok->setVisible(okAndCancel);
    if (!okAndCancel)
        m_cancel->setText(closeText);
    m_cancel->setGeometry(width - margin - 1 - buttonWidth, top, buttonWidth, buttonHeight);
    // OK ends 8 pixels left of Cancel. With width 261, margin 10 and buttons of 80, Cancel starts
    // at 170 and OK at 82.
    m_ok->setGeometry(width - margin - 1 - 2 * buttonWidth - 8, top, buttonWidth, buttonHeight);
    m_cancel->setDefault(!okAndCancel);
    m_ok->setDefault(okAndCancel);
    // The window keeps the picture's size; the buttons stay at their distance
    // from the right and bottom edges.
    m_resize.RemoveAll();
    m_resize.Init(QRect(0, 0, width, height), QSize(width, height), QSize(width, height));
    m_resize.AddControl(this, m_ok, true, true, false, false, false);
    m_resize.AddControl(this, m_cancel, true, true, false, false, false);
    setFixedSize(width, height);
    // Set last, so that a resize event arriving before the first layout is complete leaves the
    // buttons alone.
    m_laidOut = true;
}

void CRefPictureDlgBase::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_laidOut)
        m_resize.Resize(QRect(QPoint(0, 0), size()));
}

CRefCommonDlg::CRefCommonDlg(QWidget* parent) : CRefPictureDlgBase(parent, QStringLiteral("Dialog"))
{
    SetDlgCtrlID(m_picture, IDC_PICTURE);
}

// Paints at once, in the UI language of the moment, but only stores the image. After the first
// show a call changes PictureImage() and no longer the window.
void CRefCommonDlg::SetBitmap(unsigned id, int showOkAndCancel)
{
    m_bitmap = id;
    m_showOkAndCancel = showOkAndCancel;
    m_image = PaintRefPicture(id, GetUiLocale());
}

void CRefCommonDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    CRefPictureDlgBase::showEvent(event);
}

void CRefCommonDlg::OnInitDialog()
{
    // Show events come again after the dialog was hidden, and the layout must be done only once.
    if (m_initialised)
        return;
    m_initialised = true;
    if (!m_caption.isEmpty())
        setWindowTitle(m_caption);
    FitToPicture(m_image, m_showOkAndCancel != 0, kClose);
}

CRefFuncDlg::CRefFuncDlg(QWidget* parent) : CRefPictureDlgBase(parent, QStringLiteral("関数の式"))
{
    const unsigned lang = GetUiLocale();
    setWindowTitle(LoadResString(IDS_CHART_FORMULA, lang));
    FitToPicture(PaintRefPicture(RefPicture::kLiquefactionFunctions, lang), false, LoadResString(IDS_CHART_CLOSE, lang));
}

CRefFuncStrainDlg::CRefFuncStrainDlg(QWidget* parent) : CRefPictureDlgBase(parent, QStringLiteral("関数の式"))
{
    FitToPicture(PaintRefPicture(RefPicture::kStrainFormulas, GetUiLocale()), false, kClose);
}

CRefGraphDlg::CRefGraphDlg(QWidget* parent) : CRefPictureDlgBase(parent, QStringLiteral("グラフの解説"))
{
    const unsigned lang = GetUiLocale();
    setWindowTitle(LoadResString(IDS_CHART_GRAPH_EXPLANATION, lang));
    FitToPicture(PaintRefPicture(RefPicture::kSrnRelation, lang), false, LoadResString(IDS_CHART_CLOSE, lang));
}

// ---- The note on the host's time steps ----------------------------------------

QString CRefEqOrvadTimeDlg::Note()
{
    return QStringLiteral("ORVADの最大時間ステップ数は30000となっています。\n"
                          "波形のデータ数がこれを超える場合、30000に収まるように\n"
                          "開始時刻･終了時刻を調整してください。");
}

CRefEqOrvadTimeDlg::CRefEqOrvadTimeDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("ORVAD使用時間"));
    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, IDC_GRID);
    m_grid->SetMaxCols(2);
    m_grid->SetMaxRows(1);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Column 1 is one character wide; its heading spans the note's column.
    SetCellText(m_grid, 1, CSpread7::SpreadHeader, QStringLiteral("一次元等価線形化解析"));
    m_grid->AddCellSpan(1, CSpread7::SpreadHeader, 2, 1);
    SetCellText(m_grid, CSpread7::SpreadHeader, 1, QStringLiteral("特徴"));
    m_grid->SetCol(-1);
    m_grid->SetRow(-1);
    m_grid->SetCellType(CSpread7::TypeStaticText);
    SetCellText(m_grid, 2, 1, Note());
    const QFontMetrics fm(m_grid->font());
    // The note holds line breaks, so the column takes the width of its longest line, measured line
    // by line.
    int noteWidth = 0;
    for (const QString& line : Note().split(QLatin1Char('\n')))
        noteWidth = std::max(noteWidth, fm.horizontalAdvance(line));
    m_grid->SetColWidth(1, fm.horizontalAdvance(QStringLiteral("一")) + 6);
    m_grid->SetColWidth(2, noteWidth + 16);
    m_grid->SetColWidth(CSpread7::SpreadHeader, fm.horizontalAdvance(QStringLiteral("特徴")) + 16);
    // The factor 3 is the number of lines in Note(); a longer note needs a larger one, as the
    // scroll bars are off.
    m_grid->SetRowHeight(1, fm.lineSpacing() * 3 + 10);
    // Read after the column widths are set: length() is the sum of the columns, to which the row
    // heading and both frame edges are added.
    const int gridWidth = 2 * m_grid->frameWidth() + m_grid->GetColWidth(CSpread7::SpreadHeader)
        + m_grid->horizontalHeader()->length();
    const int gridHeight = 2 * m_grid->frameWidth() + m_grid->horizontalHeader()->sizeHint().height()
        + m_grid->verticalHeader()->length();
    const QRect margin = MapDialogRect(this, QRect(7, 7, 50, 14));
    m_grid->setGeometry(margin.x(), margin.y(), gridWidth, gridHeight);

    m_close = new QPushButton(kClose, this);
    SetDlgCtrlID(m_close, 2);
    // Neither default nor auto-default, so Enter does not press the button and keyPressEvent can
    // use it to move the focus.
    m_close->setDefault(false);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    const int bw = std::max(margin.width(), m_close->sizeHint().width());
    const int bh = std::max(margin.height(), m_close->sizeHint().height());
    const int right = margin.x() + gridWidth;
    m_close->setGeometry(right - bw, margin.y() + gridHeight + margin.y(), bw, bh);
    // QRect::bottom() is top + height - 1, hence the 1 before the lower margin.
    setFixedSize(right + margin.x(), m_close->geometry().bottom() + 1 + margin.y());
}

int CRefEqOrvadTimeDlg::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRefEqOrvadTimeDlg::keyPressEvent(QKeyEvent* event)
{
    // Swallowed here because QDialog's own handler would reject the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on a child of the grid, such as a cell editor, which counts as the
        // grid. No focus at all counts as outside it.
        const bool onGrid = focus && (focus == m_grid || m_grid->isAncestorOf(focus));
        if (!onGrid && !m_grid->GetEditMode()) {
            focusNextChild();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
