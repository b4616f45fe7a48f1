/*
 * Edits the axis ranges and colours of a material graph directly in the settings of its model, so
 * the graph behind the dialog follows each change. A concrete dialog's SetTarget supplies the
 * settings, the first OnInitDialog saves a copy and fills the two grids, and the grid handlers
 * then write accepted values back and call Repaint. OK keeps what is already stored, while
 * cancelling copies the saved values back. SetTarget therefore has to come before the dialog is
 * run or shown.
 */
#include "RefColorDlgs.h"

#include "CellTable.h"
#include "ColorRef.h"
#include "EnglishMessageBox.h"
#include "GridCells.h"
#include "MaterialDlgParts.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "Spread7.h"
#include "WindowHelpers.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace {

const QString kStepRefused = QStringLiteral("ピッチには0より大きい値を入力してください。");

// The mouse beside the colour grid: click a colour to change it.
QPixmap MousePicture()
{
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before drawing. The
    // half-pixel coordinates centre the 1-pixel pen on whole pixels, which keeps the straight
    // edges sharp under antialiasing.
    QPixmap pixmap(15, 15);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 2.5, 8, 11), 4, 4);
    p.drawLine(QPointF(3.5, 7), QPointF(11.5, 7));
    p.drawLine(QPointF(7.5, 2.5), QPointF(7.5, 7));
    p.fillRect(QRectF(4, 3, 3.5, 4), QColor(0, 90, 200));
    return pixmap;
}

// The exponent a cell shows for an axis limit; blank for 0 (a blank exponent).
double AxisExponent(double v)
{
    // The absolute value keeps the logarithm defined for a negative limit. A limit of 0.001 gives
    // -3; 0 has no logarithm and takes the blank value instead.
    return v == 0 ? NO_VALUE : std::log10(std::fabs(v));
}

} // namespace

// Builds the grids, buttons and layout only. No setting is read here, because the target is given
// after construction; OnInitDialog fills in the values.
CRefColorDlgBase::CRefColorDlgBase(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("描画設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_range = new CSpread7(this);
    SetDlgCtrlID(m_range, IDC_RANGE);
    m_range->SetMaxCols(3);
    m_range->SetMaxRows(3);
    const char* heads[] = {"最小値", "最大値", "ピッチ"};
    for (int c = 1; c <= 3; ++c)
        SetCellText(m_range, c, CSpread7::SpreadHeader, QString::fromUtf8(heads[c - 1]));
    const char* rows[] = {"γ(-) (×10^n)", "G/G0", "h(%)"};
    for (int r = 1; r <= 3; ++r)
        SetCellText(m_range, CSpread7::SpreadHeader, r, QString::fromUtf8(rows[r - 1]));
    // The cell helpers take the column before the row: columns 1 to 3 are minimum, maximum and
    // pitch, rows 1 to 3 strain, G/G0 and h. OnRangeChange relies on the same arrangement.
    SetCellNumberType(m_range, 1, 1, 0, -10, 1);
    SetCellNumberType(m_range, 2, 1, 0, -10, 1);
    // The strain axis is logarithmic and has no pitch, so its third cell shows fixed text. SetCol
    // and SetRow choose the cell that the following SetCellType changes.
    m_range->SetCol(3);
    m_range->SetRow(1);
    m_range->SetCellType(CSpread7::TypeStaticText);
    SetCellText(m_range, 3, 1, QStringLiteral("対数"));
    SetCellNumberType(m_range, 1, 2, 1, 0, 10);
    SetCellNumberType(m_range, 2, 2, 1, 0, 10);
    SetCellNumberType(m_range, 3, 2, 1, 0.1, 5);
    SetCellNumberType(m_range, 1, 3, 0, 0, 100);
    SetCellNumberType(m_range, 2, 3, 0, 0, 100);
    SetCellNumberType(m_range, 3, 3, 0, 1, 50);
    const QFontMetrics fm(m_range->font());
    // The sample text is the lowest exponent, -10, with the 4 decimals FillSettingsGrids writes,
    // plus some padding.
    for (int c = 1; c <= 3; ++c)
        m_range->SetColWidth(c, fm.horizontalAdvance(QStringLiteral("-10.0000")) + 20);
    m_range->SetColWidth(CSpread7::SpreadHeader, fm.horizontalAdvance(QString::fromUtf8(rows[0])) + 16);
    FitGridToCells(m_range);
    SetGridSelectionColor(m_range);
    connect(m_range, &CSpread7::Change, this, &CRefColorDlgBase::OnRangeChange);

    m_colors = new CSpread7(this);
    SetDlgCtrlID(m_colors, IDC_COLORS);
    m_colors->SetMaxCols(1);
    m_colors->SetMaxRows(4);
    // Column and row -1 address the whole grid, so no colour cell can be typed into; colours
    // change through a click alone.
    m_colors->SetCol(-1);
    m_colors->SetRow(-1);
    m_colors->SetCellType(CSpread7::TypeStaticText);
    SetCellText(m_colors, 1, CSpread7::SpreadHeader, QStringLiteral("色"));
    const char* colourRows[] = {"G/G0", "h", "実験値 G/G0", "実験値 h"};
    for (int r = 1; r <= 4; ++r)
        SetCellText(m_colors, CSpread7::SpreadHeader, r, QString::fromUtf8(colourRows[r - 1]));
    m_colors->SetColWidth(CSpread7::SpreadHeader, fm.horizontalAdvance(QString::fromUtf8(colourRows[2])) + 16);
    m_colors->SetColWidth(1, 64);
    FitGridToCells(m_colors);
    SetGridSelectionColor(m_colors);
    connect(m_colors, &CSpread7::Click, this, &CRefColorDlgBase::OnColorClick);

    m_resetRange = new QPushButton(QStringLiteral("初期範囲に戻す"), this);
    SetDlgCtrlID(m_resetRange, IDC_RESET_RANGE);
    connect(m_resetRange, &QPushButton::clicked, this, &CRefColorDlgBase::OnResetRange);
    m_resetColors = new QPushButton(QStringLiteral("色のリセット"), this);
    SetDlgCtrlID(m_resetColors, IDC_RESET_COLORS);
    connect(m_resetColors, &QPushButton::clicked, this, &CRefColorDlgBase::OnResetColors);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, 1);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, 2);
    connect(m_cancel, &QPushButton::clicked, this, &CRefColorDlgBase::OnCancel);

    auto* rangeBox = new QGroupBox(QStringLiteral("グラフ表示範囲"), this);
    auto* rangeLayout = new QVBoxLayout(rangeBox);
    rangeLayout->addWidget(m_range, 0, Qt::AlignLeft);
    rangeLayout->addWidget(m_resetRange, 0, Qt::AlignRight);
    auto* colourBox = new QGroupBox(QStringLiteral("色の設定"), this);
    auto* colourLayout = new QHBoxLayout(colourBox);
    colourLayout->addWidget(m_colors, 0, Qt::AlignTop);
    auto* mouse = new QLabel(colourBox);
    SetDlgCtrlID(mouse, 1195);
    mouse->setPixmap(MousePicture());
    colourLayout->addWidget(mouse, 0, Qt::AlignTop);
    colourLayout->addStretch(1);
    colourLayout->addWidget(m_resetColors, 0, Qt::AlignBottom);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(rangeBox);
    layout->addWidget(colourBox);
    layout->addLayout(buttons);

    // Kept as a replaceable function that OnColorClick calls. An empty result means the choice was
    // cancelled and the colour stays.
    chooseColor = [this](COLORREF initial) -> std::optional<COLORREF> {
        QColorDialog dialog(ToQColor(initial), this);
        if (DoModalJapanese(dialog) != IDOK)
            return std::nullopt;
        return ToColorRef(dialog.selectedColor());
    };
}

// Fills the grids before the event loop starts. The showEvent that exec triggers calls
// OnInitDialog again, which then returns at once.
int CRefColorDlgBase::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRefColorDlgBase::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CRefColorDlgBase::OnInitDialog()
{
    // Without settings the flag stays false, so a later call can still do the filling. Once
    // filled, a repeated show must not get past here: it would replace the backup with edited
    // values and cancelling would no longer undo them.
    if (m_initialised || !m_settings)
        return;
    m_initialised = true;
    m_backup = *m_settings;
    m_range->SetLockBackColor(LOCKED_CELL_GREY);
    SetCellLock(m_range, 3, 1, TRUE);
    FillSettingsGrids();
}

// Needs m_settings to be set, which its callers check. NO_VALUE and INT_MIN mark values that leave
// a cell blank.
void CRefColorDlgBase::FillSettingsGrids()
{
    const MaterialGraphSettings& s = *m_settings;
    SetCellDoubleUnless(m_range, 1, 1, AxisExponent(s.strainMin), NO_VALUE, 4);
    SetCellDoubleUnless(m_range, 2, 1, AxisExponent(s.strainMax), NO_VALUE, 4);
    SetCellDoubleUnless(m_range, 1, 2, s.gg0Min, NO_VALUE, 4);
    SetCellDoubleUnless(m_range, 2, 2, s.gg0Max, NO_VALUE, 4);
    SetCellDoubleUnless(m_range, 3, 2, s.gg0Step, NO_VALUE, 4);
    SetCellIntUnless(m_range, 1, 3, s.hMin, INT_MIN);
    SetCellIntUnless(m_range, 2, 3, s.hMax, INT_MIN);
    SetCellIntUnless(m_range, 3, 3, s.hStep, INT_MIN);
    for (int row = 1; row <= 4; ++row)
        SetCellBackColor(m_colors, 1, row, s.colors[row - 1]);
}

void CRefColorDlgBase::Repaint()
{
    if (QWidget* owner = parentWidget())
        owner->update();
    emit GraphChanged();
}

// Checks a pitch before it is stored. A blank, zero or negative one brings up the message and puts
// the stored pitch back in the cell; row 2 is G/G0, any other row is taken as h. On false the
// caller must go on with the stored pitch.
bool CRefColorDlgBase::StepAccepted(int row, double step)
{
    if (step != NO_VALUE && step > 0)
        return true;
    AfxMessageBox(kStepRefused, MB_OK | MB_ICONEXCLAMATION);
    if (row == 2)
        SetCellDoubleUnless(m_range, 3, 2, m_settings->gg0Step, NO_VALUE, 4);
    else
        SetCellIntUnless(m_range, 3, 3, m_settings->hStep, INT_MIN);
    return false;
}

void CRefColorDlgBase::OnRangeChange(int col, int row)
{
    // Header cells have an index below 1 and carry no setting.
    if (col < 1 || row < 1 || !m_settings)
        return;
    MaterialGraphSettings& s = *m_settings;
    if (row == 1) {
        double a = GetCellDouble(m_range, 1, 1);
        double b = GetCellDouble(m_range, 2, 1);
        if (a == AxisExponent(s.strainMin) && b == AxisExponent(s.strainMax))
            return;
        // Limits entered in reverse are exchanged in the cells as well as in the settings. Minimum
        // 0 and maximum -6 become -6 and 0, stored as 0.000001 and 1. A blank counts as lowest, so
        // a blank maximum moves to the minimum side.
        if (b < a) {
            std::swap(a, b);
            SetCellDoubleUnless(m_range, 1, 1, a, NO_VALUE, 4);
            SetCellDoubleUnless(m_range, 2, 1, b, NO_VALUE, 4);
        }
        // A blank exponent is 10 to the power -9e32, that is 0.
        s.strainMin = std::pow(10.0, a);
        s.strainMax = std::pow(10.0, b);
    } else if (row == 2) {
        double a = GetCellDouble(m_range, 1, 2);
        double b = GetCellDouble(m_range, 2, 2);
        double c = GetCellDouble(m_range, 3, 2);
        // A refused pitch falls back to the stored one, so with unchanged limits the comparison
        // below finds no difference and nothing is repainted.
        if (!StepAccepted(2, c))
            c = s.gg0Step;
        if (a == s.gg0Min && b == s.gg0Max && c == s.gg0Step)
            return;
        if (b < a) {
            std::swap(a, b);
            SetCellDoubleUnless(m_range, 1, 2, a, NO_VALUE, 4);
            SetCellDoubleUnless(m_range, 2, 2, b, NO_VALUE, 4);
        }
        s.gg0Min = a;
        s.gg0Max = b;
        s.gg0Step = c;
    } else if (row == 3) {
        int a = GetCellIntOr(m_range, 1, 3, INT_MIN);
        int b = GetCellIntOr(m_range, 2, 3, INT_MIN);
        int c = GetCellIntOr(m_range, 3, 3, INT_MIN);
        // StepAccepted works on doubles, so the integer blank INT_MIN is translated to NO_VALUE
        // for the check.
        if (!StepAccepted(3, c == INT_MIN ? NO_VALUE : c))
            c = s.hStep;
        if (a == s.hMin && b == s.hMax && c == s.hStep)
            return;
        if (b < a) {
            std::swap(a, b);
            SetCellInt(m_range, 1, 3, a);
            SetCellInt(m_range, 2, 3, b);
        }
        s.hMin = a;
        s.hMax = b;
        s.hStep = c;
    } else {
        return;
    }
    Repaint();
}

void CRefColorDlgBase::OnColorClick(int col, int row)
{
    if (col != 1 || row < 1 || row > 4 || !m_settings)
        return;
    // The chooser starts from the cell's background, which mirrors the stored colour. Rows 1 to 4
    // correspond to colors[0] to colors[3].
    const std::optional<COLORREF> chosen = chooseColor(GetCellBackColor(m_colors, col, row));
    if (!chosen)
        return;
    SetCellBackColor(m_colors, col, row, *chosen);
    m_settings->colors[row - 1] = *chosen;
    Repaint();
}

void CRefColorDlgBase::OnResetRange()
{
    if (!m_settings)
        return;
    // The backup is left alone, so cancelling after a reset still brings back the ranges from
    // before the dialog opened.
    m_settings->ResetAxes();
    FillSettingsGrids();
    Repaint();
}

void CRefColorDlgBase::OnResetColors()
{
    if (!m_settings)
        return;
    m_settings->ResetColors();
    FillSettingsGrids();
    Repaint();
}

void CRefColorDlgBase::OnCancel()
{
    // Before OnInitDialog has run, m_backup holds nothing taken from the model, and copying it
    // would overwrite the model's settings.
    if (m_settings && m_initialised) {
        MaterialGraphSettings& s = *m_settings;
        s.strainMin = m_backup.strainMin;
        s.strainMax = m_backup.strainMax;
        s.gg0Min = m_backup.gg0Min;
        s.gg0Max = m_backup.gg0Max;
        s.gg0Step = m_backup.gg0Step;
        s.hMin = m_backup.hMin;
        s.hMax = m_backup.hMax;
        s.hStep = m_backup.hStep;
        s.colors = m_backup.colors;
        Repaint();
    }
    // The base version is named explicitly because this class's reject calls OnCancel; an
    // unqualified call would recurse without end.
    QDialog::reject();
}

// Qt calls reject when the window is closed from its title bar, so that route restores the
// settings just as the cancel button does.
void CRefColorDlgBase::reject()
{
    OnCancel();
}

void CRefColorDlgBase::keyPressEvent(QKeyEvent* event)
{
    // The shared handler goes first because QDialog itself would turn Escape into reject and Enter
    // into a click on the default button.
    if (HandleMaterialDialogKey(this, event, {m_range, m_colors}))
        return;
    QDialog::keyPressEvent(event);
}

// Passes the address of the settings inside the model, so edits reach it directly and the model
// must outlive the dialog's use of it. A null model gives null settings, which makes the handlers
// return early.
void CRefColorGheDlg::SetTarget(CZelkGHEModel* model)
{
    SetSettings(model ? &model->GraphSettings() : nullptr);
}

// Works as for the other model type: the base class sees only the settings, so both kinds of
// material share all the editing code.
void CRefColorLaboDlg::SetTarget(CZelkLaboDataModel* model)
{
    SetSettings(model ? &model->GraphSettings() : nullptr);
}
