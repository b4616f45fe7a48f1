/*
 * Draws a finished layout twice, first into one PDF at 600 dpi and then into a PNG image per page,
 * and reads back placed field texts for comparison. Both passes go through the same page routine,
 * which lets the layout draw, hands the picture frames to an optional painter and outlines them
 * last. The waveform painter maps a frame's name to a channel of the report's series cache and
 * picks the matching wave record and graph type.
 */
#include "ReportRender.h"
#include "ReportFixture.h"

#include "GraphContext.h"
#include "WaveformGraph.h"

#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// A page as the layout draws it, its picture frames (which the page painter
// fills) outlined and named in grey.
void DrawPage(CInsAll3& layout, CDC& dc, int page, const FramePainter& painter)
{
    layout.DrawPage(&dc, page, page);
    if (painter) {
        for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames())
            painter(dc, f);
    }
    CPen grey(PS_DOT, 0, RGB(150, 150, 150));
    CFont small;
    // In MM_TWIPS 20 units are one point, so -160 is an 8 point character height.
    small.CreateFont(-160, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    CPen* oldPen = dc.SelectObject(&grey);
    // The null brush keeps the rectangles hollow; a filled one would cover what the painter has
    // just drawn.
    CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
    CFont* oldFont = dc.SelectObject(&small);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(130, 130, 130));
    for (const CInsGraphFrame& f : layout.GetPage(page)->GraphFrames()) {
        dc.Rectangle(f.rect.left, f.rect.top, f.rect.right, f.rect.bottom);
        // Y grows upwards in MM_TWIPS, so top - 100 puts the name inside the frame, below its
        // upper edge.
        dc.TextOut(f.rect.left + 100, f.rect.top - 100, f.name);
    }
    // The old objects go back before the local pen and font are destroyed, as a GDI object must
    // not be deleted while selected.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

} // namespace

// The field texts of a page of the real layout, by field number, in placing order.
QStringList FieldTexts(const CInsPage* page, int field)
{
    QStringList out;
    for (const CInsItem& item : page->items) {
        if (item.type == INS_ITEM_FIELD && item.field == field)
            out << item.text;
    }
    return out;
}

// Every page to <name>.pdf and <name>-NN.png.
void Render(CInsAll3& layout, const QString& name, const FramePainter& painter)
{
    const QString dir = ScreenshotFolder(QStringLiteral("report"));
    const QString pdf = dir + "/" + name + ".pdf";
    {
        // The scope ends the device context and then the writer, which completes the PDF before
        // pdfinfo reads it.
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        layout.SetDrawPaper(&writer, 1);
        CDC dc(&writer);
        for (int page = 1; page <= layout.pageCount; ++page) {
            // The writer opens its first page itself, so only later pages are started here, after
            // their paper is set.
            if (page > 1) {
                layout.SetDrawPaper(&writer, page);
                ASSERT_TRUE(dc.StartPage());
            }
            dc.SetMapMode(MM_TWIPS);
            DrawPage(layout, dc, page, painter);
            dc.EndPage();
        }
    }
    for (int page = 1; page <= layout.pageCount; ++page) {
        const CSize paper = layout.GetPage(page)->PaperTwips();
        // 1440 twips are an inch: A4 paper of 11906 x 16838 twips gives 909 x 1286 pixels,
        // fractions dropped.
        QImage image(paper.cx * 110 / 1440, paper.cy * 110 / 1440, QImage::Format_RGB32);
        image.setDotsPerMeterX(4331);  // 110 pixels an inch
        image.setDotsPerMeterY(4331);
        image.fill(Qt::white);
        {
            CDC dc(&image);
            dc.SetMapMode(MM_TWIPS);
            DrawPage(layout, dc, page, painter);
        }
        ASSERT_TRUE(image.save(QStringLiteral("%1/%2-%3.png").arg(dir, name).arg(page, 2, 10, QChar('0'))));
    }
    QString info;
    if (RunPoppler(QStringLiteral("pdfinfo"), {pdf}, &info)) {
        // The word boundary stops an expected 3 from matching a count of 30.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(layout.pageCount))));
    }
}


FramePainter WaveFramePainter(CPrintReport& report)
{
    // The report is captured by reference and must outlive the painter.
    return [&report](CDC& dc, const CInsGraphFrame& frame) {
        const QString prefix = QStringLiteral(u"地震波形_");
        if (!frame.name.startsWith(prefix))
            return;
        QString suffix = frame.name.mid(prefix.size());
        // Each wave with spectra takes three channels in a row: "加速度応答スペクトル(元)" has base 3 and
        // becomes channel 4.
        int base = 0;
        if (suffix.endsWith(QStringLiteral(u"(元)"))) {
            base = 3;
        } else if (suffix.endsWith(QStringLiteral(u"(引き戻し)"))) {
            base = 6;
        }
        int channel = -1;
        if (suffix.startsWith(QStringLiteral(u"時間加速度")))
            channel = base;
        else if (suffix.startsWith(QStringLiteral(u"加速度応答スペクトル")))
            channel = base + 1;
        else if (suffix.startsWith(QStringLiteral(u"フーリエスペクトル")))
            channel = base + 2;
        else if (suffix == QStringLiteral(u"天端"))
            channel = 9;
        else if (suffix == QStringLiteral(u"底面"))
            channel = 10;
        else if (suffix == QStringLiteral(u"解析基盤"))
            channel = 11;
        if (channel < 0)
            return;
        // Must come before the settings are read below, since building a series also sets the axis
        // ranges of its graph.
        report.BuildWaveSeries(channel);
        const WaveSeries* series = report.m_WaveSeries[size_t(channel)].get();
        if (!series)
            return;
        // Channels 3-5 use record 0, 6-8 record 1 and 9-11 records 2 to 4; channel 7 gives 7 / 3 -
        // 1 = 1 and kind 1, a response spectrum.
        clsKoResWave& wave = channel < 3 ? report.m_Project.m_ResData.m_ResWave
                                         : report.m_ResWaves[size_t(channel < 9 ? channel / 3 - 1 : channel - 7)];
        const int kind = channel < 9 ? channel % 3 : 0;
        GraphContext ctx;
        ctx.dc = &dc;
        ctx.SetPrinterMode();
        ctx.frameRect = frame.rect;
        ctx.outerRect = ctx.frameRect;
        ctx.plotRect = ctx.frameRect;
        ctx.drawingRect = ctx.frameRect;
        const WaveGraphSetting& setting = wave.m_Graphs[size_t(kind)];
        if (kind == 0)
            DrawAccelerationGraph(ctx, setting, series);
        else if (kind == 1)
            DrawResponseSpectrumGraph(ctx, setting, series);
        else
            DrawFourierSpectrumGraph(ctx, setting, series, wave);
    };
}
