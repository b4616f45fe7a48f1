/*
 * Draws the pictures for the Word exports into memory images and keeps them in m_Pictures until
 * they are taken. A graph name is read in two ways: the slot functions turn it into the storage
 * key, and RouteWordPicture turns it into the painter family and row that draw it. The two Make
 * methods build the names from the project data and pass them down to DrawPicture, which does the
 * drawing and storing. Names, slots and routes must therefore be changed together: a name without
 * a slot is not drawn at all, and one without a route gives an empty frame.
 */
#include "ReportWord.h"

#include "DC.h"
#include "KoSliceQuant.h"
#include "MaterialForZelk.h"
#include "NoValue.h"
#include "PrintReport.h"
#include "ReportFigures.h"
#include "SofteningChapter.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace {

// The decimal number at the start of text: its leading digits, 0 when there
// are none.
int LeadingNumber(QStringView text)
{
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // Capped after each digit, so a long run of digits stops at INT_MAX and the 64-bit product
        // cannot overflow.
        n = std::min<qint64>(n * 10 + (c.unicode() - u'0'), INT_MAX);
    }
    return int(n);
}

// The number after the last '_'.
int NumberAfterLastUnderscore(const QString& name)
{
    // Without '_' lastIndexOf gives -1, so the search starts at 0 and the whole name is read. The
    // same holds for ':' in the next function.
    return LeadingNumber(QStringView(name).mid(name.lastIndexOf(u'_') + 1));
}

// The number after the last ':'.
int NumberAfterLastColon(const QString& name)
{
    return LeadingNumber(QStringView(name).mid(name.lastIndexOf(u':') + 1));
}

// The number between the last '_' and the last ':' (to the end without ':').
int NumberBetween(const QString& name)
{
    const qsizetype from = name.lastIndexOf(u'_') + 1;
    const qsizetype colon = name.lastIndexOf(u':');
    // For "FIT_Strain_2:5" from is 11 and colon is 12, so rest is "2". A colon that is absent or
    // lies before the last '_' is ignored.
    const QStringView rest = colon >= from ? QStringView(name).mid(from, colon - from) : QStringView(name).mid(from);
    return LeadingNumber(rest);
}

QString Entry(const QString& list, int k) { return list + QString::number(k); }

// A fixed slot of numbers first..last.
QString Fixed(const QString& list, int k, int first, int last)
{
    // A number outside the range gives an empty slot, and DrawPicture then skips the picture.
    return k >= first && k <= last ? Entry(list, k) : QString();
}

}  // namespace

// Reduces a graph name to its storage key by dropping variants and source indexes, so different
// names can share one key and the later picture replaces the earlier. The tests use contains and
// run in order, the first match deciding. An unknown name gives an empty string.
QString AnalysisPictureSlot(const QString& name)
{
    if (name == u"モデル図"_s)
        return name;
    for (const QString& list : {u"FIT_Strain_"_s, u"FIT_SR-NRelationship_"_s, u"FIT_DA_"_s, u"FIT_SRNDiagram_"_s}) {
        // The list number lies between '_' and ':'; the soil index after the colon is not part of
        // the key, so "FIT_DA_0:3" is stored as "FIT_DA_0".
        if (name.contains(list))
            return Entry(list, NumberBetween(name));
    }
    // The number must be read after the colon, because a variant can hold an underscore itself:
    // "最大変位量の円弧すべり_初期_探索結果:2" gives "最大変位量の円弧すべり:2".
    if (name.contains(u"最大変位量の円弧すべり_"_s))
        return Entry(u"最大変位量の円弧すべり:"_s, NumberAfterLastColon(name));
    if (name == u"Acc_0"_s || name == u"Acc_1"_s)
        return name;
    if (name.contains(u"コンター_"_s))
        return Fixed(u"コンター_"_s, NumberAfterLastUnderscore(name), 0, 3);
    if (name.contains(u"変位量_"_s))
        return Fixed(u"変位量_"_s, NumberAfterLastUnderscore(name), 0, 3);
    for (const QString& list :
         {u"SliceDamage_"_s, u"SliceDA_"_s, u"SliceAngle_"_s, u"SliceVertical_"_s, u"SliceShear_"_s}) {
        if (name.contains(list))
            return Entry(list, NumberAfterLastUnderscore(name));
    }
    // The text in brackets is dropped and only the final number counts: "地震波形_時間加速度(天端)_3" gives
    // "地震波形_時間加速度_3".
    if (name.contains(u"地震波形_時間加速度"_s))
        return Fixed(u"地震波形_時間加速度_"_s, NumberAfterLastUnderscore(name), 0, 5);
    if (name.contains(u"地震波形_加速度応答スペクトル"_s))
        return Fixed(u"地震波形_加速度応答スペクトル_"_s, NumberAfterLastUnderscore(name), 1, 2);
    if (name.contains(u"地震波形_フーリエスペクトル"_s))
        return Fixed(u"地震波形_フーリエスペクトル_"_s, NumberAfterLastUnderscore(name), 1, 2);
    if (name.contains(u"応答倍率_簡易"_s) || name.contains(u"応答倍率_1次元"_s))
        return u"応答倍率"_s;
    if (name.contains(u"堤体計算位置"_s))
        return u"堤体計算位置"_s;
    if (name.contains(u"減衰特性の詳細_"_s))
        return Entry(u"減衰特性の詳細_"_s, NumberBetween(name));
    if (name.contains(u"観測位置"_s))
        return u"観測位置"_s;
    return {};
}

// The result equals the analysis key of entry 0, "FIT_Strain_0" for instance, so both kinds of
// report use the same place in m_Pictures.
QString MaterialPictureSlot(const QString& name)
{
    // The material sheet's pictures are entry 0 of the fitting lists.
    for (const QString& list : {u"FIT_Strain"_s, u"FIT_SR-NRelationship"_s, u"FIT_DA"_s, u"FIT_SRNDiagram"_s}) {
        if (name.contains(list))
            return list + u"_0"_s;
    }
    return {};
}

// Chooses the painter family and the row within the table of the given kind. Row numbers mean
// different things in the two tables, which is why the kind travels with the request to the
// painter. An unknown kind or name gives the default route.
FrameRoute RouteWordPicture(int kind, const QString& name)
{
    struct Row {
        const char16_t* text;
        const char16_t* also;  // a second fragment the name must hold too
        bool whole;            // the whole name must equal text
        bool more;             // the name must hold more than text
        FrameFamily family;
    };
    static constexpr Row kAnalysis[] = {
        {u"モデル図", nullptr, true, false, FrameFamily::SlopeStability},
        {u"FIT_Strain_", nullptr, false, true, FrameFamily::Fitting},
        {u"FIT_SR-NRelationship_", nullptr, false, true, FrameFamily::Fitting},
        {u"FIT_DA_", nullptr, false, true, FrameFamily::Fitting},
        {u"FIT_SRNDiagram_", nullptr, false, true, FrameFamily::Fitting},
        {u"最大変位量の円弧すべり", u"探索結果", false, false, FrameFamily::SlopeStability},
        {u"最大変位量の円弧すべり_", nullptr, false, false, FrameFamily::SlopeStability},
        {u"Acc_", nullptr, false, false, FrameFamily::SlopeStability},
        {u"コンター_", nullptr, false, false, FrameFamily::SlopeStability},
        {u"変位量_", nullptr, false, false, FrameFamily::SlopeStability},
        {u"Slice", nullptr, false, false, FrameFamily::SlopeStability},
        {u"地震波形_", nullptr, false, false, FrameFamily::ResponseWave},
        {u"応答倍率_", nullptr, false, false, FrameFamily::ResponseWave},
        {u"堤体計算位置", nullptr, false, false, FrameFamily::ResponseWave},
        {u"減衰特性の詳細_", nullptr, false, true, FrameFamily::ResponseWave},
        {u"観測位置", nullptr, false, false, FrameFamily::ResponseWave},
    };
    static constexpr Row kMaterial[] = {
        {u"FIT_Strain", nullptr, false, false, FrameFamily::Fitting},
        {u"FIT_SR-NRelationship", nullptr, false, false, FrameFamily::Fitting},
        {u"FIT_DA", nullptr, false, false, FrameFamily::Fitting},
        {u"FIT_SRNDiagram", nullptr, false, false, FrameFamily::Fitting},
    };
    // The first hit wins, so the narrower row must stand first: a circle name holding 探索結果 gets
    // row 6, the other circle names with the underscore get row 7. Inserting or moving a row
    // renumbers those after it, and the painters receive these numbers.
    const auto route = [&name](const auto& rows) -> FrameRoute {
        int i = 0;
        for (const Row& r : rows) {
            // Counted before the test so that rows start at 1, leaving 0 free for DrawPicture to
            // read as no match.
            ++i;
            const QString text = QString::fromUtf16(r.text);
            const bool hit = r.whole ? name == text
                                     : name.contains(text) && (!r.also || name.contains(QString::fromUtf16(r.also)))
                                           && (!r.more || name != text);
            if (hit)
                return {i, r.family};
        }
        return {};
    };
    if (kind == REPORT_ANALYSIS)
        return route(kAnalysis);
    if (kind == REPORT_MATERIAL)
        return route(kMaterial);
    return {};
}

// The analysis names are tried first. "FIT_Strain" without a number fails there, as those lists
// need the trailing underscore, and ends up as "FIT_Strain_0" through the material names.
static QString StoreSlot(const QString& graphName)
{
    QString slot = AnalysisPictureSlot(graphName);
    return slot.isEmpty() ? MaterialPictureSlot(graphName) : slot;
}

// An image already in the slot is replaced; a name without a slot is dropped silently.
void CReportWord::StoreWordPicture(const QString& graphName, QImage image)
{
    const QString slot = StoreSlot(graphName);
    if (!slot.isEmpty())
        m_Pictures[slot] = std::move(image);
}

// Moves the image out and removes the entry, so a second call for the same slot gives a null
// image. An unknown name looks up the empty key, under which nothing is stored here, and also
// gives a null image.
QImage CReportWord::TakeWordPicture(const QString& graphName)
{
    const auto it = m_Pictures.find(StoreSlot(graphName));
    if (it == m_Pictures.end())
        return {};
    QImage image = std::move(it->second);
    m_Pictures.erase(it);
    return image;
}

bool CReportWord::HasWordPicture(const QString& graphName) const
{
    return m_Pictures.count(StoreSlot(graphName)) != 0;
}

// Replaces the painter of one family. An empty painter is allowed: DrawPicture then leaves just
// the white frame.
void CReportWord::SetFigurePainter(FrameFamily family, ReportPagePainter::FigurePainter painter)
{
    m_figures[int(family)] = std::move(painter);
}

// Common path for both kinds of report. The picture is stored and the progress step made even when
// no painter draws, but an empty slot or an empty rectangle ends the call before either.
void CReportWord::DrawPicture(int kind, const QString& graphName, const QString& slot, const QRect& rect)
{
    if (slot.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    QImage image(rect.width(), rect.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The context works on the local image, so the inner block ends its life before the image
        // is moved into m_Pictures.
        CDC dc(&image);
        const int oldMode = dc.SetBkMode(TRANSPARENT);
        // Keeps a figure that draws beyond its frame inside the picture.
        dc.IntersectClipRect(0, 0, rect.width(), rect.height());
        // White inside a one-pixel black border: the context's default pen and brush.
        dc.Rectangle(0, 0, rect.width(), rect.height());
        const FrameRoute route = RouteWordPicture(kind, graphName);
        const ReportPagePainter::FigurePainter& figure = m_figures[int(route.family)];
        if (route.row != 0 && figure) {
            // The frame passes the full graph name, not the slot, because the variant and the
            // index after the colon are lost in the slot.
            const CInsGraphFrame frame{graphName, CRect(0, 0, rect.width(), rect.height())};
            figure(FrameRequest{&frame, route, ReportTarget::WordPicture, &dc, kind});
        }
        dc.SetBkMode(oldMode);
        dc.SelectClipRgn(nullptr);
    }
    m_Pictures[slot] = std::move(image);
    if (m_progressStep)
        m_progressStep();
}

void CReportWord::DrawWordGraph(const QString& graphName, const QRect& rect)
{
    DrawPicture(REPORT_ANALYSIS, graphName, AnalysisPictureSlot(graphName), rect);
}

void CReportWord::DrawMaterialWordGraphs(const QString& graphName, const QRect& rect)
{
    DrawPicture(REPORT_MATERIAL, graphName, MaterialPictureSlot(graphName), rect);
}

// The names carry no number; MaterialPictureSlot adds the "_0".
void CReportWord::MakeMaterialWordPictures()
{
    const QRect rect(QPoint(0, 0), WordPictureSize::Fitting);
    for (const QString& name : {u"FIT_Strain"_s, u"FIT_SR-NRelationship"_s, u"FIT_DA"_s, u"FIT_SRNDiagram"_s})
        DrawMaterialWordGraphs(name, rect);
}

// Draws the pictures that the switches and the project data call for. The numbers in the names
// become slot numbers, so a counter that skips unselected items gives a dense list, while a fixed
// number keeps its place.
void CReportWord::MakeAnalysisWordPictures()
{
    const CPrintReport& report = m_report;
    const clsKoProject& project = report.m_Project;
    const clsKoPrint print = project.m_Print;  // a copy of the switches
    const auto on = [&print](int item) { return print.IsSelected(item); };
    const auto draw = [this](const QString& name, QSize size) { DrawWordGraph(name, QRect(QPoint(0, 0), size)); };
    const int method = project.m_ResData.m_WaveMethod;
    const bool pullBack = report.m_ResponseSettings.m_pullBack;

    // 1. The model figure, always.
    draw(u"モデル図"_s, WordPictureSize::Model);

    // 2. The fitting graphs of the softening soils, whatever the switches say.
    const clsKoSdParamCol& strain = project.m_DamageB.m_SdParams;
    const clsKoSrnParamCol& srn = project.m_DamageA.m_SrnParams;
    // The smallest of the four counts, so the index s is valid in each of the lists read below.
    const int n = std::min({project.m_Soils.GetCount(), strain.GetCount(), srn.GetDsCount(), srn.GetSrnCount()});
    // One counter for each list, since a soil may have one graph and lack another. If soils 1 and
    // 3 soften and only soil 3 has SR-N data, its graph is "FIT_SR-NRelationship_0:3", whatever
    // number its strain graph has.
    int ks = 0, kr = 0, kd = 0;
    for (int s = 0; s < n; ++s) {
        if (!project.m_Soils.GetAt(s).m_Softening)
            continue;
        const int srnData = srn.GetSrnAt(s).GetCount();
        // The DA graphs go with their chapter part: the same test.
        const bool daFitted = AlphaCurveFitted(srn.GetDsAt(s));
        const QString soil = u":"_s + QString::number(s);
        // The strain graph goes with its chapter: the one test both use.
        if (HasSofteningPicture(s))
            draw(u"FIT_Strain_"_s + QString::number(ks++) + soil, WordPictureSize::Fitting);
        if (srnData >= 1)
            draw(u"FIT_SR-NRelationship_"_s + QString::number(kr++) + soil, WordPictureSize::Fitting);
        if (daFitted) {
            // The DA graph and its SRN diagram share kd, so equal numbers in the two lists belong
            // to the same soil.
            draw(u"FIT_DA_"_s + QString::number(kd) + soil, WordPictureSize::Fitting);
            draw(u"FIT_SRNDiagram_"_s + QString::number(kd) + soil, WordPictureSize::Fitting);
            ++kd;
        }
    }

    // 3. Slip-circle figures, one counter for all.
    if (on(kItemCircleFigures)) {
        // The slip results are read once, ahead of the figures, and only when a search figure is
        // selected. Read is given a temporary copy of the project.
        if (on(kItemInitialSearchFigure) || on(kItemResearchFigure))
            m_report.m_SlipResults.Read(clsKoProject(project));
        // The counter runs on from the initial to the critical circles, so a slot depends on what
        // is selected before it. With only kItemMinKhyCircleFigure and kItemMaxDisplacementSlip on
        // inside their groups, these get 0 and 1. Code that fetches the pictures has to count in
        // the same order.
        int k = 0;
        const auto circle = [&](const QString& variant) {
            draw(u"最大変位量の円弧すべり_"_s + variant + u":"_s + QString::number(k++), WordPictureSize::Circle);
        };
        if (on(kItemInitialCircleFigures)) {
            if (on(kItemMinFsCircleFigure))
                circle(u"EnumPCSfsmin"_s);
            if (on(kItemMinKhyCircleFigure))
                circle(u"EnumPCSkhmin"_s);
            if (on(kItemInitialSearchFigure))
                circle(u"初期_探索結果"_s);
        }
        if (on(kItemCriticalCircleFigures)) {
            if (on(kItemMaxDisplacementInitial))
                circle(u"EnumPCSdmaxinit"_s);
            if (on(kItemMaxDisplacementSlip))
                circle(u"EnumPCSdmax"_s);
            if (on(kItemShortestSlipInitial))
                circle(u"EnumPCStmininit"_s);
            if (on(kItemShortestSlipSlip))
                circle(u"EnumPCStmin"_s);
            if (on(kItemResearchFigure))
                circle(u"臨界_探索結果"_s);
        }
    }

    // 4 to 6. Accelerations, contours, displacements.
    if (on(kItemAverageAcceleration)) {
        draw(u"Acc_0"_s, WordPictureSize::Acceleration);
        draw(u"Acc_1"_s, WordPictureSize::Acceleration);
    }
    if (on(kItemContours)) {
        for (int i = 0; i < 4; ++i) {
            // Relies on the four contour items having consecutive values from kItemDamageContour.
            // The number is fixed to the item: with only the third one on, the picture is "コンター_2"
            // and the other slots stay empty.
            if (on(kItemDamageContour + i))
                draw(u"コンター_"_s + QString::number(i), WordPictureSize::Contour);
        }
    }
    if (on(kItemDisplacements)) {
        for (int i = 0; i < 4; ++i)
            draw(u"変位量_"_s + QString::number(i), WordPictureSize::Displacement);
    }

    // 7. Slice histories: as many slices as the slice-quantity file holds.
    if (on(kItemSliceHistory)) {
        clsKoSliceQuant slices;
        // The last result text holds the slice quantities. If it does not open, no slice picture
        // is drawn.
        if (slices.Open(project.m_ResultTexts[clsKoProject::kResultTextCount - 1])) {
            const int m = slices.GetSliceCount();
            slices.Close();
            // Five pictures for each slice, numbered by slice: three slices give 15 pictures with
            // the numbers 0 to 2 in every list.
            for (int k = 0; k < m; ++k) {
                for (const QString& q :
                     {u"SliceDamage_"_s, u"SliceDA_"_s, u"SliceAngle_"_s, u"SliceVertical_"_s, u"SliceShear_"_s})
                    draw(q + QString::number(k), WordPictureSize::Slice);
            }
        }
    }

    // 8 to 12. The waves and the response ratio.
    if (on(kItemSettingInputWave))
        draw(u"地震波形_時間加速度_0"_s, WordPictureSize::Waveform);
    // The response-ratio picture is one slot: drawn once, with the
    // one-dimensional drawing when both methods' items ask for it.
    const bool simpleRatio = (on(kItemSettingRatioTable) && method == WAVE_METHOD_SIMPLE) || on(kItemSimpleRatio);
    const bool oneDimRatio = (on(kItemSettingRatioTable) || on(kItemOneDimRatio)) && method == WAVE_METHOD_ONE_DIM;
    // Both names lead to the slot 応答倍率, so drawing the two in turn would only overwrite the first.
    if (oneDimRatio)
        draw(u"応答倍率_1次元"_s, WordPictureSize::ResponseRatio);
    else if (simpleRatio)
        draw(u"応答倍率_簡易"_s, WordPictureSize::ResponseRatio);
    // Draws one set of three: time history, response spectrum and Fourier spectrum under the same
    // number. The slot functions accept only 1 and 2 for the spectra, so other numbers would lose
    // them.
    const auto waves = [&](const QString& variant, int slot) {
        const QString tail = variant + u"_"_s + QString::number(slot);
        draw(u"地震波形_時間加速度"_s + tail, WordPictureSize::Waveform);
        draw(u"地震波形_加速度応答スペクトル"_s + tail, WordPictureSize::Waveform);
        draw(u"地震波形_フーリエスペクトル"_s + tail, WordPictureSize::Waveform);
    };
    // This and the next set both use number 1. They cannot overwrite each other, because each asks
    // for a different wave method.
    if (on(kItemSimpleSeismicWave) && method == WAVE_METHOD_SIMPLE)
        waves(QString(), 1);
    if (on(kItemOneDimSeismicWave) && method == WAVE_METHOD_ONE_DIM)
        waves(pullBack ? u"(元)"_s : QString(), 1);

    // 13 to 19.
    if (on(kItemSimplePosition) || on(kItemOneDimPosition))
        draw(u"堤体計算位置"_s, WordPictureSize::CalcPosition);
    if (on(kItemSoilColumn)) {
        int k = 0;
        const MaterialList& materials = report.m_ResponseSettings.m_materials;
        for (int j = 0; j < int(materials.size()); ++j) {
            // A null entry gets -1 and is passed over like any code other than 1 or 3. For the
            // codes 2, 1, null, 3 the names end in "_0:1" and "_1:3": k numbers the pictures, j
            // keeps the place in the material list.
            const int code = materials[size_t(j)] ? materials[size_t(j)]->GetTypeCode() : -1;
            if (code == 1)
                draw(u"減衰特性の詳細_"_s + QString::number(k++) + u":"_s + QString::number(j), WordPictureSize::Damping);
            else if (code == 3)
                draw(u"(実験データ)減衰特性の詳細_"_s + QString::number(k++) + u":"_s + QString::number(j),
                     WordPictureSize::Damping);
        }
    }
    if (on(kItemOneDimAnalysisConditions))
        draw(u"観測位置"_s, WordPictureSize::Observation);
    // Number 2 keeps the pulled-back set beside the original one, which holds number 1.
    if (on(kItemPulledBackWave) && pullBack)
        waves(u"(引き戻し)"_s, 2);
    // The three single waves use the fixed numbers 3 to 5, so leaving one out does not shift the
    // others.
    if (on(kItemCrestWave))
        draw(u"地震波形_時間加速度(天端)_3"_s, WordPictureSize::Waveform);
    if (on(kItemBaseWave))
        draw(u"地震波形_時間加速度(底面)_4"_s, WordPictureSize::Waveform);
    // Besides its switch, this wave needs at least one segment and at least one ratio; with either
    // list empty the slot is left without a picture.
    if (on(kItemAnalysisBaseWave) && !report.m_ResponseSettings.m_segments.empty() && !project.m_ResData.m_ResWave.m_Ratios.empty())
        draw(u"地震波形_時間加速度(解析基盤)_5"_s, WordPictureSize::Waveform);
}
