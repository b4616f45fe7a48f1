/*
 * Lets the user enter and view the measured points of one laboratory material. SetTarget comes
 * first, then OnInitDialog copies the model's points into m_working and the grid. From then on an
 * edit of the grid rebuilds m_working from the cells and puts it into the model, which the graph
 * draws from. OnOK closes only with enough points and complete rows.
 */
#include "RefOptimizeLaboDlg.h"

#include "ExpButton.h"
#include "GridCells.h"
#include "MaterialGraph.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "RefColorDlgs.h"
#include "Spread7.h"
#include "WindowHelpers.h"
#include "ZelkLaboDataModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("実験データの参照");
const QString kTooFew = QStringLiteral("実験データの登録には３点以上のデータが必要です。");

} // namespace

CRefOptimizeLaboDlg::CRefOptimizeLaboDlg(QWidget* parent) : MaterialGraphDialog(parent)
{
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QHBoxLayout* title = CreateTitleRow();

    m_labGrid = new CSpread7(this);
    SetDlgCtrlID(m_labGrid, IDC_GRID);
    // The grid's height follows the dialog units but never falls below 240 pixels.
    SetUpLabGrid(m_labGrid, kRows, std::max(MapDialogRect(this, QRect(0, 0, 163, 125)).height(), 240));
    SetLabGrid(m_labGrid, [this] { StoreGridInModel(); });
    m_referenceButton = new QPushButton(QStringLiteral("参考値入力"), this);
    SetDlgCtrlID(m_referenceButton, IDC_REFERENCE_VALUES);
    connect(m_referenceButton, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnReferenceValues);

    CreateGraph(QSize(640, 280), [this](const GraphScale& scale, const CRect& clip, const CRect& plot) {
        if (m_model)
            DrawGraph(*m_model, scale, clip, plot);
    });

    CreateOkCancel();

    auto* left = new QVBoxLayout;
    left->addLayout(title);
    auto* box = new QGroupBox(QStringLiteral("実験データ"), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_labGrid);
    boxLayout->addWidget(m_referenceButton, 0, Qt::AlignRight);
    left->addWidget(box);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(GraphButtonRow());
    right->addWidget(m_frame, 1);
    right->addLayout(OkCancelRow());
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

void CRefOptimizeLaboDlg::SetTarget(CZelkLaboDataModel* model, int layer)
{
    m_model = model;
    m_layer = layer;
}

void CRefOptimizeLaboDlg::OnInitDialog()
{
    // Keeps a repeated call from replacing edited points, yet allows a later one if no model was
    // set the first time.
    if (m_initialised || !m_model)
        return;
    m_initialised = true;
    m_layerLabel->setText(FormatInt(m_layer, INT_MIN));
    m_nameLabel->setText(m_model->GetName());
    LoadPointsFromModel();
    UpdateZoomInButton();
}

void CRefOptimizeLaboDlg::LoadPointsFromModel()
{
    // m_working has to be filled here as well as the grid, because OnOK counts it even when
    // nothing was edited.
    m_working = m_model->GetLabPoints();
    PutLabPoints(m_labGrid, m_working, 5);  // the grid grows to hold every point
}

void CRefOptimizeLaboDlg::StoreGridInModel()
{
    m_working.clear();
    for (int row = 1; row <= m_labGrid->GetMaxRows(); ++row) {
        const double strain = GetCellDoubleOr(m_labGrid, 1, row, 0);
        const double ratio = GetCellDoubleOr(m_labGrid, 2, row, 0);
        const double damping = GetCellDoubleOr(m_labGrid, 3, row, 0);
        // A row counts only with a non-zero strain and at least one other non-zero value. (0.001,
        // 0.95, blank) is kept with damping 0, while (0, 1, 0.02) is dropped. Blank and 0 are
        // treated alike here.
        if (strain != 0 && (ratio != 0 || damping != 0))
            m_working.emplace_back(strain, ratio, damping);
    }
    if (m_model)
        m_model->SetLabPoints(m_working);
}

void CRefOptimizeLaboDlg::OnGridChange(int, int)
{
    LabGridEdited();
}

void CRefOptimizeLaboDlg::OnGridKeyDown(int* keyCode, int)
{
    LabGridKeyDown(keyCode);
}

void CRefOptimizeLaboDlg::OnReferenceValues()
{
    // This dialog has no σ'm field, so the reference curve is asked for with a fixed 100.
    ReplaceLabPoints(AskReferencePoints(this, 100.0));
    LabGridEdited();
}

void CRefOptimizeLaboDlg::OnDrawSettings()
{
    RunDrawSettingsFor<CRefColorLaboDlg>(m_model);
}

void CRefOptimizeLaboDlg::OnOK()
{
    // Stored before the checks, so the model holds the current points even when OK is refused.
    if (m_model)
        m_model->SetLabPoints(m_working);
    // Two points bring the warning and keep the dialog open; three go on to the check for blank
    // cells.
    if (m_working.size() < 3) {
        ShowMessageBox(kTooFew, kCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!LabGridComplete(static_cast<int>(m_working.size())))
        return;
    accept();
}

void CRefOptimizeLaboDlg::keyPressEvent(QKeyEvent* event)
{
    // A key the grid has used stops here; otherwise QDialog could take Enter or Esc as a wish to
    // close.
    if (HandleMaterialDialogKey(this, event, {m_labGrid}))
        return;
    QDialog::keyPressEvent(event);
}
