/*
 * Lets the user edit the frequency, mesh and iteration settings of a response analysis and keeps
 * the fields in step with a ResponseAnalysisSetting owned elsewhere. SetModel has to come first,
 * since Refresh and Store do nothing without data. Refresh carries the settings into the fields;
 * Store carries the fields back and starts a recompute only if the settings differ from
 * m_snapshot. Most edits that act at once run Store and then Refresh, so that derived values
 * follow.
 */
#include "ResWaveAnaCondDlg.h"
#include "ExpEdit.h"
#include "KoResData.h"
#include "NoValue.h"
#include "ResWaveLayerTexts.h"
#include "ResWaveWidgets.h"
#include "WindowHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

CResWaveAnaCondDlg::CResWaveAnaCondDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    // Positions in this constructor are dialog units; MapDialogRect converts them for the widget.
    auto at = [this](int x, int y, int cx, int cy) { return MapDialogRect(this, QRect(x, y, cx, cy)); };
    auto group = [&](RwLayerText text, const QRect& du) {
        auto* g = new QGroupBox(ResWaveLayerText(text), this);
        g->setGeometry(at(du.x(), du.y(), du.width(), du.height()));
        // Frames are siblings of the controls they surround, so they go to the bottom of the
        // stacking order and do not cover them.
        g->lower();
        return g;
    };
    auto edit = [&](int id, const QRect& du) {
        auto* e = new CExpEdit(this);
        SetDlgCtrlID(e, id);
        e->setGeometry(at(du.x(), du.y(), du.width(), du.height()));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    auto label = [&](RwLayerText text, const QRect& du) { return MakeLabel(this, ResWaveLayerText(text), du); };

    group(RwLayerText::FrequencyGroup, QRect(14, 10, 250, 66));
    label(RwLayerText::MinFrequency, QRect(24, 27, 90, 10));
    m_minFrequency = edit(1177, QRect(120, 25, 60, 12));
    m_minFrequency->SetRealInput(6, 1, 0, 9999.9, NO_VALUE);
    // Read-only because it is shown but not taken back: Store does not read the lowest frequency,
    // the time step or the node count.
    m_minFrequency->setReadOnly(true);
    label(RwLayerText::HzUnit, QRect(184, 27, 30, 10));
    label(RwLayerText::MaxFrequency, QRect(24, 43, 90, 10));
    m_maxFrequency = edit(1179, QRect(120, 41, 60, 12));
    m_maxFrequency->SetRealInput(6, 1, 0, 9999.9, NO_VALUE);
    label(RwLayerText::HzUnit, QRect(184, 43, 30, 10));
    label(RwLayerText::TimeStep, QRect(24, 59, 90, 10));
    m_timeStep = edit(1117, QRect(120, 57, 60, 12));
    m_timeStep->SetRealInput(8, 5, 0, 99.99999, NO_VALUE);
    m_timeStep->setReadOnly(true);
    label(RwLayerText::SecondsUnit, QRect(184, 59, 30, 10));

    group(RwLayerText::MeshGroup, QRect(14, 86, 250, 66));
    m_auto = new QRadioButton(ResWaveLayerText(RwLayerText::MeshAuto), this);
    SetDlgCtrlID(m_auto, 1178);
    m_auto->setGeometry(at(24, 101, 80, 11));
    m_typed = new QRadioButton(ResWaveLayerText(RwLayerText::MeshTyped), this);
    SetDlgCtrlID(m_typed, 1180);
    m_typed->setGeometry(at(24, 117, 80, 11));
    m_meshWidth = edit(1181, QRect(120, 116, 60, 12));
    m_meshWidth->SetRealInput(9, 3, 0.001, 9999.999, NO_VALUE);
    label(RwLayerText::MetreUnit, QRect(184, 118, 30, 10));
    label(RwLayerText::NodeCount, QRect(24, 135, 90, 10));
    m_nodeCount = edit(1118, QRect(120, 133, 60, 12));
    m_nodeCount->SetIntInput(7, 0, 1000000, NO_VALUE_INT);
    m_nodeCount->setReadOnly(true);
    // All four radio buttons share this page as parent, and Qt makes such siblings exclusive by
    // default. Without the two groups, choosing a mesh option would uncheck the kind of analysis.
    auto* meshButtons = new QButtonGroup(this);
    meshButtons->addButton(m_auto);
    meshButtons->addButton(m_typed);

    auto* kindFrame = new QGroupBox(this);  // the kind of analysis has no caption
    kindFrame->setGeometry(at(280, 14, 258, 38));
    kindFrame->lower();
    m_complex = new QRadioButton(ResWaveLayerText(RwLayerText::ComplexResponse), this);
    SetDlgCtrlID(m_complex, 1182);
    m_complex->setGeometry(at(290, 22, 120, 11));
    m_equivalent = new QRadioButton(ResWaveLayerText(RwLayerText::EquivalentLinear), this);
    SetDlgCtrlID(m_equivalent, 1183);
    m_equivalent->setGeometry(at(290, 36, 120, 11));
    auto* kindButtons = new QButtonGroup(this);
    kindButtons->addButton(m_complex);
    kindButtons->addButton(m_equivalent);

    group(RwLayerText::OptionsGroup, QRect(280, 62, 258, 90));
    label(RwLayerText::MaxIterations, QRect(290, 79, 150, 10));
    m_iterations = edit(1184, QRect(430, 77, 50, 12));
    m_iterations->SetIntInput(5, 1, 99999, NO_VALUE_INT);
    label(RwLayerText::StrainRatio1, QRect(290, 96, 150, 10));
    label(RwLayerText::StrainRatio2, QRect(290, 107, 150, 10));
    m_strainRatio = edit(1185, QRect(430, 101, 50, 12));
    m_strainRatio->SetRealInput(5, 1, 0, 100, NO_VALUE);
    label(RwLayerText::PercentUnit, QRect(484, 103, 20, 10));
    label(RwLayerText::Tolerance, QRect(290, 129, 150, 10));
    m_tolerance = edit(1079, QRect(430, 127, 50, 12));
    m_tolerance->SetRealInput(5, 1, 0.1, 100, NO_VALUE);
    label(RwLayerText::PercentUnit, QRect(484, 129, 20, 10));

    // On the radio that became checked: once per change, from the mouse, the
    // keyboard and the accessibility tree alike.
    connect(m_auto, &QRadioButton::toggled, this, [this](bool on) { if (on) OnAutoMesh(); });
    connect(m_typed, &QRadioButton::toggled, this, [this](bool on) { if (on) OnTypedMesh(); });
    connect(m_complex, &QRadioButton::toggled, this, [this](bool on) { if (on) UpdateEnables(); });
    connect(m_equivalent, &QRadioButton::toggled, this, [this](bool on) { if (on) UpdateEnables(); });
    // Only these two fields act when they lose the focus. The iteration limit, strain ratio and
    // tolerance have no handler and are picked up by the next Store.
    connect(m_maxFrequency, &CExpEdit::KillFocus, this, &CResWaveAnaCondDlg::OnMaxFrequencyLeft);
    connect(m_meshWidth, &CExpEdit::KillFocus, this, &CResWaveAnaCondDlg::OnMeshWidthLeft);
}

CResWaveAnaCondDlg::~CResWaveAnaCondDlg() = default;

void CResWaveAnaCondDlg::SetModel(clsKoResData* data, ResponseAnalysisSetting* settings)
{
    // Both pointers are set together or not at all, which is why the other methods test m_data
    // alone before using m_settings.
    if (!data || !settings)
        return;
    m_data = data;
    m_settings = settings;
    // The starting point for the comparison in Store, so that storing untouched settings does not
    // count as a change.
    m_snapshot.CopyFrom(*settings);
}

void CResWaveAnaCondDlg::Refresh()
{
    if (!m_data)
        return;
    ResponseAnalysisSetting& s = *m_settings;
    s.BuildMesh();
    m_minFrequency->SetDouble(s.m_minFrequency);
    // Written as a negation so that NaN is caught along with zero and negative values. The default
    // goes into the settings themselves, not just into the field.
    if (!(s.m_maxFrequency > 0))
        s.m_maxFrequency = DefaultMaxFrequency(m_data->m_ResWave.m_TimeStep);
    m_maxFrequency->SetDouble(s.m_maxFrequency);
    m_timeStep->SetDouble(m_data->m_ResWave.m_TimeStep);
    // Without the blockers setChecked would run OnAutoMesh or OnTypedMesh, whose Store would read
    // back fields that are not filled yet. They last until the end of this method.
    const QSignalBlocker autoBlocker(m_auto), typedBlocker(m_typed), complexBlocker(m_complex),
        equivalentBlocker(m_equivalent);  // the settings shown, no user action
    (s.m_autoMeshWidth ? m_auto : m_typed)->setChecked(true);
    m_meshWidth->SetDouble(s.m_autoMeshWidth ? s.AutoMeshWidth() : s.m_meshWidth);
    m_nodeCount->SetInt(s.GetNodeCount());
    (s.m_equivalentLinear ? m_equivalent : m_complex)->setChecked(true);
    m_iterations->SetInt(static_cast<int>(s.m_maxIterations));
    m_strainRatio->SetDouble(s.m_strainRatio);
    m_tolerance->SetDouble(s.m_tolerance);
    // Called by hand because the blocked toggled signals cannot do it.
    UpdateEnables();
}

void CResWaveAnaCondDlg::Store()
{
    if (!m_data)
        return;
    ResponseAnalysisSetting& s = *m_settings;
    s.m_maxFrequency = m_maxFrequency->GetDouble();
    s.m_autoMeshWidth = m_auto->isChecked();
    // In automatic mode the field shows the automatic width, so that width is stored here too.
    // Changing to a typed width therefore starts from the automatic value.
    s.m_meshWidth = m_meshWidth->GetDouble();
    s.m_equivalentLinear = !m_complex->isChecked();
    // An emptied iteration value keeps the stored one: the iteration has no
    // use for an unset limit, strain ratio or tolerance (an unset limit would
    // read as some two thousand million passes).
    const int iterations = m_iterations->GetInt();
    if (iterations != NO_VALUE_INT)
        s.m_maxIterations = static_cast<unsigned>(iterations);
    if (const double v = m_strainRatio->GetDouble(); HasValue(v))
        s.m_strainRatio = v;
    if (const double v = m_tolerance->GetDouble(); HasValue(v))
        s.m_tolerance = v;
    // The comparison has to come before the snapshot is renewed below; the other way round no
    // change would ever be seen.
    if (!s.IsUnchanged(m_snapshot, static_cast<unsigned>(RecomputeKind::Conditions)))
        s.Recompute(RecomputeKind::Conditions);
    m_snapshot.CopyFrom(s);
}

void CResWaveAnaCondDlg::UpdateEnables()
{
    // The iteration fields apply to the equivalent linear method only. Disabled fields keep their
    // values, and Store still reads them.
    const bool iterate = m_equivalent->isChecked();
    for (CExpEdit* e : {m_iterations, m_strainRatio, m_tolerance})
        e->setEnabled(iterate);
    // OnMeshWidthLeft relies on this flag to ignore the field in automatic mode.
    m_meshWidth->setReadOnly(m_auto->isChecked());
}

void CResWaveAnaCondDlg::OnAutoMesh()
{
    if (!m_data)
        return;
    // The field is filled before Store, which reads it back; otherwise the last typed width would
    // be stored with the automatic mode.
    m_meshWidth->SetDouble(m_settings->AutoMeshWidth());
    Store();
    Refresh();
}

void CResWaveAnaCondDlg::OnTypedMesh()
{
    Store();
    Refresh();
}

void CResWaveAnaCondDlg::OnMaxFrequencyLeft()
{
    // Refresh follows so that an entry of 0 is replaced at once by the default derived from the
    // time step.
    Store();
    Refresh();
}

void CResWaveAnaCondDlg::OnMeshWidthLeft()
{
    if (!m_data || m_meshWidth->isReadOnly())
        return;
    // This bypasses Store: only the width, the node elevations and the count shown are updated,
    // with no recompute here. m_snapshot keeps the earlier state, so the next Store still compares
    // against that.
    m_settings->m_meshWidth = m_meshWidth->GetDouble();
    m_settings->BuildNodeElevations();
    m_nodeCount->SetInt(m_settings->GetNodeCount());
}
