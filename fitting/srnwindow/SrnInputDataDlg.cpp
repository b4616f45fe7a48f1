/*
 * Shows the experiment data sets one at a time as points in a two-column grid and lets the user
 * edit, add, delete, load, save and copy them. The combo box index is the index into the shared
 * list of sets, so the box is refilled whenever sets are added, removed or replaced. A grid edit
 * is brought within limits, stored back into the selected set and then reported through
 * DataChanged, which raises a flag and redraws the chart. SetSource must come before the handlers
 * are used, as they work directly on the data it supplies.
 */
#include "SrnInputDataDlg.h"
#include "AppFolder.h"
#include "CellTable.h"
#include "EnglishMessageBox.h"
#include "ExpEdit.h"
#include "GraphButtons.h"
#include "RefDialogs.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "GridCells.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "SrnChartDrawing.h"
#include "SrnJobData.h"
#include "SrnSections.h"
#include "SrnStrings.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One path for the next load or save, whichever asks first; AskFilePath uses it up.
QString g_nextFilePath;
bool g_nextFilePathSet = false;
constexpr COLORREF kWhite = 0xFFFFFF;
} // namespace

// Asks for one whole number, which OnAdd turns into the name of a new data set.
CAddDataDlg::CAddDataDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(LoadResString(IDS_SRN_ENTER_NUMBER));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(LoadResString(IDS_SRN_ADD_PROMPT), this);
    SetDlgCtrlID(prompt, 1035);
    layout->addWidget(prompt);
    auto* row = new QHBoxLayout;
    m_edit = new CExpEdit(this);
    SetDlgCtrlID(m_edit, 1002);
    // INT_MIN is the value OnOK takes to mean that no number was entered. It lies far outside -100
    // to 100, so it cannot be mistaken for an entry within the limits.
    m_edit->SetIntInput(4, -100, 100, INT_MIN);
    m_edit->setAccessibleName(LoadResString(IDS_SRN_ADD_PROMPT));
    row->addWidget(m_edit);
    row->addWidget(new QLabel(QStringLiteral("[%]"), this));
    row->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(ok, 1);
    ok->setDefault(true);
    auto* cancel = new QPushButton(LoadResString(IDS_SRN_CANCEL), this);
    SetDlgCtrlID(cancel, 2);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &CAddDataDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a number the dialog stays open after the message. The value is stored just before
// accepting, so it is to be read after an accepted dialog.
void CAddDataDlg::OnOK()
{
    const int v = m_edit->GetInt();
    if (v == INT_MIN) {
        AfxMessageBox(LoadResString(IDS_SRN_ENTER_NUMBER), MB_OK);
        return;
    }
    m_value = v;
    accept();
}

void CAddDataDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;  // Escape is not a dialog key here
    // Return moves from the edit to the next control, but with a button focused it keeps its usual
    // dialog meaning, so OK and Cancel can be used from the keyboard.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Lays out the page while it has no data yet: m_data comes later through SetSource, and the first
// ShowSelectedSet fills the combo box.
CSrnInputDataDlg::CSrnInputDataDlg(QWidget* parent) : SrnChartPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChartFrame(), 1);
    QLabel* title = MakeTitle();
    SetDlgCtrlID(title, 1031);
    title->setText(LoadResString(IDS_SRN_RELATION) + QLatin1Char(' ') + LoadResString(IDS_SRN_INPUT_TITLE));
    layout->addWidget(title);

    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* fileBox = new QGroupBox(LoadResString(IDS_SRN_FILE), this);
    SetDlgCtrlID(fileBox, 1043);
    auto* fileLayout = new QHBoxLayout(fileBox);
    m_load = new QPushButton(LoadResString(IDS_SRN_LOAD), fileBox);
    m_save = new QPushButton(LoadResString(IDS_SRN_SAVE), fileBox);
    SetDlgCtrlID(m_load, 1007);
    SetDlgCtrlID(m_save, 1008);
    fileLayout->addWidget(m_load);
    fileLayout->addWidget(m_save);
    left->addWidget(fileBox);
    auto* listLabel = new QLabel(LoadResString(IDS_SRN_EXPERIMENT_DATA), this);
    SetDlgCtrlID(listLabel, 1044);
    left->addWidget(listLabel);
    m_list = new QComboBox(this);
    SetDlgCtrlID(m_list, 1009);
    m_list->setAccessibleName(LoadResString(IDS_SRN_EXPERIMENT_DATA));
    m_list->setMinimumContentsLength(10);
    left->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(LoadResString(IDS_SRN_ADD), this);
    m_delete = new QPushButton(LoadResString(IDS_SRN_DELETE), this);
    SetDlgCtrlID(m_add, 1005);
    SetDlgCtrlID(m_delete, 1006);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    left->addLayout(buttons);
    left->addStretch();
    row->addLayout(left);

    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, IDC_GRID);
    m_grid->SetMaxCols(2);
    m_grid->SetMaxRows(GRID_ROWS);
    SetCellText(m_grid, 1, CSpread7::SpreadHeader, LoadResString(IDS_SRN_CYCLES));
    SetCellText(m_grid, 2, CSpread7::SpreadHeader, LoadResString(IDS_SRN_STRESS_RATIO));
    // These bounds are far wider than the accepted values. The working limits, 0.001 to 10000 and
    // 0 to 100, are applied by OnGridChange.
    SetCellNumberType(m_grid, 1, -1, 4, -99999999, 99999999);
    SetCellNumberType(m_grid, 2, -1, 4, -99999999, 99999999);
    m_grid->SetColWidth(1, 150);
    m_grid->SetColWidth(2, 150);
    // Gives 370: two columns of 150 and 70 for what stands beside them.
    m_grid->setFixedWidth(2 * 150 + 70);
    m_grid->setMinimumHeight(200);
    row->addWidget(m_grid);
    auto* side = new QVBoxLayout;
    m_copy = CreateGraphButton(this, 1040, GraphButton::CopyTable, LoadResString(IDS_SRN_COPY));
    m_copy->setText(QStringLiteral("CP"));
    side->addWidget(m_copy);
    auto* help = CreateGraphButton(this, 1047, GraphButton::Help, LoadResString(IDS_SRN_GRAPH_HELP));
    help->setText(QStringLiteral("?"));
    connect(help, &QPushButton::clicked, this, [this] {
        CRefGraphDlg dlg(this);
        dlg.DoModal();
    });
    side->addWidget(help);
    side->addStretch();
    row->addLayout(side);
    row->addStretch();
    layout->addLayout(row);

    connect(m_load, &QPushButton::clicked, this, &CSrnInputDataDlg::OnLoad);
    connect(m_save, &QPushButton::clicked, this, &CSrnInputDataDlg::OnSave);
    connect(m_add, &QPushButton::clicked, this, &CSrnInputDataDlg::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CSrnInputDataDlg::OnDelete);
    connect(m_copy, &QPushButton::clicked, this, &CSrnInputDataDlg::OnCopyTable);
    // The activated signal comes from a choice by the user, not from setCurrentIndex.
    // ShowSelectedSet calls setCurrentIndex itself and would otherwise be started again from
    // within.
    connect(m_list, &QComboBox::activated, this, [this](int) { ShowSelectedSet(); });
    connect(m_grid, &CSpread7::Change, this, &CSrnInputDataDlg::OnGridChange);
    connect(m_grid, &CSpread7::KeyDown, this, &CSrnInputDataDlg::OnGridKeyDown);
    // The combo box is still empty, so this locks the grid and the buttons that need a data set.
    EnableControls();
}

// Keeps pointers without taking ownership, so edits made here go straight into the caller's data.
// The colours are set twice, the second time as the chart's colours.
void CSrnInputDataDlg::SetSource(SrnJobData* data, GraphColorSet* colors, GraphCurveSet* dataAxes)
{
    m_data = data;
    m_colors = colors;
    m_chartColors = colors;
    m_axes = dataAxes;
}

void CSrnInputDataDlg::SetNextFilePathForTesting(const QString& path)
{
    g_nextFilePath = path;
    g_nextFilePathSet = true;
}

// Keeps item k in step with data set k, which the other methods rely on. The combo box selects
// item 0 by itself once it is filled, so a caller that wants another set selects it afterwards.
void CSrnInputDataDlg::RefillList()
{
    m_list->clear();
    for (const SrnDataSet& s : m_data->dataSets)
        m_list->addItem(s.name + LoadResString(IDS_SRN_DATA_SUFFIX));
}

// Brings grid, combo box and chart in line with the data. It rewrites the grid from the stored
// points, so grid edits must have been stored before it is called.
void CSrnInputDataDlg::ShowSelectedSet()
{
    if (!m_data)
        return;
    // True on the first display, when the host's sets are present but not listed yet.
    if (m_list->count() == 0 && !m_data->dataSets.empty()) {
        RefillList();
        m_list->setCurrentIndex(0);
    }
    // With no sets at all, the controls are locked and the chart is redrawn without touching the
    // cells.
    if (m_list->count() == 0) {
        EnableControls();
        RepaintChart();
        return;
    }
    ClearCells(m_grid, 1, 1, 2, m_grid->GetMaxRows());
    if (m_data->dataSets.empty())
        return;
    // An index out of range falls back to the first set. OnDelete counts on this when it removes
    // set 0 and passes -1.
    int i = m_list->currentIndex();
    if (i < 0 || i >= static_cast<int>(m_data->dataSets.size()))
        i = 0;
    m_list->setCurrentIndex(i);
    const SrnDataSet& set = m_data->dataSets[i];
    // The grid grows to hold every point of the set.
    m_grid->SetMaxRows(std::max(GRID_ROWS, static_cast<int>(set.points.size()) + 1));
    // Grid rows count from 1, since row 0 is not a data row: point 0 goes into row 1.
    for (size_t k = 0; k < set.points.size(); ++k) {
        SetCellText(m_grid, 1, static_cast<int>(k) + 1, DoubleToText(set.points[k].x));
        SetCellText(m_grid, 2, static_cast<int>(k) + 1, DoubleToText(set.points[k].y));
    }
    EnableControls();
    update();
    RepaintChart();
}

// Rebuilds the selected set from the whole grid. A row gives a point when both cells hold numbers,
// so with rows 1 and 3 complete and row 2 half filled the set gets two points. The gap stays on
// screen until the set is shown again.
void CSrnInputDataDlg::StoreGridIntoSet()
{
    const int i = m_list->currentIndex();
    if (i < 0 || i >= static_cast<int>(m_data->dataSets.size()))
        return;
    SrnDataSet& set = m_data->dataSets[i];
    set.points.clear();
    for (int row = 1; row <= m_grid->GetMaxRows(); ++row) {
        const double n = GetCellDouble(m_grid, 1, row);
        const double sr = GetCellDouble(m_grid, 2, row);
        if (n != NO_VALUE && sr != NO_VALUE)
            set.points.emplace_back(n, sr);
    }
    // A free row stays below the last point, so the set can grow.
    if (GetCellText(m_grid, 1, m_grid->GetMaxRows()) != QString() ||
        GetCellText(m_grid, 2, m_grid->GetMaxRows()) != QString())
        m_grid->SetMaxRows(m_grid->GetMaxRows() + 1);
    // Records that the data no longer matches what the host sent; the window then asks for a new
    // SR-N fit before it opens the constants page.
    m_data->unchanged = false;
}

// Goes by the number of listed items, not by the data, so call it after RefillList. Load and Add
// are left alone, because they are the ways to get a first set.
void CSrnInputDataDlg::EnableControls()
{
    const bool any = m_list->count() > 0;
    m_grid->setEnabled(any);
    SetBlockBackColor(m_grid, 1, 1, 2, m_grid->GetMaxRows(), any ? kWhite : LOCKED_CELL_GREY);
    m_save->setEnabled(any);
    m_delete->setEnabled(any);
    m_list->setEnabled(any);
}

// Empties both equation lists at once, for loads and deletions, where whole sets change. The flag
// is raised as well, so that the window clears the results held by the fitting pages.
void CSrnInputDataDlg::ClearFitResults()
{
    m_data->unchanged = false;
    m_data->srnEquations.clear();
    m_data->liquefactionEquations.clear();
    m_data->dataChanged = true;
}

// The milder way, for cell edits: the equations stay in place until the window's ApplyDataChange
// sees the flag.
void CSrnInputDataDlg::DataChanged()
{
    m_data->dataChanged = true;
    RepaintChart();
}

// Corrects the changed cell before it is stored. In column 1 an entry of 0 becomes 0.001 and 20000
// becomes 10000; in column 2, -1 becomes 0 and 150 becomes 100. An empty or unreadable cell gets
// the lower limit, so a point is taken out with the Delete key instead.
void CSrnInputDataDlg::OnGridChange(int col, int row)
{
    const double v = ParseDouble(GetCellText(m_grid, col, row), 6);
    if (col == 1) {
        if (v == NO_VALUE || v < 0.001)
            SetCellText(m_grid, col, row, FormatFixed(0.001, 4));
        else if (v > 10000)
            SetCellText(m_grid, col, row, QStringLiteral("10000"));
    } else if (col == 2) {
        if (v == NO_VALUE || v < 0)
            SetCellText(m_grid, col, row, QStringLiteral("0"));
        else if (v > 100)
            SetCellText(m_grid, col, row, QStringLiteral("100"));
    }
    StoreGridIntoSet();
    DataChanged();
}

// Empties the selected block without applying the limits of OnGridChange. Storing afterwards drops
// each point that lost either of its cells.
void CSrnInputDataDlg::OnGridKeyDown(int* key, int)
{
    if (!key || *key != VK_DELETE)
        return;
    int c1, r1, c2, r2;
    GetSelectedBlock(m_grid, c1, r1, c2, r2);
    ClearCells(m_grid, c1, r1, c2, r2);
    StoreGridIntoSet();
    DataChanged();
}

void CSrnInputDataDlg::OnAdd()
{
    CAddDataDlg dlg(this);
    if (dlg.exec() == QDialog::Accepted) {
        SrnDataSet set;
        // The number itself is the name, so 5 gives "5". A name already in use is refused and no
        // set is added.
        set.name = QString::number(dlg.Value());
        if (m_data->FindDataSet(set.name) >= 0) {
            AfxMessageBox(QStringLiteral("同一の名前があります。"), MB_OK);
        } else {
            m_data->dataSets.push_back(set);
            RefillList();
            // The new set stands last in the list, so the last item is selected. It has no points
            // yet and the grid comes up empty.
            m_list->setCurrentIndex(m_list->count() - 1);
            ShowSelectedSet();
            m_data->unchanged = false;
        }
        EnableControls();
        m_data->dataChanged = true;
    }
}

// The index is taken before the list is refilled and serves both to erase the set and to pick the
// one shown next.
void CSrnInputDataDlg::OnDelete()
{
    const int i = m_list->currentIndex();
    if (m_data->dataSets.empty() || i < 0)
        return;
    const int answer = IsJapaneseUi()
                           ? ShowMessageBox(LoadResString(IDS_SRN_DELETE_QUESTION), QStringLiteral("確認"),
                                            MB_OKCANCEL | MB_ICONQUESTION)
                           : EnglishMessageBox(LoadResString(IDS_SRN_DELETE_QUESTION), MB_OKCANCEL);
    if (answer != IDOK)
        return;
    ClearFitResults();
    m_data->dataSets.erase(m_data->dataSets.begin() + i);
    // Needed when the last remaining set goes: ShowSelectedSet is then not called and the old
    // points would stay in the grid.
    ClearCells(m_grid, 1, 1, 2, m_grid->GetMaxRows());
    RefillList();
    if (m_list->count() > 0) {
        // Selects the set before the deleted one: after deleting index 2, index 1 is shown.
        // Deleting index 0 gives -1, which ShowSelectedSet turns into 0, the set that moved up.
        m_list->setCurrentIndex(i - 1);
        ShowSelectedSet();
    }
    update();
    EnableControls();
    DataChanged();
}

// Returns an empty string when the user cancels, which the callers take as nothing to do. The
// dialog opens in the folder of the last file used successfully, or in the program folder at
// first.
QString CSrnInputDataDlg::AskFilePath(bool save)
{
    if (g_nextFilePathSet) {
        g_nextFilePathSet = false;
        return g_nextFilePath;
    }
    const QString folder = m_lastPath.isEmpty() ? GetAppFolder() : QFileInfo(m_lastPath).absolutePath();
    QFileDialog dlg(this, QString(), folder,
                    IsJapaneseUi() ? QStringLiteral("テキスト文書 (*.txt);;All Files (*.*)")
                                   : QStringLiteral("text file (*.txt);;All Files (*.*)"));
    dlg.setDefaultSuffix(QStringLiteral("txt"));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const int result = IsJapaneseUi() ? (dlg.exec() == QDialog::Accepted ? IDOK : IDCANCEL) : DoModalEnglish(dlg);
    if (result != IDOK || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first().trimmed();
}

// A failed load keeps the current sets, their fits and the remembered path. After a successful one
// the old equations are cleared, since they belong to the replaced sets, and the last loaded set
// is shown.
void CSrnInputDataDlg::OnLoad()
{
    const QString path = AskFilePath(false);
    if (path.isEmpty())
        return;
    if (LoadExpData(path)) {
        m_lastPath = path;
        ClearFitResults();
        RefillList();
        m_list->setCurrentIndex(m_list->count() - 1);
        ShowSelectedSet();
        EnableControls();
        update();
        RepaintChart();
    } else {
        ShowMessageBox(LoadResString(IDS_SRN_LOAD_FAILED), LoadResString(IDS_SRN_CAUTION), MB_OK | MB_ICONWARNING);
    }
}

// Replaces the sets after the whole file has been read, so a failure leaves them as they were. The
// combo box and the fit results are not updated here; OnLoad does that.
bool CSrnInputDataDlg::LoadExpData(const QString& path)
{
    auto sets = ReadExpDataFile(path);
    if (!sets)
        return false;
    m_data->dataSets = std::move(*sets);
    if (m_axes)
        m_axes->Reset();  // the axis settings back to their defaults
    return true;
}

// The path is remembered after a successful write. SaveExpData has already shown the message if
// the write failed.
void CSrnInputDataDlg::OnSave()
{
    const QString path = AskFilePath(true);
    if (!path.isEmpty() && SaveExpData(path))
        m_lastPath = path;
}

// Writes every data set, not just the one in the grid.
bool CSrnInputDataDlg::SaveExpData(const QString& path)
{
    if (WriteExpDataFile(path, m_data->dataSets))
        return true;
    if (IsJapaneseUi())
        ShowMessageBox(QStringLiteral("ファイルの書込みに失敗しました。"), QStringLiteral("確認"), MB_OK | MB_ICONWARNING);
    else
        ShowMessageBox(QStringLiteral("File Save Failed."), QStringLiteral("Caution"), MB_OK | MB_ICONWARNING);
    return false;
}

QString CSrnInputDataDlg::TableText() const
{
    QString text;
    for (const SrnDataSet& s : m_data->dataSets)
        text += s.name + QStringLiteral("%\t\t");
    text += QLatin1Char('\n');
    const QString h1 = GetCellText(m_grid, 1, CSpread7::SpreadHeader);
    // A line break inside the heading would split the heading row when the text is pasted as a
    // table.
    const QString h2 = GetCellText(m_grid, 2, CSpread7::SpreadHeader).remove(QLatin1Char('\n'));
    for (size_t i = 0; i < m_data->dataSets.size(); ++i)
        text += h1 + QLatin1Char('\t') + h2 + QLatin1Char('\t');
    text += QLatin1Char('\n');
    // The number of point rows follows the longest set; shorter sets are padded with two tabs so
    // that the sets to their right keep their columns.
    size_t longest = 0;
    for (const SrnDataSet& s : m_data->dataSets)
        longest = std::max(longest, s.points.size());
    for (size_t j = 0; j < longest; ++j) {
        for (const SrnDataSet& s : m_data->dataSets) {
            if (j < s.points.size())
                text += TrimTrailingZeros(FormatFixed(s.points[j].x, 6)) + QLatin1Char('\t') +
                        TrimTrailingZeros(FormatFixed(s.points[j].y, 6)) + QLatin1Char('\t');
            else
                text += QStringLiteral("\t\t");
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// Copies all sets although a selection is required; the selection does not limit the text.
void CSrnInputDataDlg::OnCopyTable()
{
    if (m_data->dataSets.empty() || m_list->currentIndex() < 0)
        return;
    CopyTextToClipboard(this, TableText());
}

// Builds the chart's input from the current data at each call, so a repaint after an edit shows
// the new points. Before SetSource it returns an empty input.
SrnChartInput CSrnInputDataDlg::ChartInput() const
{
    return m_data ? SrnDataChart(*m_data, IsJapaneseUi()) : SrnChartInput();
}
