/*
 * Plays a long fixed script of field, cell, picture and block calls on a CMivWord, with made-up
 * slope-stability data. Values are handed over first and the block that goes with them is emitted
 * after, so the order of the calls is part of the sample. Cell rows count from 0, and the cells
 * are cleared after a table's block before the next table begins. Both writers share the small
 * call wrappers and SampleGraph, which draws the pictures; the report's size comes from
 * SampleReportSize, while the material sheet has a fixed length.
 */
#include "SampleReport.h"

#include "MivWord.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The 'f' format keeps an exponent out of the text and pads with zeros: Fixed(17.5, 2) gives
// "17.50".
QString Fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// The page break of the exports.
void PageBreak(CMivWord& w)
{
    w.Emit(QStringLiteral("ＳｅｔＲｅｔｕｒｎ"));
}

// Block names are spelled with full-width digits, so a counter has to be converted before it is
// joined to one. 0xFF10 is the full-width zero and the digits follow it in order: 12 becomes "１２".
QString FullWidth(int n)
{
    QString s = QString::number(n);
    for (QChar& c : s)
        c = QChar(c.unicode() - u'0' + 0xFF10);
    return s;
}

// The calls of the exports with names written as UTF-8 literals.
struct Calls {
    // The lambdas below capture this object and reach the wrapper through it, so a Calls must
    // outlive them. Both writers keep it as a local beside the lambdas.
    CMivWord& w;
    auto Text() const { return [this](const char* field, const QString& value) { w.SetText(QString::fromUtf8(field), value); }; }
    auto Cell() const
    {
        return [this](const char* column, int row, const QString& value) { w.SetCell(QString::fromUtf8(column), row, value); };
    }
    auto Put() const { return [this](const char* block) { w.Emit(QString::fromUtf8(block)); }; }
    // Called once the block of a finished table is out. The next table often uses the same column
    // names with fewer rows: 番号 gets 6 rows for the soils and then 4 for the layers.
    auto Clear() const { return [this] { w.SetCell(QStringLiteral("all"), -1, QString()); }; }
};

} // namespace

// The layout scales with the font size px. For 942 x 420 the shorter side gives 420 / 28 = 15, and
// the plot starts at (75, 45) and measures 837 x 330. Drawing text needs a running
// QGuiApplication. variant changes the number of waves, so pictures of one size still differ.
QImage SampleGraph(int width, int height, const QString& title, int variant)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    // An outline drawn with a one-pixel pen reaches one pixel past the given width and height, so
    // both are reduced by 1 to keep the border inside the image.
    p.drawRect(0, 0, width - 1, height - 1);
    QFont font(QStringLiteral("IPAGothic"));
    // The clamp keeps labels readable on small pictures: a height of 288 gives 10, which is raised
    // to 12. A shorter side of 1338 would give 47 and is cut to 22.
    const int px = std::clamp(std::min(width, height) / 28, 12, 22);
    font.setPixelSize(px);
    p.setFont(font);
    // The margins leave 5 px units on the left for the value labels, 3 above for the title and 3
    // below for the axis labels; 2 remain on the right.
    const QRect plot(5 * px, 3 * px, width - 7 * px, height - 6 * px);
    p.setPen(QPen(QColor(210, 210, 210), 1));
    for (int i = 1; i < 10; ++i) {
        const int x = plot.left() + plot.width() * i / 10;
        const int y = plot.top() + plot.height() * i / 10;
        p.drawLine(x, plot.top(), x, plot.bottom());
        p.drawLine(plot.left(), y, plot.right(), y);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(plot);
    p.drawText(QRect(0, px / 2, width, 2 * px), Qt::AlignHCenter | Qt::AlignVCenter, title);
    // Six labels per axis: 0 to 20 in steps of 4 across and 0.0 to 1.0 in steps of 0.2 upwards.
    // Image y grows downwards, so the height is subtracted from the bottom edge.
    for (int i = 0; i <= 5; ++i) {
        p.drawText(QRect(plot.left() + plot.width() * i / 5 - 2 * px, plot.bottom() + px / 3, 4 * px, px + 4), Qt::AlignHCenter,
                   QString::number(i * 4));
        p.drawText(QRect(plot.left() - 4 * px, plot.bottom() - plot.height() * i / 5 - px, 4 * px - px / 2, 2 * px),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(i * 0.2, 'f', 1));
    }
    // A damped sine around the middle of the plot. With the two decays used below, v stays between
    // 0.08 and 0.92, so the curve cannot leave the frame. variant % 4 gives 3 to 6 waves for
    // variants from 0 up: variant 5 gives 4.
    auto curve = [&](double phase, double decay) {
        QPainterPath path;
        for (int x = 0; x <= plot.width(); x += 2) {
            const double t = static_cast<double>(x) / plot.width();
            const double v = 0.5 + 0.42 * std::exp(-decay * t) * std::sin(2 * 3.14159265 * (3 + variant % 4) * t + phase);
            const QPointF pt(plot.left() + x, plot.bottom() - v * plot.height());
            if (x == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        return path;
    };
    p.setPen(QPen(QColor(0, 70, 200), 2));
    p.drawPath(curve(0.0, 2.0));
    // The second curve starts at another phase and fades faster. The dashes keep it apart from the
    // first one without relying on color.
    p.setPen(QPen(QColor(210, 40, 40), 1.5, Qt::DashLine));
    p.drawPath(curve(0.8, 3.5));
    return image;
}

int WriteSampleAnalysisReport(CMivWord& w, const SampleReportSize& size)
{
    int pictures = 0;
    // The count before the increment serves as the graph variant, so the first picture has variant
    // 0. When size.picture is set, it is handed over each time and nothing is drawn, so width,
    // height and title have no effect then.
    auto picture = [&](const QString& name, int width, int height, const QString& title) {
        w.SetPicture(name, size.picture.isNull() ? SampleGraph(width, height, title, pictures) : size.picture);
        ++pictures;
    };
    const Calls c{w};
    auto text = c.Text();
    auto cell = c.Cell();
    auto put = c.Put();
    auto clear = c.Clear();

    // Cover and contents.
    text("タイトル", QStringLiteral("盛土の地震時安定性照査"));
    text("サブタイトル", QStringLiteral("解析報告書"));
    text("現場名", QStringLiteral("○○川右岸堤防 No.12+50"));
    text("日付情報", QStringLiteral("2026年12月"));
    text("会社名日本語", QStringLiteral("株式会社 地盤解析技術研究所"));
    text("電話番号", QStringLiteral("03-1234-5678"));
    text("ファックス番号", QStringLiteral("03-1234-5679"));
    put("ＯＲＶＡＤ＿Ｔｉｔｌｅ");
    put("ＯＲＶＡＤ＿Ｉｎｄｅｘ");

    // Chapter 1.
    put("ＯＲＶＡＤ＿１");
    text("使用ソフト", QStringLiteral("ORVAD Ver.5 (ORVAD研究会)"));
    text("計算方法", QStringLiteral("簡易ビショップ法"));
    text("解析方法", QStringLiteral("ニューマークD法"));
    text("応答波形", QStringLiteral("FEM"));
    text("コメント１", QStringLiteral("レベル2地震動（タイプII）による照査"));
    text("コメント２", QStringLiteral("堤体は砂質土、基礎地盤は沖積粘性土"));
    put("ＯＲＶＡＤ＿１＿１");
    put("ＯＲＶＡＤ＿１＿２");
    picture(QStringLiteral("モデル図"), 942, 420, QStringLiteral("解析モデル"));
    put("ＯＲＶＡＤ＿１＿２＿０");
    PageBreak(w);
    put("ＯＲＶＡＤ＿１＿２＿１");
    const char* soils[] = {"盛土（砂質土）", "盛土（粘性土）", "As1 沖積砂層", "Ac1 沖積粘土層", "As2 沖積砂層", "Dg 洪積礫層"};
    // Six rows to match the six names in soils. The row argument starts at 0 while the printed
    // number starts at 1. The values are spread by formula: the c column runs 0, 5, 10, 0, 5, 10.
    for (int j = 0; j < 6; ++j) {
        cell("番号", j, QString::number(j + 1));
        cell("地層名", j, QString::fromUtf8(soils[j]));
        cell("γｔ", j, Fixed(17.5 + 0.5 * j, 2));
        cell("γｓａｔ", j, Fixed(18.5 + 0.5 * j, 2));
        cell("φ", j, Fixed(25.0 + j, 2));
        cell("ｃ", j, Fixed(5.0 * (j % 3), 2));
        cell("強度低下する", j, j % 2 == 0 ? QStringLiteral("○") : QString());
        cell("排水", j, j < 2 ? QStringLiteral("○") : QStringLiteral("-"));
    }
    put("ＯＲＶＡＤ＿１＿２＿１＿１");
    clear();
    put("ＯＲＶＡＤ＿１＿２＿２");
    text("何の番号１", QStringLiteral("モデル"));
    text("何の番号１＿２", QStringLiteral("節点番号"));
    text("何の座標", QStringLiteral("節点の座標"));
    put("座標の表＿１");
    // This table takes another path than the cell tables: three plain fields are set and a row
    // block is emitted for each of the 20 lines, so no clear() follows. X runs from 0.000 to
    // 47.500 and Y from 10.000 down to 5.250.
    for (int i = 0; i < 20; ++i) {
        text("番号１", QString::number(i + 1));
        text("Ｘ１", Fixed(2.5 * i, 3));
        text("Ｙ１", Fixed(10.0 - 0.25 * i, 3));
        put("座標の表＿１＿１");
    }
    put("Ｇｙｏｋａｎ＿１");
    put("ＯＲＶＡＤ＿１＿２＿３");
    for (int l = 0; l < 4; ++l) {
        cell("番号", l, QString::number(l + 1));
        // Five consecutive numbers per layer, without overlap: layer index 1 gives "6,7,8,9,10".
        cell("地層の節点番号", l, QStringLiteral("%1,%2,%3,%4,%5").arg(l * 5 + 1).arg(l * 5 + 2).arg(l * 5 + 3).arg(l * 5 + 4).arg(l * 5 + 5));
    }
    put("ＯＲＶＡＤ＿１＿２＿３＿１");
    clear();
    PageBreak(w);
    put("ＯＲＶＡＤ＿１＿３");
    text("排水状態", QStringLiteral("排水/非排水"));
    text("探索", QStringLiteral("自動探索"));
    text("貯水影響", QStringLiteral("貯水を考慮しない"));
    text("ＦＥＭ応力", QStringLiteral("考慮しない"));
    text("すべり方向", QStringLiteral("左すべり"));
    text("スライス総数", QStringLiteral("30"));
    put("ＯＲＶＡＤ＿１＿３＿１");
    text("構成点", QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"));
    put("ＯＲＶＡＤ＿１＿３＿２");
    text("Ｘ", Fixed(10.0, 1));
    text("Ｙ", Fixed(25.0, 1));
    text("格子数Ｘ", QStringLiteral("10"));
    text("格子数Ｙ", QStringLiteral("10"));
    text("Ｘ方向ｍ", Fixed(1.0, 2));
    text("Ｙ方向ｍ", Fixed(1.0, 2));
    text("最小", Fixed(5.0, 1));
    text("最大", Fixed(30.0, 1));
    text("半径ピッチ", Fixed(0.5, 2));
    text("水平震度", Fixed(0.2, 3));
    put("ＯＲＶＡＤ＿１＿３＿３＿１");
    PageBreak(w);
    text("数", QStringLiteral("6"));
    // The field that held the cover title is set again here. The cover block was emitted long
    // before, so this must stay after it.
    text("タイトル", QStringLiteral("フィッティングパラメータ"));
    put("ＯＲＶＡＤ＿１＿３＿４＿２");
    text("地層名", QString::fromUtf8(soils[0]));
    put("ＯＲＶＡＤ＿１＿３＿４＿５");
    // The values follow the order of this array, from 0.50000 for the first name to 1.75000 for
    // the last.
    const char* params[] = {"Ａ１", "ｔ１", "ｄ１", "Ａ２", "ｔ２", "ｄ２"};
    for (int k = 0; k < 6; ++k)
        text(params[k], Fixed(0.5 + 0.25 * k, 5));
    text("残差", QStringLiteral("1.234567E-03"));
    put("フィッティング＿１＿０");
    picture(QStringLiteral("両見1"), 912, 504, QStringLiteral("ひずみ－見掛けの摩擦角"));
    put("フィッティング＿１＿１");
    put("フィッティング＿１＿２");
    for (int r = 0; r < 3; ++r) {
        cell("データ", r, QStringLiteral("DA %1").arg(2.5 * (r + 1)));
        cell("使用", r, QStringLiteral("○"));
        cell("α", r, Fixed(0.25 + 0.01 * r, 6));
        cell("β", r, Fixed(0.12, 6));
        cell("Ｃ", r, Fixed(0.1, 6));
        cell("残差", r, QStringLiteral("2.000000E-04"));
    }
    put("フィッティング＿１＿２＿１");
    clear();
    picture(QStringLiteral("SR-N関係1"), 912, 504, QStringLiteral("SR-N関係"));
    put("フィッティング＿１＿２＿２");

    // Chapter 2: slice details.
    PageBreak(w);
    put("ＯＲＶＡＤ＿２");
    text("円弧すべり", QStringLiteral("初期円弧すべり"));
    put("ＯＲＶＡＤ＿２＿１");
    text("見出し", QStringLiteral("詳細結果(最小安全率円弧)"));
    put("ＯＲＶＡＤ＿２＿１＿１");
    text("排水状態", QStringLiteral("排水"));
    text("方向", QStringLiteral("左"));
    text("Ｘ", QStringLiteral("12.500"));
    text("Ｙ", QStringLiteral("24.000"));
    text("Ｒ", QStringLiteral("18.200"));
    text("円弧水平幅", QStringLiteral("26.40"));
    text("総数", QStringLiteral("30"));
    text("スライス幅", QStringLiteral("0.88"));
    put("ＯＲＶＡＤ＿２＿１＿２＿１");
    for (int i = 0; i < 30; ++i) {
        cell("番号", i, QString::number(i + 1));
        const char* cols[] = {"Ｍｒｗ", "Ｍｒｋ", "Ｍｒｃ", "Ｍｄｗ", "Ｍｄｋ", "Ｗｔｏｔ", "Ｗｅｆｆ", "Ｗｗａｔｅｒ", "φＵ", "ｃｕ"};
        // This c hides the Calls object of the same name. The loop still works because cell was
        // taken from that object earlier. The value grows with row and column, up to 10 + 43.5 + 9
        // = 62.500 in the last cell.
        for (int c = 0; c < 10; ++c)
            cell(cols[c], i, Fixed(10.0 + i * 1.5 + c, 3));
    }
    put("ＯＲＶＡＤ＿２＿１＿２＿２");
    clear();
    text("静水圧", QStringLiteral("0.000"));
    text("抵抗", QStringLiteral("4521.337"));
    text("起動", QStringLiteral("3310.904"));
    text("水平震度", QStringLiteral("0.200"));
    put("ＯＲＶＡＤ＿２＿１＿２＿３");

    // Chapter 3: figures.
    PageBreak(w);
    put("ＯＲＶＡＤ＿３");
    put("ＯＲＶＡＤ＿３＿１");
    put("ＯＲＶＡＤ＿３＿１＿１");
    for (int k = 1; k <= 2; ++k) {
        // The first figure shares the page with the chapter headings above it; the second starts a
        // page of its own.
        if (k > 1)
            PageBreak(w);
        text("円弧名", k == 1 ? QStringLiteral("最小安全率円弧") : QStringLiteral("最小降伏震度円弧"));
        put("ＯＲＶＡＤ＿３＿０");
        picture(QStringLiteral("円弧%1").arg(k), 978, 1338, QStringLiteral("円弧すべり図 %1").arg(k));
        w.Emit(QStringLiteral("円弧＿") + FullWidth(k));
    }
    PageBreak(w);
    text("円弧名", QStringLiteral("最小安全率円弧"));
    put("ＯＲＶＡＤ＿３＿３");
    put("ＯＲＶＡＤ＿３＿０＿１");
    const char* contours[] = {"損傷度コンター", "両振幅ひずみコンター", "見掛け摩擦角コンター", "抵抗せん断強度コンター"};
    // The limit of 4 is the length of contours, so a larger size.contours cannot read past the
    // array, and 0 skips the loop. The break at index 2 puts two figures on a page.
    for (int c = 0; c < size.contours && c < 4; ++c) {
        if (c == 2)
            PageBreak(w);
        text("コンター種類", QString::fromUtf8(contours[c]));
        put("ＯＲＶＡＤ＿３＿３＿０");
        picture(QStringLiteral("コンター%1").arg(c + 1), 954, 648, QString::fromUtf8(contours[c]));
        w.Emit(QStringLiteral("ＯＲＶＡＤ＿３＿３＿") + FullWidth(c + 1));
    }
    PageBreak(w);
    put("ＯＲＶＡＤ＿３＿４");
    put("ＯＲＶＡＤ＿３＿０＿１");
    for (int i = 0; i < 4; ++i) {
        picture(QStringLiteral("変位量%1").arg(i + 1), 852, 324, QStringLiteral("変位量 %1").arg(i + 1));
        w.Emit(QStringLiteral("ＯＲＶＡＤ＿３＿４＿０＿") + FullWidth(i + 1));
    }
    put("ＯＲＶＡＤ＿３＿４＿０＿６");

    // Chapter 4: the sliding displacement table over pages, then the slices.
    PageBreak(w);
    put("ＯＲＶＡＤ＿４");
    text("見出し", QStringLiteral("臨界円弧すべり (最大変位円弧)"));
    put("ＯＲＶＡＤ＿４＿２");
    put("ＯＲＶＡＤ＿４＿２＿２");
    // lines tracks how full the page is and row is the cell row within the current table piece.
    // The count starts at 6 to leave room for what stands above the table on its first page.
    int lines = 6, row = 0;
    for (int i = 0; i < size.historyRows; ++i) {
        // A piece ends when lines reaches 49. Starting from 6, the first page takes 43 rows; later
        // pages start from 1 and take 48. The default of 60 rows thus gives pieces of 43 and 17.
        if (lines + 1 == 50) {
            put("ＯＲＶＡＤ＿４＿２＿２＿１");
            clear();
            // Only the cell row starts again. The times are computed from i, so they run on
            // without a jump across the page break.
            row = 0;
            PageBreak(w);
            lines = 1;
        }
        cell("時刻", row, Fixed(0.01 * i, 5));
        cell("すべり変位", row, Fixed(0.001 * i, 2));
        cell("回転速度", row, Fixed(0.01 * std::sin(0.1 * i), 3));
        cell("回転加速度", row, Fixed(0.1 * std::cos(0.1 * i), 3));
        cell("平均加速度", row, Fixed(120.0 * std::sin(0.05 * i), 3));
        cell("降伏加速度", row, Fixed(95.0, 3));
        ++row;
        ++lines;
    }
    // Emits the piece that the loop left open. This is also the path for a table that fits on one
    // page; with 43 rows the loop ends before its page test succeeds.
    put("ＯＲＶＡＤ＿４＿２＿２＿１");
    clear();
    PageBreak(w);
    put("ＯＲＶＡＤ＿４＿２＿３");
    const char* kinds[] = {"Damage", "DA", "Angle", "Vertical", "Shear"};
    for (int i = 0; i < size.slices; ++i) {
        if (i > 1)
            PageBreak(w);
        text("番号", QString::number(i + 1));
        put("ＯＲＶＡＤ＿４＿２＿３＿０");
        // Five pictures per slice, named by kind and slice number, such as Damage1 and DA1. Slice
        // 10 would get the block suffix "１０".
        for (const char* k : kinds)
            picture(QString::fromUtf8(k) + QString::number(i + 1), 930, 288, QStringLiteral("%1 スライス%2").arg(QString::fromUtf8(k)).arg(i + 1));
        w.Emit(QStringLiteral("スライス＿") + FullWidth(i + 1));
    }

    // Response-ratio details of the simple method: the input wave.
    PageBreak(w);
    put("ＲＷ＿ＲａｔｉｏＤｅｔａｉｌ＿１");
    text("データ数", QStringLiteral("4000"));
    text("時間間隔", QStringLiteral("0.01000"));
    text("大速", QStringLiteral("812.345"));
    text("大時", QStringLiteral("6.320"));
    text("最小加速度", QStringLiteral("-765.432"));
    text("最小加速度時間", QStringLiteral("7.110"));
    text("最大フーリエスペクトル", QStringLiteral("1520.883"));
    text("フーリエ帯域幅", QStringLiteral("4.250"));
    text("ｆｍｅｄ", QStringLiteral("2.875"));
    picture(QStringLiteral("地震波形_時間加速度_0"), 840, 405, QStringLiteral("加速度時刻歴"));
    picture(QStringLiteral("地震波形_加速度応答スペクトル_0"), 840, 405, QStringLiteral("加速度応答スペクトル"));
    picture(QStringLiteral("地震波形_フーリエ_0"), 840, 405, QStringLiteral("フーリエスペクトル"));
    put("ＲＷ＿ＷＡＶＥ＿２");
    put("Ｅｎｄ");
    // Twelve pictures are fixed; up to four contours and five per slice come on top. The default
    // sizes give 12 + 2 + 10 = 24.
    return pictures;
}

// Hands its four pictures straight to SetPicture with variants 1 to 4, as no count is returned
// here. Several block names are the same as in the report, but the picture names carry no trailing
// number.
void WriteSampleMaterialSheet(CMivWord& w)
{
    const Calls c{w};
    auto text = c.Text();
    auto cell = c.Cell();
    auto put = c.Put();
    auto clear = c.Clear();

    text("材料名", QStringLiteral("As1 沖積砂層"));
    text("コメント", QStringLiteral("繰返し三軸試験（No.3 ボーリング GL-4.5m）"));
    put("ＭＡＴ＿ＴＩＴＬＥ");
    put("ＯＲＶＡＤ＿４");
    text("モデル", QStringLiteral("標準"));
    text("土質モデル", QStringLiteral("γDA"));
    text("土質モデル判別", QStringLiteral("自動"));
    // props and values are read with the same index, so a property added to one needs its value at
    // the same place in the other, and the loop bound of 7 has to follow.
    const char* props[] = {"γｔ", "φｐｅａｋ", "ρｓ", "ｗｎ", "ρｔ", "ρｄ", "ＦＣ"};
    const double values[] = {18.5, 35.2, 2.65, 25.3, 1.89, 1.51, 12.0};
    for (int i = 0; i < 7; ++i)
        text(props[i], Fixed(values[i], 3));
    // Kept out of the loop because it is written with four decimals, "0.2100", where the others
    // have three.
    text("Ｄ５０", Fixed(0.21, 4));
    put("ＯＲＶＡＤ＿１＿４");
    // The last two names stand in the opposite order to the report's list. As values go by
    // position, ｄ２ gets 3.0 and ｔ２ gets 3.5.
    const char* params[] = {"Ａ１", "ｔ１", "ｄ１", "Ａ２", "ｄ２", "ｔ２"};
    for (int k = 0; k < 6; ++k)
        text(params[k], Fixed(1.0 + 0.5 * k, 1));
    text("残差", QStringLiteral("3.141593E-02"));
    put("フィッティング＿１＿０");
    w.SetPicture(QStringLiteral("両見"), SampleGraph(912, 504, QStringLiteral("ひずみ－見掛けの摩擦角"), 1));
    put("フィッティング＿１＿１");
    PageBreak(w);
    put("Ｍａｔ＿２");
    put("フィッティング＿１＿２");
    for (int r = 0; r < 4; ++r) {
        cell("データ", r, QStringLiteral("DA %1").arg(r + 1));
        // The fourth row stays unmarked, so the table also holds a data line that is not in use.
        cell("使用", r, r < 3 ? QStringLiteral("○") : QString());
        cell("α", r, Fixed(0.3 + 0.02 * r, 6));
        cell("β", r, Fixed(0.15, 6));
        cell("Ｃ", r, Fixed(0.12, 6));
        cell("残差", r, QStringLiteral("1.000000E-04"));
    }
    put("フィッティング＿１＿２＿１");
    clear();
    w.SetPicture(QStringLiteral("SR-N関係"), SampleGraph(912, 504, QStringLiteral("SR-N関係"), 2));
    put("フィッティング＿１＿２＿２");
    PageBreak(w);
    const char* kinds[] = {"α(DA)", "β(DA)", "C(DA)"};
    for (int r = 0; r < 3; ++r) {
        cell("種類", r, QString::fromUtf8(kinds[r]));
        const char* a[] = {"Ａ０", "Ａ１", "Ａ２", "Ａ３", "Ａ４", "Ａ５", "Ａ６", "Ａ７"};
        // The three rows carry the same coefficients, 0.1 to 0.8; they differ in the name in the
        // first column.
        for (int k = 0; k < 8; ++k)
            cell(a[k], r, Fixed(0.1 * (k + 1), 1));
        cell("残差", r, QStringLiteral("5.000000E-05"));
        cell("関数", r, QStringLiteral("多項式"));
    }
    put("フィッティング＿１＿３");
    clear();
    w.SetPicture(QStringLiteral("DA"), SampleGraph(912, 504, QStringLiteral("係数と DA"), 3));
    put("フィッティング＿１＿３＿１");
    w.SetPicture(QStringLiteral("SR-N図"), SampleGraph(912, 504, QStringLiteral("SR-N図"), 4));
    put("フィッティング＿１＿３＿２");
    put("Ｅｎｄ");
}
