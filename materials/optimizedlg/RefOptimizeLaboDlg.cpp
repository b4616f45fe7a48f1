#include "RefOptimizeLaboDlg.h"

#include "ExpButton.h"
#include "GridCells.h"
#include "MaterialGraph.h"
#include "MessageBox.h"
#include "NumberText.h"
#include "RefColorDlgs.h"
#include "RefRefValueDlg.h"
#include "Spread7.h"
#include "WindowHelpers.h"
#include "ZelkLaboDataModel.h"

#include <QContextMenuEvent>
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

CRefOptimizeLaboDlg::CRefOptimizeLaboDlg(QWidget* parent) : QDialog(parent)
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

    m_zoomIn = CreateGraphButton(this, 1078, GraphButton::ZoomIn, QStringLiteral("グラフ拡大"));
    m_zoomReset = CreateGraphButton(this, 1090, GraphButton::ZoomReset, QStringLiteral("グラフ縮小"));
    m_copy = CreateGraphButton(this, 1076, GraphButton::Copy, QStringLiteral("グラフの画像コピー"));
    m_settings = CreateGraphButton(this, 1048, GraphButton::Settings, QStringLiteral("描画設定"));
    connect(m_zoomIn, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnZoomIn);
    connect(m_zoomReset, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnZoomReset);
    connect(m_copy, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnCopyGraph);
    connect(m_settings, &QPushButton::clicked, this, &CRefOptimizeLaboDlg::OnDrawSettings);
    m_frame = new MaterialGraphFrame(this);
    SetDlgCtrlID(m_frame, 1167);
    m_frame->setMinimumSize(MapDialogRect(this, QRect(0, 0, 456, 155)).size().expandedTo(QSize(640, 280)));
    m_frame->SetDraw([this](const GraphScale& scale, const CRect& clip, const CRect& plot) {
        if (m_model)
            DrawGraph(*m_model, scale, clip, plot);
    });
    connect(m_frame, &MaterialGraphFrame::ZoomChanged, this, &CRefOptimizeLaboDlg::UpdateZoomInButton);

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
    auto* tools = new QHBoxLayout;
    tools->addStretch(1);
    for (CExpButton* b : {m_zoomIn, m_zoomReset, m_copy, m_settings})
        tools->addWidget(b);
    right->addLayout(tools);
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
    CRefRefValueDlg reference(this);
    reference.SetConfiningPressure(100.0);
    reference.DoModal();
    const std::vector<double> strain = reference.GetStrainList();
    const std::vector<double> ratio = reference.GetShearModulusRatioList();
    const std::vector<double> damping = reference.GetDampingList();
    if (!strain.empty()) {
        ClearSelectedGridCells(m_grid);
        ClearCells(m_grid, 1, 1, 3, m_grid->GetMaxRows());
        std::vector<LabPoint> points;
        for (size_t i = 0; i < strain.size(); ++i) {
            const double h = i < damping.size() && damping[i] >= 0 ? damping[i] : NO_VALUE;
            points.emplace_back(strain[i], i < ratio.size() ? ratio[i] : NO_VALUE, h);
        }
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
    connect(&settings, &CRefColorDlgBase::GraphChanged, m_frame, [this] { m_frame->update(); });
    settings.DoModal();
    RedrawGraph();
}

void CRefOptimizeLaboDlg::RedrawGraph()
{
    m_frame->Redraw();
}

void CRefOptimizeLaboDlg::UpdateZoomInButton()
{
    m_zoomIn->setEnabled(m_frame->Zoom() < MaterialGraphFrame::kMaxZoom);
}

void CRefOptimizeLaboDlg::OnZoomIn()
{
    if (m_frame->Zoom() < MaterialGraphFrame::kMaxZoom)
        m_frame->ZoomIn();
    UpdateZoomInButton();
}

void CRefOptimizeLaboDlg::OnZoomReset()
{
    m_frame->ZoomReset();
}

void CRefOptimizeLaboDlg::OnCopyGraph()
{
    m_frame->CopyToClipboard();
}

QMenu* CRefOptimizeLaboDlg::ContextMenuAt(const QPoint& globalPos)
{
    if (m_grid->rect().contains(m_grid->mapFromGlobal(globalPos)))
        return CreateGridEditMenu(this, m_grid, [this] {
            StoreGridInModel();
            RedrawGraph();
        });
    if (m_frame->rect().contains(m_frame->mapFromGlobal(globalPos)))
        return m_frame->CreateContextMenu();
    return nullptr;
}

void CRefOptimizeLaboDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = ContextMenuAt(event->globalPos())) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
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
