/*
 * Shows the soil layers and the column rows in two tables and writes edits back to the shared data
 * and settings, which belong to the caller. SetModel comes first, then Refresh fills the page;
 * user edits mostly run Store and then RefreshPage, so that derived values come back from the
 * stored data. While the page writes its own controls m_filling is set, and the edit handlers
 * return at once. m_rows holds the rows last filled, m_materialCopy the materials that Store
 * builds on, and the two snapshots decide whether a recompute is due.
 */
#include "ResWaveCalcRatio1DimDlg.h"
#include "CellTable.h"
#include "ExpButton.h"
#include "GridCells.h"
#include "KoResData.h"
#include "MaterialList.h"
#include "MessageBox.h"
#include "NoValue.h"
#include "NumberText.h"
#include "RefDialogs.h"
#include "RefOptimizeGheDlg.h"
#include "RefOptimizeLaboDlg.h"
#include "RefPictures.h"
#include "ResWaveLayerTexts.h"
#include "ResWaveWidgets.h"
#include "Spread7.h"
#include "WindowHelpers.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QGroupBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// A COLORREF is laid out as 0x00BBGGRR, so 0xCFFFFF is full red and green with less blue, a pale
// yellow. It marks locked cells that still show a value.
constexpr COLORREF kLightYellow = 0xCFFFFF;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBaseColour = 0x808080;
constexpr int kVkDelete = 0x2E;
constexpr int kVkReturn = 0x0D;
// Written to the water column when filling and compared with the cell text when reading back, so
// both sides must use this one constant.
const QString kMark = QStringLiteral(u"○");

using Col = CResWaveCalcRatio1DimDlg::Col;

// Columns of grid 1157.
enum LayerCol { LColColour = 1, LColName, LColEmbankment, LColN, LColClass, LColVs, LColArea, LColCount = LColArea };

// The picture of the model button: a small G/G0 curve.
QPixmap SettingsPicture()
{
    QPixmap pm(18, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(2, 12, 16, 12);
    p.drawLine(2, 12, 2, 1);
    p.setPen(QPen(QColor(0, 90, 200), 1.5));
    QPainterPath path(QPointF(3, 3));
    path.cubicTo(QPointF(9, 3), QPointF(10, 11), QPointF(16, 11));
    p.drawPath(path);
    return pm;
}

void SetColumnType(CSpread7* g, int col, int type)
{
    // Row -1 addresses the whole column. The column stays selected afterwards, and callers rely on
    // that when they set the combo list directly after this call.
    g->SetCol(col);
    g->SetRow(-1);
    g->SetCellType(type);
}

// Column c at least widths[c - 1] pixels wide, and wide enough for its
// lower header text (the first header row where there is one row only) and,
// for a combo column, its widest item.
void FitColumns(CSpread7* g, const int* widths, int headerRow)
{
    const QFontMetrics header = g->horizontalHeader()->fontMetrics();
    for (int c = 1; c <= g->GetMaxCols(); ++c) {
        // Columns count from 1 and the array from 0, so widths needs one entry per grid column.
        int w = widths[c - 1];
        QString text = GetCellText(g, c, headerRow);
        if (text.isEmpty())
            text = GetCellText(g, c, CSpread7::SpreadHeader);
        // A header may hold several lines; the widest one counts, plus 10 pixels. A line of 70
        // pixels in a column given 66 makes it 80 wide.
        for (const QString& line : text.split(QLatin1Char('\n')))
            w = std::max(w, header.horizontalAdvance(line) + 10);
        g->SetCol(c);
        g->SetRow(-1);
        // The type and the item list are read from the cell selected just above, so SetCol and
        // SetRow must come first.
        if (g->GetCellType() == CSpread7::TypeComboBox) {
            for (const QString& item : g->GetTypeComboBoxList().split(QLatin1Char('\t')))
                w = std::max(w, g->fontMetrics().horizontalAdvance(item) + 30);
        }
        g->SetColWidth(c, w);
    }
}

void SetStatus(QLabel* label, bool set)
{
    label->setText(ResWaveLayerText(set ? RwLayerText::StatusSet : RwLayerText::StatusNotSet));
    label->setStyleSheet(set ? QStringLiteral("color: black;") : QStringLiteral("color: #FF0000;"));
}

QString ModelItems()
{
    // The position in this list is the model number: the combo index goes straight into row.model
    // and is compared with the kModel constants. Reordering the items without those constants
    // would select other models.
    return QStringList{ResWaveLayerText(RwLayerText::Linear), ResWaveLayerText(RwLayerText::HD),
                       ResWaveLayerText(RwLayerText::GHE), ResWaveLayerText(RwLayerText::Laboratory)}
        .join(QLatin1Char('\t'));
}

} // namespace

// Builds the controls and connections without touching any data. Until SetModel and Refresh have
// run the tables have no rows, and Store and RefreshPage return at once.
CResWaveCalcRatio1DimDlg::CResWaveCalcRatio1DimDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    auto title = [this](const QString& text, const QRect& du, int id) {
        QLabel* l = MakeLabel(this, text, du);
        SetDlgCtrlID(l, id);
        QFont f = l->font();
        f.setPointSize(11);
        l->setFont(f);
        return l;
    };

    title(ResWaveLayerText(RwLayerText::LayerTitle), QRect(7, 5, 120, 13), 1210);
    auto* inputGroup = new QGroupBox(ResWaveLayerText(RwLayerText::InputMethod), this);
    inputGroup->setGeometry(at(132, 0, 210, 23));
    const RwLayerText inputTexts[2] = {RwLayerText::InputN, RwLayerText::InputVs};
    // The index is the method number: 0 takes N as typed, 1 takes Vs. The group box as parent
    // keeps these radios exclusive among themselves, apart from the three G0 radios further down.
    for (int i = 0; i < 2; ++i) {
        m_inputRadios[i] = new QRadioButton(ResWaveLayerText(inputTexts[i]), inputGroup);
        SetDlgCtrlID(m_inputRadios[i], 1158 + i);
        m_inputRadios[i]->setGeometry(MapDialogRect(this, QRect(8 + 80 * i, 9, i == 0 ? 72 : 115, 11)));
        // On the radio that became checked: once per change, from the mouse,
        // the keyboard and the accessibility tree alike.
        connect(m_inputRadios[i], &QRadioButton::toggled, this, [this](bool on) { if (on) OnMethodRadio(); });
    }
    m_layerHelp = MakeSmallButton(this, 2, ResWaveLayerText(RwLayerText::ModelFigure));
    SetDlgCtrlID(m_layerHelp, 1219);
    m_layerHelp->setGeometry(at(348, 6, 14, 14));
    connect(m_layerHelp, &QPushButton::clicked, this, [this] { ShowModelFigure(RefPicture::kRatioCorrection); });

    m_layerGrid = new CSpread7(this);
    SetDlgCtrlID(m_layerGrid, IDC_LAYER_GRID);
    m_layerGrid->SetMaxCols(LColCount);
    m_layerGrid->SetMaxRows(0);
    m_layerGrid->SetGrayAreaBackColor(kResWaveGridColour);
    m_layerGrid->SetLockBackColor(kResWaveGridColour2);
    SetCellText(m_layerGrid, CSpread7::SpreadHeader, CSpread7::SpreadHeader, ResWaveLayerText(RwLayerText::Corner));
    const RwLayerText layerHeaders[LColCount] = {RwLayerText::Colour,    RwLayerText::LayerName, RwLayerText::Embankment,
                                                 RwLayerText::AverageN,  RwLayerText::SoilClass, RwLayerText::VsHeader,
                                                 RwLayerText::Area};
    for (int c = 1; c <= LColCount; ++c)
        SetCellText(m_layerGrid, c, CSpread7::SpreadHeader, ResWaveLayerText(layerHeaders[c - 1]));
    SetColumnType(m_layerGrid, LColEmbankment, CSpread7::TypeCheckBox);
    SetCellNumberType(m_layerGrid, LColN, -1, 4, 0, 99999.9999);
    SetColumnType(m_layerGrid, LColClass, CSpread7::TypeComboBox);
    // Applies to the class column, which SetColumnType has just left selected.
    m_layerGrid->SetTypeComboBoxList(ResWaveLayerText(RwLayerText::Sandy) + QLatin1Char('\t')
                                     + ResWaveLayerText(RwLayerText::Clayey));
    SetCellNumberType(m_layerGrid, LColVs, -1, 4, 0, 99999.9999);
    SetCellNumberType(m_layerGrid, LColArea, -1, 4, 0, 1e9);
    // These columns are display only in either input method. The N and Vs columns swap their locks
    // later, in UpdateLocks.
    for (int c : {LColColour, LColName, LColArea})
        SetCellLock(m_layerGrid, c, -1, TRUE);
    for (int c : {LColName, LColArea})
        SetCellBackColor(m_layerGrid, c, -1, kLightYellow);
    const int layerWidths[LColCount] = {30, 120, 36, 80, 80, 80, 80};
    // Must follow the header texts, the cell types and the combo list, because the widths are
    // measured from them.
    FitColumns(m_layerGrid, layerWidths, CSpread7::SpreadHeader);
    m_layerGrid->setGeometry(at(7, 24, 400, 92));
    connect(m_layerGrid, &CSpread7::Change, this, &CResWaveCalcRatio1DimDlg::OnLayerGridChange);
    connect(m_layerGrid, &CSpread7::ButtonClicked, this, &CResWaveCalcRatio1DimDlg::OnLayerGridButton);
    // Enter on the two-dimensional table moves on to the next control, as
    // elsewhere on the page; only the one-dimensional table keeps it.
    connect(m_layerGrid, &CSpread7::KeyDown, this, [this](int* keyCode, int) {
        // During a cell edit Enter is left to the editor. Otherwise the key is consumed before the
        // focus moves on.
        if (keyCode && *keyCode == kVkReturn && !m_layerGrid->GetEditMode()) {
            *keyCode = 0;
            focusNextChild();
        }
    });

    MakeLabel(this, ResWaveLayerText(RwLayerText::AverageVs), QRect(415, 80, 120, 10));
    MakeLabel(this, ResWaveLayerText(RwLayerText::Vs0), QRect(415, 96, 20, 10));
    m_vs0 = MakeLabel(this, QString(), QRect(437, 94, 58, 12));
    SetDlgCtrlID(m_vs0, 1161);
    m_vs0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_vs0->setFrameShape(QFrame::Panel);
    m_vs0->setFrameShadow(QFrame::Sunken);
    MakeLabel(this, ResWaveLayerText(RwLayerText::VsUnit), QRect(499, 96, 40, 10));

    title(ResWaveLayerText(RwLayerText::ColumnTitle), QRect(7, 128, 160, 13), 1209);
    m_columnHelp = MakeSmallButton(this, 2, ResWaveLayerText(RwLayerText::ModelFigure));
    SetDlgCtrlID(m_columnHelp, 1220);
    m_columnHelp->setGeometry(at(170, 127, 14, 14));
    connect(m_columnHelp, &QPushButton::clicked, this, [this] { ShowModelFigure(RefPicture::kSoilColumn); });
    auto* g0Group = new QGroupBox(ResWaveLayerText(RwLayerText::G0Method), this);
    g0Group->setGeometry(at(190, 120, 232, 23));
    const RwLayerText g0Texts[3] = {RwLayerText::G0Typed, RwLayerText::G0FromLayer, RwLayerText::VsTyped};
    const int g0X[3] = {8, 70, 152};
    const int g0W[3] = {60, 80, 72};
    for (int i = 0; i < 3; ++i) {
        m_g0Radios[i] = new QRadioButton(ResWaveLayerText(g0Texts[i]), g0Group);
        SetDlgCtrlID(m_g0Radios[i], 1154 + i);
        m_g0Radios[i]->setGeometry(MapDialogRect(this, QRect(g0X[i], 9, g0W[i], 11)));
        connect(m_g0Radios[i], &QRadioButton::toggled, this, [this](bool on) { if (on) OnMethodRadio(); });
    }
    QLabel* constantsLabel = MakeLabel(this, ResWaveLayerText(RwLayerText::ConstantsLabel), QRect(430, 122, 50, 10));
    SetDlgCtrlID(constantsLabel, 1200);
    QLabel* dampingLabel = MakeLabel(this, ResWaveLayerText(RwLayerText::DampingLabel), QRect(430, 133, 50, 10));
    SetDlgCtrlID(dampingLabel, 1201);
    // The status texts start to the right of the wider caption, so both line up whatever the
    // length of the captions. They are created at x = 0 and moved once this width is known.
    const int labelWidth = std::max(constantsLabel->sizeHint().width(), dampingLabel->sizeHint().width());
    m_constantsStatus = MakeLabel(this, QString(), QRect(0, 122, 50, 10));
    SetDlgCtrlID(m_constantsStatus, 1198);
    m_dampingStatus = MakeLabel(this, QString(), QRect(0, 133, 50, 10));
    SetDlgCtrlID(m_dampingStatus, 1199);
    for (QLabel* l : {constantsLabel, dampingLabel})
        l->resize(labelWidth, l->height());
    for (QLabel* l : {m_constantsStatus, m_dampingStatus})
        l->move(constantsLabel->x() + labelWidth + 4, l->y());

    CSpread7* g = m_columnGrid = new CSpread7(this);
    SetDlgCtrlID(g, IDC_COLUMN_GRID);
    g->SetMaxCols(ColCount);
    g->SetMaxRows(0);
    g->SetColHeaderRows(2);
    g->SetGrayAreaBackColor(kResWaveGridColour);
    g->SetLockBackColor(kResWaveGridColour2);
    SetCellText(g, CSpread7::SpreadHeader, CSpread7::SpreadHeader, ResWaveLayerText(RwLayerText::Corner));
    struct Header {
        int col;
        RwLayerText text;
    };
    const Header spanning[] = {{ColColour, RwLayerText::Colour}, {ColName, RwLayerText::LayerName},
                               {ColTop, RwLayerText::Top}, {ColWater, RwLayerText::BelowWater},
                               {ColN, RwLayerText::NValue}, {ColSoilClass, RwLayerText::SoilClass}};
    for (const Header& h : spanning) {
        SetCellText(g, h.col, CSpread7::SpreadHeader, ResWaveLayerText(h.text));
        // The empty lower text makes FitColumns fall back to the upper header row for these
        // spanned columns.
        SetCellText(g, h.col, CSpread7::SpreadHeader2, QString());
        g->AddCellSpan(h.col, CSpread7::SpreadHeader, 1, 2);
    }
    SetCellText(g, ColGammaSat, CSpread7::SpreadHeader, ResWaveLayerText(RwLayerText::ConstantsGroup));
    // The span covers five adjacent columns from ColGammaSat on; moving a column into or out of
    // this group needs the count changed too.
    g->AddCellSpan(ColGammaSat, CSpread7::SpreadHeader, 5, 1);
    SetCellText(g, ColModel, CSpread7::SpreadHeader, ResWaveLayerText(RwLayerText::DampingGroup));
    g->AddCellSpan(ColModel, CSpread7::SpreadHeader, 3, 1);
    const Header lower[] = {{ColGammaSat, RwLayerText::GammaSat}, {ColGammaT, RwLayerText::GammaT},
                            {ColPoisson, RwLayerText::Poisson},   {ColG0, RwLayerText::G0Header},
                            {ColVs, RwLayerText::VsHeader},       {ColModel, RwLayerText::Model},
                            {ColH0, RwLayerText::InitialDamping}, {ColButton, RwLayerText::Settings}};
    for (const Header& h : lower)
        SetCellText(g, h.col, CSpread7::SpreadHeader2, ResWaveLayerText(h.text));
    SetCellNumberType(g, ColTop, -1, 4, -99999.9999, 99999.9999);
    for (int c : {ColGammaSat, ColGammaT, ColG0, ColVs})
        SetCellNumberType(g, c, -1, 4, 0, 999999.9999);
    SetCellNumberType(g, ColPoisson, -1, 4, 0, 0.5);
    SetCellNumberType(g, ColH0, -1, 2, 0, 100);
    SetColumnType(g, ColModel, CSpread7::TypeComboBox);
    g->SetTypeComboBoxList(ModelItems());
    SetColumnType(g, ColButton, CSpread7::TypeButton);
    // The two columns keep their place in the numbering although hidden, so ranges such as ColG0
    // to ColSoilClass in the Delete handler still include them.
    SetColumnHidden(g, ColN, TRUE);
    SetColumnHidden(g, ColSoilClass, TRUE);
    const int widths[ColCount] = {30, 100, 64, 26, 66, 66, 62, 66, 66, 40, 40, 104, 62, 40};
    FitColumns(g, widths, CSpread7::SpreadHeader2);
    g->setGeometry(at(7, 146, 538, 188));
    connect(g, &CSpread7::Change, this, &CResWaveCalcRatio1DimDlg::OnColumnGridChange);
    connect(g, &CSpread7::ComboSelChange, this, &CResWaveCalcRatio1DimDlg::OnColumnComboChange);
    connect(g, &CSpread7::ButtonClicked, this, &CResWaveCalcRatio1DimDlg::OnColumnGridButton);
    connect(g, &CSpread7::KeyDown, this, &CResWaveCalcRatio1DimDlg::OnColumnGridKeyDown);

    // The dialogs sit behind callable members, so EditModel needs just a model to edit in place
    // and an answer. It takes the edited model over for IDOK alone.
    m_gheEditor = [this](CZelkGHEModel& model, int layer, int kind) {
        CRefOptimizeGheDlg dlg(this);
        dlg.SetTarget(&model, layer, kind);
        return dlg.DoModal();
    };
    m_laboEditor = [this](CZelkLaboDataModel& model, int layer) {
        CRefOptimizeLaboDlg dlg(this);
        dlg.SetTarget(&model, layer);
        return dlg.DoModal();
    };
}

CResWaveCalcRatio1DimDlg::~CResWaveCalcRatio1DimDlg() = default;

void CResWaveCalcRatio1DimDlg::SetModel(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    // With either pointer null the call changes nothing and the page keeps the model it had.
    if (!data || !settings)
        return;
    m_data = data;
    m_settings = settings;
    m_materialCopy = settings->m_materials;
    m_snapshot.CopyFrom(*settings);
}

// Gives 0 also while neither radio is checked.
int CResWaveCalcRatio1DimDlg::InputMethod() const { return m_inputRadios[1]->isChecked() ? 1 : 0; }

int CResWaveCalcRatio1DimDlg::G0Method() const
{
    for (int i = 0; i < 3; ++i) {
        if (m_g0Radios[i]->isChecked())
            return i;
    }
    // Reached when no radio is checked, for instance because the stored method lies outside 0 to
    // 2. Returning the stored value lets Store write it back unchanged; without settings the
    // answer is 1, G0 from the layer.
    return m_settings ? m_settings->m_g0InputMethod : 1;
}

void CResWaveCalcRatio1DimDlg::Refresh()
{
    if (!m_data)
        return;
    // Changes are measured from here on. RefreshPage leaves this snapshot alone, because the
    // handlers also call it in the middle of editing.
    m_snapshot.CopyFrom(*m_settings);
    RefreshPage();
}

void CResWaveCalcRatio1DimDlg::RefreshPage()
{
    if (!m_data)
        return;
    // The setChecked calls below emit toggled, which leads to OnMethodRadio. Without the flag that
    // would store a page that is still half filled.
    m_filling = true;
    m_materialCopy = m_settings->m_materials;
    m_soilSnapshot = m_data->m_Soils;
    // Any stored value other than 0 counts as Vs input, the same reading as in FillLayerGrid.
    const int input = m_data->m_ResWave.m_ShearInput == 0 ? 0 : 1;
    m_inputRadios[input]->setChecked(true);
    const int g0 = m_settings->m_g0InputMethod;
    if (g0 >= 0 && g0 < 3)
        m_g0Radios[g0]->setChecked(true);
    FillLayerGrid();
    ShowVs0();
    FillColumnGrid();
    // Needs the column table filled, since the completeness checks read its cells. UpdateLocks
    // likewise needs the final row counts, as it treats the last row as the base.
    UpdateStatusLabels(-1);
    UpdateLocks();
    m_filling = false;
}

void CResWaveCalcRatio1DimDlg::FillLayerGrid()
{
    CSpread7* g = m_layerGrid;
    // The scroll position is put back at the end, so that a refill after an edit leaves the user
    // at the same rows.
    const int scroll = g->verticalScrollBar()->value();
    const int n = m_data->m_Soils.GetCount();
    g->SetMaxRows(n);
    const int method = m_data->m_ResWave.m_ShearInput == 0 ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        const clsKoSoil& s = m_data->m_Soils.GetAt(i);
        const int r = i + 1;
        // The colour list may be shorter than the soil list; layers beyond its end keep the
        // background they have.
        if (i < m_data->m_LayerColors.GetCount())
            SetCellBackColor(g, LColColour, r, static_cast<COLORREF>(m_data->m_LayerColors.GetAt(i)));
        SetCellText(g, LColName, r, s.m_Name);
        SetCellCheck(g, LColEmbankment, r, s.m_Embankment ? 1 : 0);
        // Soil types count from 1 and combo items from 0: type 1 shows the first item, sandy, and
        // type 2 the second, clayey. StoreSoils adds the 1 again.
        SetCellComboIndex(g, LColClass, r, s.m_SoilType - 1);
        SetCellDouble(g, LColArea, r, m_data->GetLayerAreaInBody(i), 4);
        // The quantity of the chosen method is shown as stored and the other is derived from it
        // and the soil type, so the two columns agree on screen whatever was stored for the
        // derived one.
        if (method == 0) {
            SetCellDouble(g, LColN, r, s.m_AverageN, 4);
            SetCellDouble(g, LColVs, r, VsFromAverageN(s.m_AverageN, s.m_SoilType), 4);
        } else {
            SetCellDouble(g, LColVs, r, s.m_Vs, 4);
            SetCellDouble(g, LColN, r, AverageNFromVs(s.m_Vs, s.m_SoilType), 4);
        }
    }
    g->verticalScrollBar()->setValue(scroll);
}

void CResWaveCalcRatio1DimDlg::ShowVs0()
{
    const double v = m_data->m_Vs0;
    // A negative value stands for no average and shows as dashes; zero is shown as a number.
    m_vs0->setText(v < 0 ? QStringLiteral("---") : FormatFixed(v, 1));
}

void CResWaveCalcRatio1DimDlg::FillColumnGrid()
{
    CSpread7* g = m_columnGrid;
    const int scroll = g->verticalScrollBar()->value();
    bool rebuilt = false;
    m_rows = FillLayerMaterialRows(*m_data, *m_settings, &rebuilt);
    // Filling the rows may rebuild the materials in the settings. The working copy must then be
    // taken again, or the next Store would build on the list from before.
    if (rebuilt)
        m_materialCopy = m_settings->m_materials;
    const int n = static_cast<int>(m_rows.size());
    g->SetMaxRows(n);
    for (int i = 0; i < n; ++i) {
        const LayerMaterialRow& row = m_rows[static_cast<size_t>(i)];
        const int r = i + 1;
        SetCellText(g, CSpread7::SpreadHeader, r,
                    row.base ? QStringLiteral(u"－") : (row.layer > 0 ? QString::number(row.layer) : QString()));
        // A row that has no layer number and is not the base leaves colour, name, top and water
        // mark blank, but its constants, model and damping are still shown.
        const bool shown = row.layer > 0 || row.base;
        SetCellBackColor(g, ColColour, r, shown ? (row.base ? kBaseColour : row.colour) : kWhite);
        SetCellText(g, ColName, r, shown ? row.name : QString());
        SetCellDouble(g, ColTop, r, shown ? row.top : NO_VALUE, 4);
        SetCellText(g, ColWater, r, shown && row.underWater ? kMark : QString());
        SetCellDouble(g, ColGammaSat, r, row.gammaSat, 4);
        SetCellDouble(g, ColGammaT, r, row.gammaT, 4);
        SetCellDouble(g, ColPoisson, r, row.nu, 4);
        SetCellDouble(g, ColG0, r, row.g0, 4);
        SetCellDouble(g, ColVs, r, row.vs, 4);
        SetCellComboIndex(g, ColModel, r, row.model);
        SetCellDouble(g, ColH0, r, row.h0, 2);
        // Comes after the model index is set, because the button state is read from that cell.
        UpdateSettingsButton(r);
    }
    g->verticalScrollBar()->setValue(scroll);
}

std::vector<LayerMaterialRow> CResWaveCalcRatio1DimDlg::ReadColumnRows() const
{
    // Starting from the filled rows keeps what is not read back from the grid, such as the layer
    // number, the base flag and the top. The cells then replace the editable values, stored or
    // not.
    std::vector<LayerMaterialRow> rows = m_rows;
    CSpread7* g = m_columnGrid;
    for (int i = 0; i < static_cast<int>(rows.size()) && i < g->GetMaxRows(); ++i) {
        LayerMaterialRow& row = rows[static_cast<size_t>(i)];
        const int r = i + 1;
        row.name = GetCellText(g, ColName, r);
        row.underWater = GetCellText(g, ColWater, r) == kMark;
        row.gammaSat = GetCellDouble(g, ColGammaSat, r);
        row.gammaT = GetCellDouble(g, ColGammaT, r);
        row.nu = GetCellDouble(g, ColPoisson, r);
        row.g0 = GetCellDouble(g, ColG0, r);
        row.vs = GetCellDouble(g, ColVs, r);
        row.model = GetCellComboIndex(g, ColModel, r);
        row.h0 = GetCellDouble(g, ColH0, r);
    }
    return rows;
}

void CResWaveCalcRatio1DimDlg::WriteDerived(int r, const LayerMaterialRow& values)
{
    SetCellDouble(m_columnGrid, ColG0, r, values.g0, 4);
    SetCellDouble(m_columnGrid, ColVs, r, values.vs, 4);
}

void CResWaveCalcRatio1DimDlg::UpdateSettingsButton(int r)
{
    CSpread7* g = m_columnGrid;
    // The base is the last row of the table, and it has no model to edit.
    const bool base = r == g->GetMaxRows();
    const int model = GetCellComboIndex(g, ColModel, r);
    // The linear model has no editor, so its button is locked, grey and without a picture, like
    // that of the base.
    const bool open = !base && model >= kModelHD && model <= kModelLaboratory;
    SetCellLock(g, ColButton, r, open ? FALSE : TRUE);
    // SetTypeButtonPicture works on the current cell, which therefore has to be chosen first.
    SetCurrentCell(g, ColButton, r);
    g->SetTypeButtonPicture(open ? SettingsPicture() : QPixmap());
    SetCellBackColor(g, ColButton, r, open ? kWhite : LOCKED_CELL_GREY);
}

void CResWaveCalcRatio1DimDlg::UpdateLocks()
{
    const int input = InputMethod();
    SetCellLock(m_layerGrid, LColN, -1, input == 1 ? TRUE : FALSE);
    SetCellBackColor(m_layerGrid, LColN, -1, input == 1 ? kLightYellow : kWhite);
    SetCellLock(m_layerGrid, LColVs, -1, input == 0 ? TRUE : FALSE);
    SetCellBackColor(m_layerGrid, LColVs, -1, input == 0 ? kLightYellow : kWhite);
    for (int r = 1; r <= m_layerGrid->GetMaxRows(); ++r) {
        for (int c : {LColN, LColVs}) {
            // True when the column is the derived one. For input 1 (Vs), N gives true == true and
            // is locked, while Vs gives false == true and stays open. For input 0, N gives true ==
            // false and is open, and Vs gives false == false and is locked.
            const bool locked = (c == LColN) == (input == 1);
            SetCellLock(m_layerGrid, c, r, locked ? TRUE : FALSE);
            SetCellBackColor(m_layerGrid, c, r, locked ? kLightYellow : kWhite);
        }
    }

    CSpread7* g = m_columnGrid;
    const int method = G0Method();
    const int rows = g->GetMaxRows();
    for (int r = 1; r <= rows; ++r) {
        const bool base = r == rows;
        auto set = [&](int c, bool locked, COLORREF colour) {
            SetCellLock(g, c, r, locked ? TRUE : FALSE);
            SetCellBackColor(g, c, r, colour);
        };
        for (int c : {ColName, ColTop, ColWater})
            set(c, true, kLightYellow);
        // Locked without going through set, because the background of this cell carries the layer
        // colour.
        SetCellLock(g, ColColour, r, TRUE);
        // Open in every row, the base included; Poisson's ratio and the model are closed for the
        // base.
        for (int c : {ColGammaSat, ColGammaT, ColH0})
            set(c, false, kWhite);
        set(ColPoisson, base, base ? LOCKED_CELL_GREY : kWhite);
        set(ColModel, base, base ? LOCKED_CELL_GREY : kWhite);
        SetCellForeColor(g, ColModel, r, base ? 0x808080 : 0x000000);
        const bool g0Open = method == 0;
        set(ColG0, !g0Open, g0Open ? kWhite : kLightYellow);
        // Method 1 takes G0 from the layer table, so Vs is typed for the base row alone. With
        // method 2 Vs is open everywhere, and with method 0 G0 is open instead.
        const bool vsOpen = method == 2 || (method == 1 && base);
        set(ColVs, !vsOpen, vsOpen ? kWhite : kLightYellow);
        UpdateSettingsButton(r);
    }
}

// An argument of 0 updates the constants label, 1 the damping label, and -1 both.
void CResWaveCalcRatio1DimDlg::UpdateStatusLabels(int which)
{
    if (!m_settings)
        return;
    // The rows come from the cells, so edits not yet stored count. The damping check also looks at
    // the stored materials, which is why the handlers for model and damping edits call Store
    // before this.
    const std::vector<LayerMaterialRow> rows = ReadColumnRows();
    if (which != 1)
        SetStatus(m_constantsStatus, LayerConstantsComplete(rows));
    if (which != 0)
        SetStatus(m_dampingStatus, LayerDampingComplete(rows, m_settings->m_materials));
}

void CResWaveCalcRatio1DimDlg::StoreSoils()
{
    clsKoSoilCol& soils = m_data->m_Soils;
    // Bounded by both counts, so a table that does not match the soil list can run past neither.
    const int n = std::min(soils.GetCount(), m_layerGrid->GetMaxRows());
    for (int i = 0; i < n; ++i) {
        clsKoSoil& s = soils.GetAt(i);
        const int r = i + 1;
        s.m_Embankment = GetCellCheck(m_layerGrid, LColEmbankment, r) == 1;
        // Both quantities are written, the typed and the derived one. After a change of input
        // method the value that was derived so far thus becomes the one to edit.
        s.m_AverageN = GetCellDouble(m_layerGrid, LColN, r);
        s.m_Vs = GetCellDouble(m_layerGrid, LColVs, r);
        s.m_SoilType = GetCellComboIndex(m_layerGrid, LColClass, r) + 1;
    }
    m_data->CalcAverageSoilValue();
    // Compared after the averages are calculated, so the recompute runs just for a real
    // difference. Renewing the snapshot below keeps the same change from starting it again.
    if (SoilListsDiffer(soils, m_soilSnapshot))
        m_settings->Recompute(RecomputeKind::Materials);
    m_soilSnapshot = soils;
}

void CResWaveCalcRatio1DimDlg::Store()
{
    if (!m_data || m_rows.empty())
        return;  // never filled: nothing of the page to store
    // Both methods are stored before StoreSoils, because that call may already run a recompute.
    m_data->m_ResWave.m_ShearInput = InputMethod();
    m_settings->m_g0InputMethod = G0Method();
    StoreSoils();
    // Built from the cells and the working copy, this list replaces whatever a recompute inside
    // StoreSoils has put into the settings. It must therefore stay after that call.
    m_settings->m_materials = RebuildLayerMaterials(ReadColumnRows(), m_materialCopy);
    m_materialCopy = m_settings->m_materials;
    // The comparison is with the state at the last Refresh or Store. The new snapshot at the end
    // makes a second Store without edits find nothing changed.
    if (!m_settings->IsUnchanged(m_snapshot, static_cast<unsigned>(RecomputeKind::Materials)))
        m_settings->Recompute(RecomputeKind::Materials);
    m_snapshot.CopyFrom(*m_settings);
}

void CResWaveCalcRatio1DimDlg::OnMethodRadio()
{
    if (m_filling)
        return;  // the page showing the settings, no user action
    // The locks follow the radio first, then Store saves the new method together with the values
    // on screen, and the refill shows them under that method.
    UpdateLocks();
    Store();
    RefreshPage();
}

void CResWaveCalcRatio1DimDlg::OnLayerGridChange(int col, int row)
{
    if (m_filling || row < 1)
        return;
    // The range takes in the soil class, which lies between N and Vs: the conversion depends on
    // the class, so a new class gives a new derived value too. The derived cell must be written
    // before Store, which reads both.
    if (col >= LColN && col <= LColVs) {
        const int soilClass = GetCellComboIndex(m_layerGrid, LColClass, row) + 1;
        if (InputMethod() == 0)
            SetCellDouble(m_layerGrid, LColVs, row,
                          VsFromAverageN(GetCellDouble(m_layerGrid, LColN, row), soilClass), 4);
        else
            SetCellDouble(m_layerGrid, LColN, row,
                          AverageNFromVs(GetCellDouble(m_layerGrid, LColVs, row), soilClass), 4);
    }
    Store();
    RefreshPage();
}

void CResWaveCalcRatio1DimDlg::OnLayerGridButton(int col, int row, int)
{
    if (m_filling || col != LColEmbankment || row < 1)
        return;
    // A click on the check box changes the soils and their average, so the Vs0 label is renewed
    // without refilling the tables. Rows exist after a fill only, so the data pointer is set here.
    StoreSoils();
    ShowVs0();
}

void CResWaveCalcRatio1DimDlg::OnColumnGridChange(int col, int row)
{
    // The columns up to the water mark are display only, and row numbers below 1 are headers.
    if (m_filling || col <= ColWater || row < 1)
        return;
    // Unit weights, G0 and Vs depend on one another, so these edits are stored and the whole table
    // is filled again with the derived values.
    if (col == ColGammaSat || col == ColGammaT || col == ColG0 || col == ColVs) {
        Store();
        RefreshPage();
    }
    if (col == ColModel)
        UpdateSettingsButton(row);
    // The model and initial damping are stored at once, as the damping label depends on the stored
    // materials. Poisson's ratio ends in the other branch: its label is updated, and the value
    // stays in the cell until the next Store reads it.
    if (col >= ColModel) {
        Store();
        UpdateStatusLabels(1);
    } else {
        UpdateStatusLabels(0);
    }
}

void CResWaveCalcRatio1DimDlg::OnColumnComboChange(int col, int row)
{
    if (m_filling || col != ColModel || row < 1)
        return;
    // Does for a choice in the list what OnColumnGridChange does for the model column, so the
    // button opens or closes as soon as the item is picked.
    UpdateSettingsButton(row);
    Store();
    UpdateStatusLabels(1);
}

void CResWaveCalcRatio1DimDlg::OnColumnGridButton(int col, int row, int)
{
    if (m_filling || col != ColButton || row < 1)
        return;
    EditModel(row);
}

void CResWaveCalcRatio1DimDlg::EditModel(int r)
{
    CSpread7* g = m_columnGrid;
    // The editors are not opened without a G0 value; the user gets a message and nothing is
    // changed.
    if (GetCellText(g, ColG0, r).isEmpty()) {
        ShowMessageBox(ResWaveLayerText(RwLayerText::NeedG0), ResWaveLayerText(RwLayerText::CheckInput),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    const std::vector<LayerMaterialRow> rows = ReadColumnRows();
    const size_t i = static_cast<size_t>(r - 1);
    if (i >= rows.size())
        return;
    const LayerMaterialRow& row = rows[i];
    // The material held so far for this row, or null when the working copy is shorter than the
    // table.
    const CMaterialForZelk* previous = i < m_materialCopy.size() ? m_materialCopy[i].get() : nullptr;
    MaterialPtr edited;
    int answer = IDCANCEL;
    if (row.model == kModelHD || row.model == kModelGHE) {
        edited = MakeLayerMaterial(row, previous);
        // HD and GHE share one editor, told apart by the kind passed. The cast relies on
        // MakeLayerMaterial creating the class that belongs to row.model.
        answer = m_gheEditor(static_cast<CZelkGHEModel&>(*edited), r, row.model);
    } else if (row.model == kModelLaboratory) {
        edited = MakeLayerMaterial(row, previous);
        answer = m_laboEditor(static_cast<CZelkLaboDataModel&>(*edited), r);
    } else {
        return;
    }
    if (answer == IDOK) {
        // Keeps the cell writes below from reaching the change handlers, which would store before
        // the edited material is in the working copy.
        m_filling = true;
        SetCellDouble(g, ColPoisson, r, edited->GetPoissonRatio(), 4);
        int shown = kModelLaboratory;
        // The shared editor may return the other of its two models, so the combo follows the
        // material itself: anything but HD shows as GHE. A laboratory model stays one.
        if (row.model != kModelLaboratory)
            shown = LayerModelOf(*edited) == kModelHD ? kModelHD : kModelGHE;
        SetCellComboIndex(g, ColModel, r, shown);
        SetCellDouble(g, ColH0, r, edited->GetInitialDamping(), 2);
        UpdateSettingsButton(r);
        m_filling = false;
        edited->SetName(row.name);
        if (m_materialCopy.size() <= i)
            m_materialCopy.resize(i + 1);
        // Must precede Store, which rebuilds the materials from this copy; otherwise the edited
        // parameters would not be in its input. After a cancel the copy is untouched and the
        // edited object is simply dropped.
        m_materialCopy[i] = edited;
    }
    Store();
    UpdateStatusLabels(1);
}

void CResWaveCalcRatio1DimDlg::OnColumnGridKeyDown(int* keyCode, int)
{
    // While a cell is being edited Delete belongs to the editor and removes text there, not the
    // cells of the selection.
    if (!keyCode || *keyCode != kVkDelete || m_columnGrid->GetEditMode())
        return;
    *keyCode = 0;
    CSpread7* g = m_columnGrid;
    int col1, row1, col2, row2;
    GetSelectedBlock(g, col1, row1, col2, row2);
    for (int r = row1; r <= row2; ++r) {
        for (int c = col1; c <= col2; ++c) {
            if (c == ColSoilClass || c == ColModel)
                continue;  // the class and the model are never emptied
            // Locked cells inside the selection keep their values, so derived columns survive a
            // block that spans them.
            ClearCellIfUnlocked(g, c, r);
        }
    }
    // G0 and Vs are derived anew when the selection lies wholly within the unit weights or wholly
    // between G0 and the soil class. A block from GammaSat to Vs meets neither condition, so its
    // open cells are just cleared.
    const bool constants = col1 >= ColGammaSat && col2 <= ColGammaT;
    const bool moduli = col1 >= ColG0 && col2 <= ColSoilClass;
    if (constants || moduli) {
        const std::vector<LayerMaterialRow> rows = ReadColumnRows();
        const int method = G0Method();
        for (int r = row1; r <= row2 && r <= static_cast<int>(rows.size()); ++r) {
            LayerMaterialRow row = rows[static_cast<size_t>(r - 1)];
            // With G0 from the layer table the rows above the base take their moduli from there,
            // so the base alone is derived here.
            if (method == 1 && !row.base)
                continue;
            // Works on a local copy of the row, and WriteDerived puts just G0 and Vs into the
            // cells. The settings receive the result at the next Store.
            DeriveLayerRow(row, method);
            WriteDerived(r, row);
        }
    }
    UpdateStatusLabels(-1);
}

void CResWaveCalcRatio1DimDlg::ShowModelFigure(unsigned picture)
{
    // Serves both help buttons, which differ in the picture they pass. The dialog is modal and
    // ends with this call.
    CRefCommonDlg dlg(this);
    dlg.SetCaption(ResWaveLayerText(RwLayerText::ModelFigure));
    dlg.SetBitmap(picture, 0);
    dlg.DoModal();
}
