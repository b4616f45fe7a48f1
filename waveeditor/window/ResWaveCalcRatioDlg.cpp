/*
 * Edits the soils of the section in a grid where either N or Vs is typed and the other is worked
 * out from it and the soil class. Refresh copies the host data into the cells; an edit or a tick
 * makes Store write the cells back and run the host's recalculation, after which the labels are
 * read again. The radios decide which of the two columns is typed, the check box whether the grid
 * can be edited at all. Values set by code must not start this round, so m_updating covers the
 * check box and radios, and disabled events cover the grid. Refresh and Store do nothing until
 * SetModel has supplied data.
 */
#include "ResWaveCalcRatioDlg.h"
#include "CellTable.h"
#include "ExpButton.h"
#include "GridCells.h"
#include "KoResData.h"
#include "NoValue.h"
#include "NumberText.h"
#include "RefDialogs.h"
#include "RefPictures.h"
#include "ResWavePageRules.h"
#include "ResWaveStrings.h"
#include "ResWaveWidgets.h"
#include "Spread7.h"
#include "WindowHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF holds blue in its high byte, then green, then red: blue 0xCF with full green and red
// gives a light yellow, the colour of cells the user cannot type in.
constexpr COLORREF kLightYellow = 0xCFFFFF;
constexpr int kColColour = 1, kColName = 2, kColBody = 3, kColN = 4, kColClass = 5, kColVs = 6, kColArea = 7;

// value with decimals, or the dash text when it is negative (not computed).
QString ValueOrDash(double value, int decimals, const QString& dash)
{
    // Zero is a real result: 0 with three decimals gives "0.000", while -1 gives the dash text.
    return value < 0 ? dash : FormatFixed(value, decimals);
}

} // namespace

CResWaveCalcRatioDlg::CResWaveCalcRatioDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    m_useComputed = new QCheckBox(ResWaveText(RwText::CalcFromWave), this);
    SetDlgCtrlID(m_useComputed, 1153);
    m_useComputed->setGeometry(at(7, 7, 204, 12));
    auto* group = new QGroupBox(ResWaveText(RwText::InputMethod), this);
    group->setGeometry(at(259, 5, 190, 30));
    m_radios[0] = new QRadioButton(ResWaveText(RwText::UseNInput), group);
    SetDlgCtrlID(m_radios[0], 1154);
    // The radios are children of the group box, so their place counts from its corner: x 16 inside
    // a group at x 259 is x 275 on the page.
    m_radios[0]->setGeometry(MapDialogRect(this, QRect(16, 12, 66, 12)));
    m_radios[1] = new QRadioButton(ResWaveText(RwText::UseVsInput), group);
    SetDlgCtrlID(m_radios[1], 1155);
    m_radios[1]->setGeometry(MapDialogRect(this, QRect(86, 12, 96, 12)));
    m_estimate = new QPushButton(ResWaveText(RwText::Estimate), this);
    SetDlgCtrlID(m_estimate, 1132);
    m_estimate->setGeometry(at(461, 7, 40, 14));
    m_estimate->hide();  // kept for its place; it has no action
    m_help = MakeSmallButton(this, 2, ResWaveText(RwText::ModelDiagram));
    SetDlgCtrlID(m_help, 1166);
    m_help->setGeometry(at(219, 6, 14, 14));

    // The derived values: captions, symbols and units as the template places them.
    MakeLabel(this, ResWaveText(RwText::Ratio), QRect(16, 56, 64, 10));
    MakeLabel(this, ResWaveText(RwText::CrestColon), QRect(81, 56, 32, 10));
    MakeLabel(this, ResWaveText(RwText::BaseColon), QRect(142, 56, 26, 10));
    MakeLabel(this, ResWaveText(RwText::CharFrequency), QRect(16, 28, 72, 10));
    MakeLabel(this, QStringLiteral("fmed"), QRect(90, 29, 20, 10));
    MakeLabel(this, QStringLiteral("(Hz)"), QRect(143, 28, 30, 10));
    MakeLabel(this, ResWaveText(RwText::AverageVs), QRect(16, 42, 74, 10));
    MakeLabel(this, QStringLiteral("Vs0"), QRect(90, 42, 16, 10));
    MakeLabel(this, QStringLiteral("(m/sec)"), QRect(144, 42, 34, 10));
    MakeLabel(this, ResWaveText(RwText::NaturalFrequency), QRect(219, 42, 84, 10));
    MakeLabel(this, QStringLiteral("f0"), QRect(305, 42, 18, 10));
    MakeLabel(this, QStringLiteral("(Hz)"), QRect(359, 42, 30, 10));
    MakeLabel(this, ResWaveText(RwText::MaxStrain), QRect(219, 56, 84, 10));
    MakeLabel(this, QString::fromUtf8("γmax"), QRect(305, 56, 20, 10));
    MakeLabel(this, QStringLiteral("(%)"), QRect(359, 56, 30, 10));
    struct Value {
        int id;
        QRect place;
        const char* text;
    };
    // The position in this array is the index that ShowLabels and ResultLabel use, not the control
    // id: 1163 comes before 1162 because f0 is index 4 and γmax index 5.
    const Value values[6] = {
        {1158, QRect(114, 56, 26, 12), "0.000"}, {1159, QRect(168, 56, 27, 12), "0.000"},
        {1160, QRect(110, 28, 32, 12), "00.000"}, {1161, QRect(106, 42, 36, 12), "00.0"},
        {1163, QRect(325, 42, 32, 12), "00.000"}, {1162, QRect(325, 56, 32, 12), "00.000"},
    };
    for (int k = 0; k < 6; ++k) {
        m_results[k] = MakeLabel(this, QLatin1String(values[k].text), values[k].place);
        SetDlgCtrlID(m_results[k], values[k].id);
        m_results[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, 1157);
    m_grid->SetMaxCols(7);
    m_grid->SetMaxRows(0);
    SetCellText(m_grid, CSpread7::SpreadHeader, CSpread7::SpreadHeader, ResWaveText(RwText::LayerNumber));
    SetCellText(m_grid, kColColour, CSpread7::SpreadHeader, QStringLiteral(" "));
    SetCellText(m_grid, kColName, CSpread7::SpreadHeader, ResWaveText(RwText::LayerName));
    SetCellText(m_grid, kColBody, CSpread7::SpreadHeader, ResWaveText(RwText::BodyColumn));
    SetCellText(m_grid, kColN, CSpread7::SpreadHeader, ResWaveText(RwText::AverageN));
    SetCellText(m_grid, kColClass, CSpread7::SpreadHeader, ResWaveText(RwText::SoilClass));
    SetCellText(m_grid, kColVs, CSpread7::SpreadHeader, ResWaveText(RwText::VsColumn));
    SetCellText(m_grid, kColArea, CSpread7::SpreadHeader, ResWaveText(RwText::AreaColumn));
    m_grid->SetCol(kColBody);
    // Row -1 addresses the whole column. The types, ranges and locks are set this way because the
    // grid has no rows until Refresh creates them.
    m_grid->SetRow(-1);
    m_grid->SetCellType(CSpread7::TypeCheckBox);
    m_grid->SetCol(kColClass);
    m_grid->SetRow(-1);
    m_grid->SetCellType(CSpread7::TypeComboBox);
    // The order of the entries is tied to m_SoilType, which counts from 1: sandy is index 0 and
    // type 1, clayey index 1 and type 2. Refresh and Store convert with -1 and +1, so a reordered
    // list would change the stored class.
    m_grid->SetTypeComboBoxList(ResWaveText(RwText::Sandy) + QLatin1Char('\t') + ResWaveText(RwText::Clayey));
    SetCellNumberType(m_grid, kColN, -1, 4, 0, 99999.9999);
    SetCellNumberType(m_grid, kColVs, -1, 4, 0, 99999.9999);
    SetCellNumberType(m_grid, kColArea, -1, 4, -9e9, 9e9);
    SetBlockLock(m_grid, kColColour, -1, kColName, -1, TRUE);
    SetCellLock(m_grid, kColArea, -1, TRUE);
    m_grid->setGeometry(at(16, 73, 433, 219));
    m_grid->SetColWidth(kColColour, 24);
    m_grid->SetColWidth(kColName, 150);
    m_grid->SetColWidth(kColBody, 50);
    m_grid->SetColWidth(kColN, 100);
    m_grid->SetColWidth(kColClass, 90);
    m_grid->SetColWidth(kColVs, 100);
    m_grid->SetColWidth(kColArea, 100);
    m_grid->verticalHeader()->setFixedWidth(70);

    // toggled rather than clicked: a press through the accessibility tree or
    // the keyboard changes them as a click does.
    connect(m_useComputed, &QCheckBox::toggled, this, [this] {
        if (!m_updating)
            OnUseComputedClicked();
    });
    for (QRadioButton* r : m_radios) {
        // A change of radio raises toggled twice, once for the button going off and once for the
        // one going on. Reacting to the second alone runs the store and refresh once.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_updating)
                OnInputMethodClicked();
        });
    }
    connect(m_help, &QPushButton::clicked, this, &CResWaveCalcRatioDlg::OnHelp);
    connect(m_grid, &CSpread7::Change, this, &CResWaveCalcRatioDlg::OnCellChanged);
    connect(m_grid, &CSpread7::ButtonClicked, this, [this](int col, int row, int) { OnCheckClicked(col, row); });

    // The first check mark is set by code, so the handler is held back; UpdateEnabling is then
    // called directly to give the columns their starting locks and colours.
    m_updating = true;
    m_radios[0]->setChecked(true);
    m_updating = false;
    UpdateEnabling();
}

// The radios start from the record's input method: the value the user typed
// (under that method) is kept and the other one derived from it, so that a
// visit does not overwrite the host's N or Vs values.
void CResWaveCalcRatioDlg::SetModel(clsKoResData* data)
{
    m_data = data;
    if (!m_data)
        return;
    // A stored value other than 0 counts as Vs input, which matches the 0 or 1 that Store writes.
    const int k = m_data->m_ResWave.m_ShearInput == 0 ? 0 : 1;
    // Without the guard a switch to Vs would run Store before the page was ever filled, and the
    // check box, not yet set from the data, would overwrite m_FromWave.
    m_updating = true;
    m_radios[k]->setChecked(true);
    m_updating = false;
    UpdateEnabling();
}

bool CResWaveCalcRatioDlg::NInput() const { return m_radios[0]->isChecked(); }

void CResWaveCalcRatioDlg::Refresh()
{
    if (!m_data)
        return;
    // The active cell is remembered because the rows are removed and built again below; it is put
    // back at the end if its row still exists.
    const int activeCol = m_grid->GetActiveCol();
    const int activeRow = m_grid->GetActiveRow();
    const bool nInput = NInput();
    // The cells are written with the grid's events off. Otherwise a written cell could reach
    // OnCellChanged, which would store a half-filled grid and call Refresh again from inside this
    // one.
    for (auto e : {CSpread7::EventChange, CSpread7::EventClick, CSpread7::EventButtonClicked})
        m_grid->SetEventEnabled(e, false);
    m_grid->SetMaxRows(0);
    const clsKoSoilCol& soils = m_data->m_Soils;
    m_grid->SetMaxRows(soils.GetCount());
    const clsLayerColor& colours = m_data->m_LayerColors;
    for (int i = 0; i < soils.GetCount(); ++i) {
        const clsKoSoil& s = soils.GetAt(i);
        const int row = i + 1;
        // The colours repeat when there are more soils than colours: with 5 colours the soil at
        // index 7 takes colour 2. The count is tested first because the remainder by zero is
        // undefined.
        if (colours.GetCount() > 0)
            SetCellBackColor(m_grid, kColColour, row, static_cast<COLORREF>(colours.GetAt(i % colours.GetCount())));
        SetCellText(m_grid, kColName, row, s.m_Name);
        SetCellCheck(m_grid, kColBody, row, s.m_Embankment ? 1 : 0);
        SetCellDouble(m_grid, kColArea, row, m_data->GetLayerAreaInBody(i), 4);
        SetCellComboIndex(m_grid, kColClass, row, s.m_SoilType - 1);
        // The typed quantity comes straight from the soil and the other is derived afresh, so the
        // pair in a row agrees even if the stored pair did not.
        if (nInput) {
            SetCellDouble(m_grid, kColN, row, s.m_AverageN, 4);
            SetCellDouble(m_grid, kColVs, row, VsFromN(s.m_AverageN, s.m_SoilType), 4);
        } else {
            SetCellDouble(m_grid, kColN, row, NFromVs(s.m_Vs, s.m_SoilType), 4);
            SetCellDouble(m_grid, kColVs, row, s.m_Vs, 4);
        }
    }
    for (auto e : {CSpread7::EventChange, CSpread7::EventClick, CSpread7::EventButtonClicked})
        m_grid->SetEventEnabled(e, true);
    ShowLabels();
    // Ticking the box from the data would otherwise run OnUseComputedClicked and store the page in
    // the middle of a refresh.
    m_updating = true;
    m_useComputed->setChecked(m_data->m_ResWave.m_FromWave);
    m_updating = false;
    if (activeCol >= 1 && activeRow >= 1 && activeRow <= m_grid->GetMaxRows())
        m_grid->SetActiveCell(activeCol, activeRow);
    UpdateEnabling();
}

// Reads m_data without a test; both callers, Refresh and UpdateResultLabels, make sure it is set.
void CResWaveCalcRatioDlg::ShowLabels()
{
    const QString dash = QStringLiteral("---");
    const QString spacedDash = QStringLiteral(" ---");
    m_results[0]->setText(ValueOrDash(m_data->m_CrestRatio, 3, spacedDash));
    m_results[1]->setText(ValueOrDash(m_data->m_BaseRatio, 3, spacedDash));
    m_results[3]->setText(ValueOrDash(m_data->m_Vs0, 1, dash));
    m_results[2]->setText(ValueOrDash(m_data->m_ResWave.m_Fmed, 3, dash));
    // The host keeps f0 and γmax of an earlier computation when no Vs0 can be
    // formed (no body soil, no fmed); they are not shown for the present data.
    const bool reached = m_data->m_Vs0 >= 0;
    // Passing -1 makes ValueOrDash print the dashes. With Vs0 at -1, an f0 of 2.5 left in the data
    // is shown as " ---".
    m_results[4]->setText(ValueOrDash(reached ? m_data->m_F0 : -1, 3, spacedDash));
    m_results[5]->setText(ValueOrDash(reached ? m_data->m_GammaMax : -1, 3, spacedDash));
}

// All six values, so that a tick that leaves no embankment soil shows every
// derived value as not computed at once.
void CResWaveCalcRatioDlg::UpdateResultLabels()
{
    if (m_data)
        ShowLabels();
}

// Writes the whole grid back, the derived column as well as the typed one, then the check box and
// the input method, and recalculates last so that the host works from the complete new input.
// Labels must be read after this call, not before.
void CResWaveCalcRatioDlg::Store()
{
    if (!m_data)
        return;
    clsKoSoilCol& soils = m_data->m_Soils;
    // The second limit matters before the first Refresh: the grid then has no rows, and the soils
    // keep their values instead of being filled from cells that do not exist.
    for (int i = 0; i < soils.GetCount() && i < m_grid->GetMaxRows(); ++i) {
        clsKoSoil& s = soils.GetAt(i);
        const int row = i + 1;
        s.m_Embankment = GetCellCheck(m_grid, kColBody, row) == 1;
        s.m_AverageN = GetCellDouble(m_grid, kColN, row);
        s.m_Vs = GetCellDouble(m_grid, kColVs, row);
        s.m_SoilType = GetCellComboIndex(m_grid, kColClass, row) + 1;
    }
    m_data->m_ResWave.m_FromWave = m_useComputed->isChecked();
    m_data->m_ResWave.m_ShearInput = NInput() ? 0 : 1;
    m_data->Recalculate(3);
}

// Gives the editable columns one colour first and then corrects the derived one. With N input,
// column 6 (Vs) ends up locked and yellow and column 4 (N) open and white; with Vs input the two
// change places. The layer colour column is left out, so its cells keep the colours from Refresh.
void CResWaveCalcRatioDlg::UpdateEnabling()
{
    const bool c = m_useComputed->isChecked();
    m_grid->setEnabled(c);
    for (QRadioButton* r : m_radios)
        r->setEnabled(c);
    m_estimate->setEnabled(c);
    for (int col = kColBody; col <= kColVs; ++col)
        SetCellBackColor(m_grid, col, -1, c ? kWhite : LOCKED_CELL_GREY);
    for (int col : {kColName, kColArea})
        SetCellBackColor(m_grid, col, -1, c ? kLightYellow : LOCKED_CELL_GREY);
    // The disabled grid takes no input, so the column locks can stay as they are until the box is
    // ticked again and this method sets them anew.
    if (!c)
        return;
    const int computed = NInput() ? kColVs : kColN;
    const int typed = NInput() ? kColN : kColVs;
    SetCellLock(m_grid, computed, -1, TRUE);
    SetCellBackColor(m_grid, computed, -1, kLightYellow);
    SetCellLock(m_grid, typed, -1, FALSE);
    SetCellBackColor(m_grid, typed, -1, kWhite);
}

void CResWaveCalcRatioDlg::OnCellChanged(int col, int row)
{
    // Row 0 is the header. A change of the soil class counts like a typed number, since the
    // conversion between N and Vs depends on it.
    if (!m_data || row < 1 || (col != kColN && col != kColClass && col != kColVs))
        return;
    const int soilClass = GetCellComboIndex(m_grid, kColClass, row) + 1;
    // The partner cell is brought up to date before Store, because Store takes both cells as they
    // stand and would otherwise save the new value beside the old partner.
    if (NInput())
        SetCellDouble(m_grid, kColVs, row, VsFromN(GetCellDouble(m_grid, kColN, row), soilClass), 4);
    else
        SetCellDouble(m_grid, kColN, row, NFromVs(GetCellDouble(m_grid, kColVs, row), soilClass), 4);
    Store();
    Refresh();
}

// A tick changes neither N nor Vs, so it is enough to store and rewrite the labels; the rows are
// not rebuilt while the grid is still handling its own click.
void CResWaveCalcRatioDlg::OnCheckClicked(int col, int row)
{
    if (!m_data || col != kColBody || row < 1)
        return;
    Store();
    UpdateResultLabels();
}

void CResWaveCalcRatioDlg::OnUseComputedClicked()
{
    Store();
    UpdateResultLabels();
    UpdateEnabling();
}

// The values on screen are stored under the new method before the refresh. After a change from N
// to Vs, the Vs that was computed from N becomes the kept input, and N is then derived back from
// it. Refreshing first would instead bring up the Vs last stored.
void CResWaveCalcRatioDlg::OnInputMethodClicked()
{
    UpdateEnabling();
    Store();
    Refresh();
}

void CResWaveCalcRatioDlg::OnHelp()
{
    CRefCommonDlg dlg(this);
    dlg.SetCaption(ResWaveText(RwText::ModelDiagram));
    dlg.SetBitmap(RefPicture::kSimpleRatio, 0);
    dlg.DoModal();
}

void CResWaveCalcRatioDlg::LayoutControls()
{
    // The check box cell keeps the cursor across a resize.
    if (m_grid->GetActiveCol() == kColBody && m_grid->GetActiveRow() >= 1)
        m_grid->SetActiveCell(kColBody, m_grid->GetActiveRow());
}
