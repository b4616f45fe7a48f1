/*
 * Offers two ways of setting the waveform, each with a picture, a read-only feature list and a
 * radio button, and switches between them after a confirmation. A picture click goes to OnPicture
 * and a newly checked radio to OnRadio; both compare with m_current, ask through Confirm and end
 * in Switch. The radios hold the visible choice and m_current the one in force, so they differ
 * while a radio change awaits its answer. SetModel has to come before ApplyStartMethod, which
 * shows the stored method without asking.
 */
#include "ResWaveSetSelDlg.h"
#include "GridCells.h"
#include "KoResData.h"
#include "MessageBox.h"
#include "ResWaveIds.h"
#include "ResWaveStrings.h"
#include "ResponseAnalysisSetting.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// A picture that reports clicks and paints the method's bitmap, plain when
// chosen and dimmed otherwise.
class MethodPictureItem : public QWidget {
public:
    MethodPictureItem(CResWaveSetSelDlg* page, int k) : QWidget(page), m_page(page), m_k(k)
    {
        m_bitmap = CResWaveSetSelDlg::MethodPicture(k);
        // A plain blue sheet as large as the bitmap; paintEvent scales both to the widget before
        // ComposeOptionBitmap combines them.
        m_frame = QImage(m_bitmap.size(), QImage::Format_RGB32);
        m_frame.fill(QColor(50, 100, 255));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(ResWaveText(k == 0 ? RwText::MethodSimple : RwText::MethodOneDim));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The bitmap is made 2 pixels smaller than the widget each way, while the frame fills it.
        // The choice is read from the page at each paint, so after a change update() is enough.
        const QImage img = ComposeOptionBitmap(m_bitmap.scaled(size() - QSize(2, 2), Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation),
                                               m_frame.scaled(size()), size(), m_page->ChosenIndex() == m_k, 1, 3);
        p.drawImage(0, 0, img);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_page->OnPicture(m_k);
    }

private:
    CResWaveSetSelDlg* m_page;
    int m_k;
    QImage m_bitmap;
    QImage m_frame;
};

} // namespace

CResWaveSetSelDlg::CResWaveSetSelDlg(QWidget* parent) : ResWavePage(parent)
{
    SetDlgCtrlID(this, IDD);
    const RwText names[2] = {RwText::MethodSimple, RwText::MethodOneDim};
    const RwText features[2] = {RwText::FeaturesSimple, RwText::FeaturesOneDim};
    for (int k = 0; k < 2; ++k) {
        m_radios[k] = new QRadioButton(ResWaveText(names[k]), this);
        SetDlgCtrlID(m_radios[k], 1203 + k);
        // The radio that became checked acts, once per change, however it was checked.
        connect(m_radios[k], &QRadioButton::toggled, this, [this, k](bool on) { if (on) OnRadio(k); });
        m_pictures[k] = new MethodPictureItem(this, k);
        SetDlgCtrlID(m_pictures[k], 1160 + k);
        CSpread7* g = new CSpread7(this);
        SetDlgCtrlID(g, k == 0 ? 1159 : 1162);
        g->SetMaxCols(2);
        g->SetMaxRows(1);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setWordWrap(true);
        // The text has to be in the grid before LayoutControls runs, because the row height is
        // worked out from its line breaks.
        SetCellText(g, 2, 1, ResWaveText(features[k]));
        SetCellLock(g, 1, 1, TRUE);
        SetCellLock(g, 2, 1, TRUE);
        g->setFocusPolicy(Qt::NoFocus);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        m_features[k] = g;
    }
    LayoutControls();
}

void CResWaveSetSelDlg::LayoutControls()
{
    auto place = [this](QWidget* w, int x, int y, int cx, int cy) {
        w->setGeometry(MapDialogRect(this, QRect(x, y, cx, cy)));
    };
    place(m_pictures[0], 65, 50, 200, 155);
    place(m_pictures[1], 284, 50, 200, 155);
    place(m_features[0], 65, 213, 200, 89);
    place(m_features[1], 284, 213, 200, 89);
    place(m_radios[0], 65, 35, 120, 12);
    place(m_radios[1], 284, 35, 160, 12);
    for (CSpread7* g : m_features) {
        g->SetColWidth(1, 6);
        g->SetColWidth(2, g->width() - 10);
        // The whole text, from its first line (the grid scrolls when it is taller).
        const int lines = static_cast<int>(GetCellText(g, 2, 1).count(QLatin1Char('\n'))) + 1;
        // With 12 lines at a spacing of 16 the text needs 12 * 16 + 6 = 198 pixels; in a grid 150
        // high that beats 146 and the grid scrolls. A short text gets the grid's own height.
        g->SetRowHeight(1, std::max(g->height() - 4, lines * g->fontMetrics().lineSpacing() + 6));
    }
}

void CResWaveSetSelDlg::SetModel(int method, clsKoResData* data, ResponseAnalysisSetting* settings)
{
    // Only keeps the values; the radios stay as they are until ApplyStartMethod. Either pointer
    // may be null, since Switch tests them.
    m_start = method;
    m_data = data;
    m_settings = settings;
}

void CResWaveSetSelDlg::ApplyStartMethod()
{
    const QSignalBlocker b0(m_radios[0]), b1(m_radios[1]);  // the method read, no switch
    m_radios[WAVE_METHOD_SIMPLE]->setChecked(m_start == WAVE_METHOD_SIMPLE);
    m_radios[WAVE_METHOD_ONE_DIM]->setChecked(m_start == WAVE_METHOD_ONE_DIM);
    // Set by hand because the blocked signals kept OnRadio from running; a later click would
    // otherwise be compared with the old method.
    m_current = m_start;
    update();
}

int CResWaveSetSelDlg::ChosenIndex() const { return m_radios[1]->isChecked() ? 1 : 0; }

bool CResWaveSetSelDlg::Confirm()
{
    return ShowMessageBox(LoadResString(IDS_RESWAVE_SWITCH_METHOD), LoadResString(IDS_RESWAVE_CONFIRM),
                          MB_OKCANCEL | MB_ICONQUESTION)
        == IDOK;
}

void CResWaveSetSelDlg::Switch(int k)
{
    // The window rearranges its steps and rebuilds the derived data first;
    // then the results of the method left are cleared.
    if (m_methodHandler)
        m_methodHandler(k);
    if (k == WAVE_METHOD_ONE_DIM) {
        if (m_settings)
            m_settings->ClearResults();
    } else if (m_data) {
        m_data->m_ResWave.SetRatioModel(0);
    }
    // Set after the handler, so CurrentMethod() still gives the method being left while the window
    // rearranges its steps.
    m_current = k;
    for (QWidget* p : m_pictures)
        p->update();
}

void CResWaveSetSelDlg::OnPicture(int k)
{
    // A click on the method in force ends before the question. A refusal needs no undoing, as the
    // radios are changed only below.
    if (k == m_current || !Confirm())
        return;
    const QSignalBlocker b0(m_radios[0]), b1(m_radios[1]);  // confirmed here already
    m_radios[k]->setChecked(true);
    m_radios[1 - k]->setChecked(false);
    Switch(k);
}

void CResWaveSetSelDlg::OnRadio(int k)
{
    Q_UNUSED(k);
    const int chosen = ChosenIndex();
    if (chosen == m_current)
        return;
    if (!Confirm()) {
        // The radio has already moved when the question appears, so a refusal moves it back. That
        // enters OnRadio again, where the choice equals m_current and the call ends without a
        // second question.
        m_radios[m_current]->setChecked(true);
        return;
    }
    Switch(chosen);
}

QImage CResWaveSetSelDlg::MethodPicture(int k)
{
    // An embankment on its ground with the response-ratio line beside it: a
    // straight line for the simple method, a zigzag over a layered column for
    // the one-dimensional analysis.
    QImage img(300, 250, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ground(200, 170, 120), body(150, 200, 120), water(120, 170, 255);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(ground);
    p.drawRect(10, 170, 280, 70);
    QPainterPath embankment;
    embankment.moveTo(20, 170);
    embankment.lineTo(100, 80);
    embankment.lineTo(150, 80);
    embankment.lineTo(230, 170);
    embankment.closeSubpath();
    p.setBrush(body);
    p.drawPath(embankment);
    if (k == 1) {
        // The layered soil column at the axis.
        const QColor layers[] = {QColor(170, 220, 140), QColor(140, 190, 110), QColor(220, 190, 140),
                                 QColor(190, 160, 110)};
        // Four blocks of 40 pixels reach from the crest at y = 80 down to 80 + 4 * 40 = 240, the
        // lower edge of the ground.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(layers[i]);
            p.drawRect(115, 80 + i * 40, 20, 40);
        }
    }
    p.setPen(QPen(water, 2, Qt::DashLine));
    p.drawLine(10, 150, 60, 150);
    // The ratio axis and line.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(250, 60, 250, 240);
    p.setPen(QPen(QColor(220, 0, 0), 3));
    if (k == 0) {
        // Runs from the ground surface at y = 170 to the crest at 80; the zigzag starts deeper, at
        // the foot of the column at 240.
        p.drawLine(255, 170, 285, 80);
    } else {
        const QPoint zig[] = {{256, 240}, {262, 200}, {258, 170}, {272, 140}, {266, 110}, {285, 80}};
        p.drawPolyline(zig, 6);
    }
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRect(0, 10, 300, 30), Qt::AlignCenter,
               ResWaveText(k == 0 ? RwText::MethodSimple : RwText::MethodOneDim));
    return img;
}
