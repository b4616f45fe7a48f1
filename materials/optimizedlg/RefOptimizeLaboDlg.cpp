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
const QString kBlankCells = QStringLiteral("実験データに空欄があります。埋めてください。");

} // namespace

CRefOptimizeLaboDlg::CRefOptimizeLaboDlg(QWidget* parent) : MaterialGraphDialog(parent)
{
    setWindowTitle(kCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont big = font();
    big.setPointSize(10);
    auto* layerCaption = new QLabel(QStringLiteral("地層"), this);
    m_layerLabel = new QLabel(this);
    SetDlgCtrlID(m_layerLabel, 1038);
    m_layerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layerLabel->setMinimumWidth(MapDialogRect(this, QRect(0, 0, 25, 12)).width());
    m_nameLabel = new QLabel(QStringLiteral("地層名"), this);
    SetDlgCtrlID(m_nameLabel, 1000);
    m_layerLabel->setFont(big);
    m_nameLabel->setFont(big);

    m_grid = new CSpread7(this);
    SetDlgCtrlID(m_grid, IDC_GRID);
    SetUpLabGrid(m_grid, kRows, std::max(MapDialogRect(this, QRect(0, 0, 163, 125)).height(), 240));
    connect(m_grid, &CSpread7::Change, this, &CRefOptimizeLaboDlg::OnGridChange);
    connect(m_grid, &CSpread7::KeyDown, this, &CRefOptimizeLaboDlg::OnGridKeyDown);
    m_referenceButton = new QPushButton(QStringLiteral("参考値入力"), this);
    SetDlgCtrlID(m_referenceButton, IDC_REFERENCE_VALUES);
    connect(m_referenceButton, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnReferenceValues);

    CreateGraph(QSize(640, 280), [this](const GraphScale& scale, const CRect& clip, const CRect& plot) {
        if (m_model)
            DrawGraph(*m_model, scale, clip, plot);
    });

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, 1);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnOK);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    SetDlgCtrlID(m_cancel, 2);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    title->addWidget(layerCaption);
    title->addWidget(m_layerLabel);
    title->addSpacing(8);
    title->addWidget(m_nameLabel, 1);
    left->addLayout(title);
    auto* box = new QGroupBox(QStringLiteral("実験データ"), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_grid);
    boxLayout->addWidget(m_referenceButton, 0, Qt::AlignRight);
    left->addWidget(box);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(GraphButtonRow());
    right->addWidget(m_frame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    right->addLayout(buttons);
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

int CRefOptimizeLaboDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CRefOptimizeLaboDlg::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CRefOptimizeLaboDlg::OnInitDialog()
{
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
    m_working = m_model->GetLabPoints();
    PutLabPoints(m_grid, m_working, 5);  // the grid grows to hold every point
}

void CRefOptimizeLaboDlg::StoreGridInModel()
{
    m_working.clear();
    for (int row = 1; row <= m_grid->GetMaxRows(); ++row) {
        const double strain = GetCellDoubleOr(m_grid, 1, row, 0);
        const double ratio = GetCellDoubleOr(m_grid, 2, row, 0);
        const double damping = GetCellDoubleOr(m_grid, 3, row, 0);
        if (strain != 0 && (ratio != 0 || damping != 0))
            m_working.emplace_back(strain, ratio, damping);
    }
    if (m_model)
        m_model->SetLabPoints(m_working);
}

void CRefOptimizeLaboDlg::OnGridChange(int, int)
{
    StoreGridInModel();
    RedrawGraph();
}

void CRefOptimizeLaboDlg::OnGridKeyDown(int* keyCode, int)
{
    if (!keyCode || *keyCode != 46 || m_grid->GetEditMode())
        return;
    ClearSelectedGridCells(m_grid);
    StoreGridInModel();
    RedrawGraph();
}

void CRefOptimizeLaboDlg::OnReferenceValues()
{
    const std::vector<LabPoint> points = AskReferencePoints(this, 100.0);
    if (!points.empty()) {
        ClearSelectedGridCells(m_grid);
        ClearCells(m_grid, 1, 1, 3, m_grid->GetMaxRows());
        PutLabPoints(m_grid, points, 4);
    }
    StoreGridInModel();
    RedrawGraph();
}

void CRefOptimizeLaboDlg::OnDrawSettings()
{
    if (!m_model)
        return;
    CRefColorLaboDlg settings(this);
    settings.SetTarget(m_model);
    RunDrawSettings(settings);
}

QMenu* CRefOptimizeLaboDlg::ContextMenuAt(const QPoint& globalPos)
{
    return GridOrGraphMenuAt(globalPos, m_grid, [this] {
        StoreGridInModel();
        RedrawGraph();
    });
}

void CRefOptimizeLaboDlg::OnOK()
{
    if (m_model)
        m_model->SetLabPoints(m_working);
    if (m_working.size() < 3) {
        ShowMessageBox(kTooFew, kCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!HasNoBlankCells(m_grid, static_cast<int>(m_working.size()))) {
        AfxMessageBox(kBlankCells, MB_OK);
        return;
    }
    accept();
}

void CRefOptimizeLaboDlg::keyPressEvent(QKeyEvent* event)
{
    if (HandleMaterialDialogKey(this, event, {m_grid}))
        return;
    QDialog::keyPressEvent(event);
}
