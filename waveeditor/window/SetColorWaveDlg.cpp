/*
 * Edits the axis ranges of one WaveGraphSetting through a grid with one row per axis (x, then y)
 * and columns for minimum, maximum and pitch. SetTarget() stores the target and runs Open(), which
 * takes the backup, sets cell limits for the graph kind, then calls Display() and Lock(). After
 * that the handlers carry user changes from the widgets to the target. m_updating is shared by
 * them all: while it is set, changes made by the code itself are not taken for user edits.
 */
#include "SetColorWaveDlg.h"
#include "GridCells.h"
#include "ResWaveStrings.h"
#include "Spread7.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// A COLORREF holds blue, green and red from the high byte down, so this is red DB, green FF, blue
// FF: a pale cyan.
constexpr COLORREF kGridColour = 0xFFFFDB;

// The cell limits of each kind: x min/max, x pitch, y min/max, y pitch.
struct KindCells {
    RwText corner, xHeader, yHeader;
    double xMin, xMax, xPitchMin, xPitchMax, yMin, yMax, yPitchMin, yPitchMax;
};
// Indexed by m_kind, so the order must stay time, response, Fourier. The frequency rows start at
// 0.01 because a logarithmic axis cannot begin at zero.
const KindCells kKinds[3] = {
    {RwText::CornerTime, RwText::TimeColumn, RwText::AccelerationColumn, 0, 9999.99, 0.01, 1000, -9999.99, 9999.99,
     0.01, 1000},
    {RwText::CornerResponse, RwText::Frequency, RwText::ResponseValue, 0.01, 50, 0.01, 10, 0, 9999.99, 0.01, 1000},
    {RwText::CornerFourier, RwText::Frequency, RwText::FourierValue, 0.01, 50, 0.01, 10, 0, 9999.99, 0.01, 1000},
};

} // namespace

CSetColorWaveDlg::CSetColorWaveDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ResWaveText(RwText::DrawingSettings));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetDlgCtrlID(this, IDD);
    auto place = [this](QWidget* w, int x, int y, int cx, int cy) {
        w->setGeometry(MapDialogRect(this, QRect(x, y, cx, cy)));
    };
    auto* group = new QGroupBox(ResWaveText(RwText::DisplayRange), this);
    place(group, 7, 4, 276, 78);
    m_auto = new QCheckBox(ResWaveText(RwText::AutoAdjust), this);
    SetDlgCtrlID(m_auto, 1147);
    place(m_auto, 14, 16, 140, 10);
    m_log = new QCheckBox(ResWaveText(RwText::LogGraph), this);
    SetDlgCtrlID(m_log, 1148);
    place(m_log, 170, 16, 100, 10);
    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, 1094);
    place(m_grid, 14, 30, 262, 46);
    m_grid->SetMaxCols(3);
    m_grid->SetMaxRows(2);
    SetCellBackColor(m_grid, -1, -1, kGridColour);
    SetCellText(m_grid, 1, CSpread7::SpreadHeader, ResWaveText(RwText::MinValue));
    SetCellText(m_grid, 2, CSpread7::SpreadHeader, ResWaveText(RwText::MaxValue));
    SetCellText(m_grid, 3, CSpread7::SpreadHeader, ResWaveText(RwText::Pitch));
    m_reset = new QPushButton(ResWaveText(RwText::ResetRange), this);
    SetDlgCtrlID(m_reset, 1150);
    m_reset->hide();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, 1);
    place(m_ok, 176, 88, 50, 14);
    m_cancel = new QPushButton(ResWaveText(RwText::Cancel), this);
    SetDlgCtrlID(m_cancel, 2);
    place(m_cancel, 233, 88, 50, 14);
    m_ok->setDefault(true);
    // Together with keyPressEvent() this keeps Enter on Cancel from discarding the edits.
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CSetColorWaveDlg::OnCancel);
    connect(m_auto, &QCheckBox::toggled, this, &CSetColorWaveDlg::OnAutoToggled);
    connect(m_log, &QCheckBox::toggled, this, &CSetColorWaveDlg::OnLogToggled);
    connect(m_reset, &QPushButton::clicked, this, &CSetColorWaveDlg::OnReset);
    connect(m_grid, &CSpread7::Change, this, [this](int, int row) { OnValueChanged(row); });
    setFixedSize(MapDialogRect(this, QRect(0, 0, 290, 109)).size());
    // Needs the grid's final width, so it follows place(). The three value columns share equally
    // what the row header and 6 spare pixels leave.
    const int rowHeader = 150;
    m_grid->SetColWidth(CSpread7::SpreadHeader, rowHeader);
    for (int c = 1; c <= 3; ++c)
        m_grid->SetColWidth(c, (m_grid->width() - rowHeader - 6) / 3);
}

// The pointer is kept and written through until the dialog is done, so the target must outlive it.
// An out-of-range kind is clamped, for example 5 to 2, to stay inside kKinds.
void CSetColorWaveDlg::SetTarget(WaveGraphSetting* target, int kind)
{
    m_target = target;
    m_kind = std::clamp(kind, 0, 2);
    Open();
}

// The results equal the control ids of OK (1) and Cancel (2).
int CSetColorWaveDlg::DoModal() { return exec() == QDialog::Accepted ? 1 : 2; }

void CSetColorWaveDlg::Open()
{
    if (!m_target)
        return;
    // Copied before the log flag is cleared below, so Cancel restores that flag as well.
    m_backup = *m_target;
    const KindCells& k = kKinds[m_kind];
    SetCellNumberType(m_grid, 1, 1, 2, k.xMin, k.xMax);
    SetCellNumberType(m_grid, 2, 1, 2, k.xMin, k.xMax);
    SetCellNumberType(m_grid, 3, 1, 2, k.xPitchMin, k.xPitchMax);
    SetCellNumberType(m_grid, 1, 2, 2, k.yMin, k.yMax);
    SetCellNumberType(m_grid, 2, 2, 2, k.yMin, k.yMax);
    SetCellNumberType(m_grid, 3, 2, 2, k.yPitchMin, k.yPitchMax);
    SetCellText(m_grid, CSpread7::SpreadHeader, 1, ResWaveText(k.xHeader));
    SetCellText(m_grid, CSpread7::SpreadHeader, 2, ResWaveText(k.yHeader));
    m_log->setVisible(m_kind != 0);
    if (m_kind == 0)
        m_target->m_X.m_Second = false;
    Display();
    Lock();
}

void CSetColorWaveDlg::Display()
{
    if (!m_target)
        return;
    // setChecked() emits toggled when the state changes. Unguarded, loading the x axis's automatic
    // flag would overwrite the y axis's flag through OnAutoToggled().
    m_updating = true;
    const KindCells& k = kKinds[m_kind];
    m_auto->setChecked(m_target->m_X.m_Auto);
    m_log->setChecked(m_target->m_X.m_Second);
    SetCellDouble(m_grid, 1, 2, m_target->m_Y.m_Range.Lo(), 4);
    SetCellDouble(m_grid, 2, 2, m_target->m_Y.m_Range.Hi(), 4);
    SetCellDouble(m_grid, 3, 2, m_target->m_Y.m_TickStep, 4);
    const QString corner = ResWaveText(k.corner);
    SetCellDouble(m_grid, 1, 1, m_target->m_X.m_Range.Lo(), 4);
    SetCellDouble(m_grid, 2, 1, m_target->m_X.m_Range.Hi(), 4);
    // A log axis has no editable pitch: the cell becomes static text, while m_TickStep keeps its
    // value for a return to linear.
    if (m_target->m_X.m_Second) {
        SetCellText(m_grid, CSpread7::SpreadHeader, CSpread7::SpreadHeader, corner + ResWaveText(RwText::LogSuffix));
        m_grid->SetCol(3);
        m_grid->SetRow(1);
        m_grid->SetCellType(CSpread7::TypeStaticText);
        SetCellText(m_grid, 3, 1, ResWaveText(RwText::LogCell));
    } else {
        SetCellText(m_grid, CSpread7::SpreadHeader, CSpread7::SpreadHeader, corner);
        // The cell may still be static text from the log state, so its number type comes back
        // before the value.
        SetCellNumberType(m_grid, 3, 1, 2, k.xPitchMin, k.xPitchMax);
        SetCellDouble(m_grid, 3, 1, m_target->m_X.m_TickStep, 4);
    }
    m_updating = false;
}

// Reads the check box, not the target, so it must run after Display() has loaded the box.
void CSetColorWaveDlg::Lock()
{
    const BOOL lock = m_auto->isChecked() ? TRUE : FALSE;
    SetBlockLock(m_grid, 1, 1, 3, 2, lock);
    // Comes after the block call, which would otherwise unlock the log text cell when automatic is
    // off.
    if (m_target && m_target->m_X.m_Second)
        SetCellLock(m_grid, 3, 1, TRUE);
}

void CSetColorWaveDlg::OnAutoToggled(bool on)
{
    if (m_updating || !m_target)
        return;
    m_target->m_X.m_Auto = on;
    m_target->m_Y.m_Auto = on;
    Lock();
}

void CSetColorWaveDlg::OnLogToggled(bool on)
{
    if (m_updating || !m_target)
        return;
    // The pitch cell changes its type with this flag, hence the full redisplay and new locking.
    m_target->m_X.m_Second = on;
    Display();
    Lock();
}

void CSetColorWaveDlg::OnValueChanged(int row)
{
    if (m_updating || !m_target || (row != 1 && row != 2))
        return;
    AxisSetting& axis = row == 1 ? m_target->m_X : m_target->m_Y;
    double lo = GetCellDouble(m_grid, 1, row);
    double hi = GetCellDouble(m_grid, 2, row);
    const bool logPitch = row == 1 && m_target->m_X.m_Second;
    // On a log axis the pitch cell holds text, so the stored step is used instead of reading the
    // cell.
    double pitch = logPitch ? axis.m_TickStep : GetCellDouble(m_grid, 3, row);
    if (lo == axis.m_Range.Lo() && hi == axis.m_Range.Hi() && pitch == axis.m_TickStep)
        return;
    m_updating = true;
    // Reversed limits are exchanged rather than refused: minimum 50 with maximum 10 is stored and
    // shown as 10 and 50.
    if (lo > hi) {
        std::swap(lo, hi);
        SetCellDouble(m_grid, 1, row, lo, 4);
        SetCellDouble(m_grid, 2, row, hi, 4);
    }
    axis.m_Range.Set(lo, hi);
    // A typed pitch of 0 becomes 0.01, in the cell and in the target. The stored step of a log
    // axis is left alone.
    if (pitch < 0.01 && !logPitch) {
        pitch = 0.01;
        SetCellDouble(m_grid, 3, row, pitch, 4);
    }
    axis.m_TickStep = pitch;
    m_updating = false;
}

// m_backup is not touched, so Cancel still undoes a reset.
void CSetColorWaveDlg::OnReset()
{
    if (!m_target)
        return;
    m_target->Reset();
    if (m_kind == 0)
        m_target->m_X.m_Second = false;
    Display();
    Lock();
}

void CSetColorWaveDlg::OnCancel()
{
    if (m_target)
        *m_target = m_backup;
    // The base class is named explicitly because this class's reject() calls OnCancel(); a plain
    // call would recurse without end.
    QDialog::reject();
}

void CSetColorWaveDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed, since QDialog would answer it with reject() and roll the edits back.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // QDialog would press the default button OK on Enter. Here Enter moves to the next control
    // unless OK has the focus; inside the grid the focus stays put.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() != m_ok) {
        if (!qobject_cast<CSpread7*>(focusWidget()))
            focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
