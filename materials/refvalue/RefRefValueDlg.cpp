/*
 * Lets the user choose an empirical relation, a pressure and a D50 in a one-row grid and turns
 * them into a strain curve. The constructor builds and lays out the widgets; the start values are
 * filled in once, at the first show or in DoModal, so the caller must set the pressure before
 * that. Choosing a relation only locks or frees D50. Assigning copies the computed lists into the
 * members on success but closes with OK either way, so a caller has to look at the lists, not just
 * the result.
 */
#include "RefRefValueDlg.h"
#include "GridCells.h"
#include "MessageBox.h"
#include "ReferenceCurve.h"
#include "Spread7.h"
#include "WindowHelpers.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The position in this list is the combo index, which OnOK casts to ReferenceKind; index 0 is also
// the one relation that takes D50. Reordering the texts alone would compute the wrong curve.
const QStringList kKinds = {
    QStringLiteral("安田･山口の式"),
    QStringLiteral("土研式(1)沖積粘土"),
    QStringLiteral("土研式(2)洪積粘土"),
    QStringLiteral("土研式(3)沖積粘土･洪積粘土"),
    QStringLiteral("土研式(4)沖積粘土･洪積粘土_2"),
};

} // namespace

CRefRefValueDlg::CRefRefValueDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("参考値入力"));
    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, IDC_GRID);
    m_grid->SetMaxCols(3);
    m_grid->SetMaxRows(1);
    m_grid->SetRowHeaderCols(0);
    SetCellText(m_grid, 1, CSpread7::SpreadHeader, QStringLiteral("実験式"));
    SetCellText(m_grid, 2, CSpread7::SpreadHeader, QStringLiteral("拘束圧σ'm(kPa)"));
    SetCellText(m_grid, 3, CSpread7::SpreadHeader, QStringLiteral("D50(mm)"));
    // SetCol and SetRow choose the cell that the type and list calls after them act on, so they
    // must come first.
    m_grid->SetCol(1);
    m_grid->SetRow(1);
    m_grid->SetCellType(CSpread7::TypeComboBox);
    m_grid->SetTypeComboBoxList(kKinds.join(QLatin1Char('\t')));
    SetCellNumberType(m_grid, 2, 1, 1, -99999.9, 99999.9);
    SetCellNumberType(m_grid, 3, 1, 2, -9999.99, 9999.99);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_grid, &CSpread7::ComboSelChange, this, &CRefRefValueDlg::OnKindChange);

    m_assign = new QPushButton(QStringLiteral("代入"), this);
    SetDlgCtrlID(m_assign, 1);
    m_assign->setDefault(true);
    connect(m_assign, &QPushButton::clicked, this, &CRefRefValueDlg::OnOK);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, 2);
    connect(m_cancel, &QPushButton::clicked, this, &CRefRefValueDlg::OnCancel);

    // The template is 251 x 55 dialog units; the grid is made tall enough for
    // its heading and its row, and as wide as its texts need.
    const QRect gridRect = MapDialogRect(this, QRect(7, 7, 237, 20));
    const QFontMetrics fm(m_grid->font());
    int kindWidth = 0;
    for (const QString& k : kKinds)
        kindWidth = std::max(kindWidth, fm.horizontalAdvance(k));
    const int col1 = kindWidth + 36;  // the drop-down arrow and the margins
    const int col2 = fm.horizontalAdvance(QStringLiteral("拘束圧σ'm(kPa)")) + 16;
    const int col3 = fm.horizontalAdvance(QStringLiteral("D50(mm)")) + 32;
    m_grid->SetColWidth(1, col1);
    m_grid->SetColWidth(2, col2);
    m_grid->SetColWidth(3, col3);
    const int gridWidth = std::max(gridRect.width(), col1 + col2 + col3 + 2 * m_grid->frameWidth());
    const int gridHeight = std::max(gridRect.height(), m_grid->horizontalHeader()->sizeHint().height()
            + m_grid->rowHeight(0) + 2 * m_grid->frameWidth());
    m_grid->setGeometry(gridRect.x(), gridRect.y(), gridWidth, gridHeight);

    const QRect button = MapDialogRect(this, QRect(0, 0, 50, 14));
    const QRect gap = MapDialogRect(this, QRect(0, 0, 4, 7));
    // The grid's left and top margins are reused on the right and below. At template size the
    // width is 7 + 237 + 7 = 251 units and the height 7 + 20 + 7 + 14 + 7 = 55.
    const int right = gridRect.x() + gridWidth;
    const int top = gridRect.y() + gridHeight + gap.height();
    m_cancel->setGeometry(right - button.width(), top, button.width(), button.height());
    m_assign->setGeometry(right - 2 * button.width() - gap.width(), top, button.width(), button.height());
    setFixedSize(right + gridRect.x(), top + button.height() + gridRect.y());
}

int CRefRefValueDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRefRefValueDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CRefRefValueDlg::OnInitDialog()
{
    // DoModal and the show event both come here, and a dialog can be shown again; without the flag
    // the user's entries would be reset.
    if (m_initialised)
        return;
    m_initialised = true;
    QPalette p = m_grid->palette();
    p.setColor(QPalette::Highlight, QColor(219, 255, 255));
    m_grid->setPalette(p);
    m_grid->SetLockBackColor(RGB(255, 255, 207));
    m_grid->SetActiveCell(1, 1);
    SetCellComboIndex(m_grid, 1, 1, 0);
    SetCellDouble(m_grid, 2, 1, m_initialPressure, 2);
}

void CRefRefValueDlg::OnKindChange(int col, int row) { LockD50ByKind(col, row); }

void CRefRefValueDlg::LockD50ByKind(int col, int row)
{
    // Heading cells have numbers below 1 and carry no relation.
    if (col < 1 || row < 1)
        return;
    m_grid->SetActiveCell(col, row);
    const int kind = GetCellComboIndex(m_grid, col, row);
    // Locking does not clear D50, so a value typed earlier is still there when the first relation
    // is chosen again.
    SetCellLock(m_grid, 3, row, kind != 0 ? TRUE : FALSE);
}

void CRefRefValueDlg::OnOK()
{
    const int kind = GetCellComboIndex(m_grid, 1, 1);
    // Blank cells read as 0. With the first relation a blank D50 is therefore refused as out of
    // range.
    const double pressure = GetCellDoubleOr(m_grid, 2, 1, 0.0);
    const double d50 = GetCellDoubleOr(m_grid, 3, 1, 0.0);
    if (kind >= 0 && kind <= 4) {
        const ReferenceCurve curve = ComputeReferenceCurve(static_cast<ReferenceKind>(kind), pressure, d50);
        switch (curve.status) {
        case ReferenceCurve::Status::Ok:
            m_strain = curve.strain;
            m_ratio = curve.shearModulusRatio;
            m_damping = curve.damping;
            break;
        case ReferenceCurve::Status::D50OutOfRange:
            AfxMessageBox(QStringLiteral("適用範囲外のD50が指定されています"), MB_OK);
            break;
        case ReferenceCurve::Status::PressureOutOfRange:
            AfxMessageBox(QStringLiteral("適用範囲外の拘束圧が指定されています"), MB_OK);
            break;
        }
    }
    accept();
}

void CRefRefValueDlg::OnCancel() { QDialog::reject(); }

// Escape does not close a data dialog; the Cancel button and the close box do.
void CRefRefValueDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event without calling the base class keeps QDialog from rejecting the
        // dialog and the key from travelling on to a parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
