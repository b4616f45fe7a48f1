/*
 * Paints the explanatory pictures into a fresh image, in Japanese or English. PaintRefPicture
 * takes the size for the id from RefPictureSize, fills the image white and hands a painter to the
 * function for that picture. Those functions share helpers for text with raised and lowered parts,
 * chart axes, curves and arrows, which change the painter's pen, brush and font as they go. Many
 * positions are plain pixels chosen for the sizes in RefPictureSize, so the two have to change
 * together, and a new picture needs a case in both switches.
 */
#include "RefPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const QColor kInk(30, 30, 30);
const QColor kGrid(205, 205, 205);
const QColor kBlue(30, 90, 200);
const QColor kRed(200, 40, 40);
const QColor kGreen(20, 140, 60);
const QColor kOrange(220, 120, 0);
const QColor kPanel(246, 248, 252);

// Picks one of two texts by language, so that each painter can write both side by side as
// t(japanese, english). The literals have to be UTF-8 at run time.
struct Texts {
    bool ja;
    QString operator()(const char* japanese, const char* english) const
    {
        return QString::fromUtf8(ja ? japanese : english);
    }
};

QFont Font(double pixels, bool bold = false, bool italic = false)
{
    // The style hint steers the fallback where this font is not installed. Sizes are in pixels,
    // not points, so the layout does not depend on the screen's resolution; fractions are cut off.
    QFont f(QStringLiteral("IPAPGothic"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Text with "^{...}" superscripts and "_{...}" subscripts (nested too), drawn
// with its baseline at (x, y); returns the advance. Nothing is drawn when
// painter is null.
double Rich(QPainter* painter, double x, double y, const QString& text, const QFont& font)
{
    const QFontMetricsF fm(font);
    double at = x;
    QString run;
    // Writes the plain characters gathered so far and moves on by their width. The width counts
    // without a painter too, so measuring and drawing agree.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        if (painter) {
            // The font stays set on the painter afterwards, possibly the small one of a script, so
            // callers set their own before a plain drawText. The colour is the pen the caller
            // left.
            painter->setFont(font);
            painter->drawText(QPointF(at, y), run);
        }
        at += fm.horizontalAdvance(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A "^" or "_" with no brace right after it is drawn as an ordinary character.
        if ((c == QLatin1Char('^') || c == QLatin1Char('_')) && i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
            flush();
            int depth = 0;
            // Finds the brace that closes this one. In "^{−x/p_{2}}" the depth goes 1, 2, 1, 0, so
            // the inner "}" does not end the search. Without a closing brace j reaches the end and
            // the rest of the text becomes the script.
            qsizetype j = i + 1;
            for (; j < text.size(); ++j) {
                if (text[j] == QLatin1Char('{'))
                    ++depth;
                else if (text[j] == QLatin1Char('}') && --depth == 0)
                    break;
            }
            const QString inner = text.mid(i + 2, j - i - 2);
            QFont small = font;
            // Seven tenths in whole pixels, at least 6: 16 gives 11, and a script within that 7.
            // The font must be sized in pixels, since pixelSize() is -1 for one sized in points.
            small.setPixelSize(std::max(6, font.pixelSize() * 7 / 10));
            // y grows downwards, so a negative shift raises the text. The share is taken from the
            // font of this level, so nested scripts shift less.
            const double shift = c == QLatin1Char('^') ? -fm.ascent() * 0.45 : fm.descent() * 0.9;
            // The shifted baseline is passed down, so a nested script is placed relative to its
            // own parent, and a null painter keeps the inner pass a measurement too.
            at += Rich(painter, at, y + shift, inner, small);
            // Leaves i on the closing brace, which the loop's own step then passes.
            i = j;
            continue;
        }
        run += c;
    }
    flush();
    return at - x;
}

double RichWidth(const QString& text, const QFont& font)
{
    // Measures by the same code that draws, so centred formulas with scripts come out centred.
    return Rich(nullptr, 0, 0, text, font);
}

void Centred(QPainter& p, double cx, double y, const QString& text, const QFont& font)
{
    Rich(&p, cx - RichWidth(text, font) / 2, y, text, font);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    p.setPen(QPen(colour, 1.6));
    p.drawLine(from, to);
    // The head's two rear corners lie 8 pixels back from the tip, 0.4 radians to either side of
    // the shaft's direction.
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double s = 8;
    QPolygonF head;
    head << to << QPointF(to.x() - s * std::cos(a - 0.4), to.y() - s * std::sin(a - 0.4))
         << QPointF(to.x() - s * std::cos(a + 0.4), to.y() - s * std::sin(a + 0.4));
    p.setBrush(colour);
    // Keeps the head free of an outline. The painter is left without a pen on return, so the
    // caller has to set one before it draws or writes again.
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// Axes of a small chart in rect with ticks given in data units; map gives the
// pixel position of a data point.
struct Axes {
    QRectF rect;
    // The two ends of each range must differ, or Map divides by zero; with logX both x ends must
    // be above zero.
    double x0, x1, y0, y1;
    bool logX = false;

    QPointF Map(double x, double y) const
    {
        // On a log axis from 1 to 1000, x = 10 gives 1/3 of the width. The y part is subtracted
        // from the bottom because pixels count downwards. Values outside the ranges land outside
        // the rectangle; nothing clips them.
        const double fx = logX ? (std::log10(x) - std::log10(x0)) / (std::log10(x1) - std::log10(x0)) : (x - x0) / (x1 - x0);
        return QPointF(rect.left() + fx * rect.width(), rect.bottom() - (y - y0) / (y1 - y0) * rect.height());
    }
    void Draw(QPainter& p, const std::vector<double>& xt, const std::vector<double>& yt, const QString& xTitle,
        const QString& yTitle, const QFont& font) const
    {
        // The grid goes first, so that the darker axis lines cover it where they meet.
        p.setPen(QPen(kGrid, 1));
        for (double x : xt)
            p.drawLine(Map(x, y0), Map(x, y1));
        for (double y : yt)
            p.drawLine(Map(x0, y), Map(x1, y));
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(rect.bottomLeft(), rect.topLeft());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        p.setFont(font);
        const QFontMetricsF fm(font);
        for (double x : xt) {
            const QString t = QString::number(x);
            const QPointF at = Map(x, y0);
            p.drawText(QPointF(at.x() - fm.horizontalAdvance(t) / 2, at.y() + fm.ascent() + 3), t);
        }
        for (double y : yt) {
            const QString t = QString::number(y);
            const QPointF at = Map(x0, y);
            p.drawText(QPointF(at.x() - fm.horizontalAdvance(t) - 4, at.y() + fm.ascent() / 2 - 1), t);
        }
        Centred(p, rect.center().x(), rect.bottom() + 2 * fm.height() + 2, xTitle, font);
        // The shift and the turn apply to everything drawn later, so they are undone after the
        // title.
        p.save();
        // Moves the origin left of the tick labels, for which the width of "0.00" is reserved;
        // wider labels would run into the title. Turned by -90 degrees, the title reads upwards.
        p.translate(rect.left() - fm.horizontalAdvance(QStringLiteral("0.00")) - fm.height() - 4, rect.center().y());
        p.rotate(-90);
        Centred(p, 0, 0, yTitle, font);
        p.restore();
    }
};

void Curve(QPainter& p, const Axes& a, const std::function<double(double)>& f, double from, double to,
    const QColor& colour, Qt::PenStyle style = Qt::SolidLine, int steps = 120)
{
    QPainterPath path;
    for (int i = 0; i <= steps; ++i) {
        // On a log axis the points are spaced evenly in the logarithm, and so evenly across the
        // chart: from 1 to 1000 in 120 steps, i = 40 gives x = 10. There from and to must be above
        // zero.
        const double x = a.logX ? std::pow(10.0, std::log10(from) + (std::log10(to) - std::log10(from)) * i / steps)
                                : from + (to - from) * i / steps;
        const QPointF pt = a.Map(x, f(x));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    // drawPath would also fill the area under the curve with the current brush, so a caller must
    // have none set.
    p.setPen(QPen(colour, 2, style));
    p.drawPath(path);
}

void Frame(QPainter& p, const QRectF& r, const QString& title, const QFont& font)
{
    p.setPen(QPen(QColor(170, 180, 200), 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(r, 6, 6);
    // The fill is taken off again for the shapes that follow, and the ink pen below is left set
    // for the caller.
    p.setBrush(Qt::NoBrush);
    p.setPen(kInk);
    Rich(&p, r.left() + 10, r.top() + QFontMetricsF(font).ascent() + 8, title, font);
}

// ---- the pictures ------------------------------------------------------------

void PaintLiquefactionFunctions(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont title = Font(13, true);
    const QFont formula = Font(16);
    const QFont note = Font(12);
    // One band a function: its name left, its formula right.
    const double h = (size.height() - 48) / 4.0;
    struct Box {
        const char* ja;
        const char* en;
        const char* f;
    };
    const Box boxes[] = {
        {"多項式 (PolyNomial)", "Polynomial (PolyNomial)",
            "y = p_{0} + p_{1}x + p_{2}x^{2} + … + p_{7}x^{7}"},
        {"指数関数１ (ExpGrow)", "Exponential 1 (ExpGrow)",
            "y = p_{0} + p_{1}(1 − e^{−x/p_{2}}) + p_{3}(1 − e^{−x/p_{4}})"},
        {"指数関数２ (ExpGrow2)", "Exponential 2 (ExpGrow2)",
            "y = p_{0} + p_{1}(1 − e^{−(x/p_{2})^{p_{3}}}) + p_{4}(1 − e^{−(x/p_{5})^{p_{6}}})"},
        {"指数べき関数 (ExpPower)", "Exponential power (ExpPower)", "y = p_{0} + p_{1}·e^{p_{2}·x^{p_{3}}}"},
    };
    // The 4 is the number of boxes and also the divisor of h above; a further function needs both
    // changed.
    for (int i = 0; i < 4; ++i) {
        // For a height of 260, h is 53 and the bands start at 10, 67, 124 and 181. The last ends
        // at 234, which leaves room for the note with its baseline at 248.
        const QRectF r(10, 10 + i * (h + 4), size.width() - 20, h);
        p.setPen(QPen(QColor(170, 180, 200), 1));
        p.setBrush(kPanel);
        p.drawRoundedRect(r, 5, 5);
        p.setBrush(Qt::NoBrush);
        // Half the ascent below the centre makes the formula look centred in height. The name uses
        // the same baseline, so both stand on one line despite their different sizes.
        const double baseline = r.center().y() + QFontMetricsF(formula).ascent() / 2 - 1;
        p.setPen(kInk);
        Rich(&p, r.left() + 10, baseline, t(boxes[i].ja, boxes[i].en), title);
        p.setPen(kBlue);
        // The formulas start in one column at 210, which leaves the names 200 pixels.
        Rich(&p, r.left() + 210, baseline, QString::fromUtf8(boxes[i].f), formula);
    }
    p.setPen(kInk);
    Centred(p, size.width() / 2.0, size.height() - 12,
        t("x : 両振幅ひずみ DA (%)　　y : 液状化強度曲線の定数 α, β, C",
          "x : double-amplitude strain DA (%)    y : constants α, β, C of the liquefaction strength curve"),
        note);
}

void PaintSrnRelation(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont formula = Font(17);
    const QFont font = Font(11);
    p.setPen(kInk);
    Centred(p, size.width() / 2.0, 30, QStringLiteral("SR = α(DA)·N^{−β(DA)} + C(DA)"), formula);
    // At 430 x 430 the plot is 320 x 290 with its lower right corner at (398, 352); the rest holds
    // the formula, the tick labels, the titles and the closing line.
    Axes a{QRectF(78, 62, size.width() - 110, size.height() - 140), 1, 1000, 0.1, 0.5, true};
    a.Draw(p, {1, 10, 100, 1000}, {0.1, 0.2, 0.3, 0.4, 0.5}, t("繰返し載荷回数 N", "Number of cycles N"),
        t("繰返しせん断応力振幅比 SR", "Cyclic stress ratio SR"), font);
    struct Level {
        double da, alpha, beta, c;
        QColor colour;
    };
    // Fixed sample values. At N = 1 a curve starts at alpha + c, here 0.34, 0.39, 0.45 and 0.50,
    // so the last one just reaches the top of the axis and a larger sum would leave the plot.
    const Level levels[] = {{1.0, 0.22, 0.30, 0.12, kBlue}, {2.0, 0.24, 0.28, 0.15, kGreen},
        {5.0, 0.26, 0.25, 0.19, kOrange}, {10.0, 0.27, 0.22, 0.23, kRed}};
    // The legend goes at the upper right, which stays clear because the curves fall as N grows.
    double legendY = a.rect.top() + 14;
    for (const Level& l : levels) {
        Curve(p, a, [&](double n) { return l.alpha * std::pow(n, -l.beta) + l.c; }, 1, 1000, l.colour);
        p.setPen(QPen(l.colour, 2));
        p.drawLine(QPointF(a.rect.right() - 92, legendY - 4), QPointF(a.rect.right() - 70, legendY - 4));
        p.setPen(kInk);
        p.setFont(font);
        // Only "%1" is replaced and the last "%" stays, giving "DA = 1.0%".
        p.drawText(QPointF(a.rect.right() - 64, legendY), QStringLiteral("DA = %1%").arg(l.da, 0, 'f', 1));
        legendY += 17;
    }
    p.setPen(kInk);
    Centred(p, size.width() / 2.0, size.height() - 14,
        t("α, β, C は両振幅ひずみ DA の関数として近似します", "α, β and C are fitted as functions of the strain DA"), font);
}

void PaintStrainFormulas(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont font = Font(11);
    const QFont formula = Font(14);
    const QFont title = Font(13, true);
    Axes a{QRectF(80, 36, size.width() - 120, 200), 0, 10, 0, 40};
    // The legend sits low in the chart, below the curves' ends.
    a.Draw(p, {0, 2, 4, 6, 8, 10}, {0, 10, 20, 30, 40}, t("両振幅ひずみ DA (%)　または　累積損傷度 D (-)", "DA strain (%)  or  cumulative damage D (-)"),
        t("見掛けの摩擦角 φ (deg)", "Apparent friction angle φ (deg)"), font);
    // Sample values with A1 + A2 = 34. At x = 0 both exponentials are 1, so the curve starts at
    // 34, the same number written into the straight line and the dotted peak line below; all three
    // must change together.
    const double A1 = 20, t1 = 2.5, d1 = 1.2, A2 = 14, t2 = 60, d2 = 1.0;
    Curve(p, a, [&](double x) { return A1 * std::exp(-std::pow(x / t1, d1)) + A2 * std::exp(-std::pow(x / t2, d2)); }, 0, 10, kBlue);
    // Falls from 34 to 18 at x = 10.
    Curve(p, a, [&](double x) { return 34 - 1.6 * x; }, 0, 10, kOrange, Qt::DashLine);
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(a.Map(0, 34), a.Map(10, 34));
    p.setPen(kInk);
    p.setFont(font);
    p.drawText(a.Map(7.2, 35.5), QStringLiteral("φpeak = A1 + A2"));
    const struct {
        QColor c;
        Qt::PenStyle s;
        const char* ja;
        const char* en;
    } legend[] = {{kBlue, Qt::SolidLine, "強度低下曲線", "strength-reduction curve"},
        {kOrange, Qt::DashLine, "直線式", "straight line"}};
    // The first legend row is at 8 on the vertical axis, below the solid curve, which has come
    // down to about 12 at the right end.
    double ly = a.Map(0, 8).y();
    for (const auto& l : legend) {
        const QPointF at = a.Map(0.4, 0);
        p.setPen(QPen(l.c, 2, l.s));
        p.drawLine(QPointF(at.x(), ly - 4), QPointF(at.x() + 24, ly - 4));
        p.setPen(kInk);
        p.drawText(QPointF(at.x() + 30, ly), t(l.ja, l.en));
        ly += 16;
    }

    // Everything below hangs on the chart's bottom at 236: the first box runs from 292 to 384, the
    // second from 394 to 458, and the two closing lines sit at 478 and 496 in a picture 503 high.
    const double top = a.rect.bottom() + 56;
    QRectF box(14, top, size.width() - 28, 92);
    Frame(p, box, t("詳細ニューマーク-D法：強度低下曲線", "Detailed Newmark-D method: strength-reduction curve"), title);
    p.setPen(kBlue);
    Rich(&p, box.left() + 14, box.top() + 52, QStringLiteral("φ(x) = A1·exp(−(x/t1)^{d1}) + A2·exp(−(x/t2)^{d2})"), formula);
    p.setPen(kInk);
    Rich(&p, box.left() + 14, box.top() + 76, t("A1 + A2 = φpeak（A2 = φpeak − A1 は近似しません）", "A1 + A2 = φpeak (A2 = φpeak − A1 is not fitted)"), font);

    QRectF box2(14, box.bottom() + 10, size.width() - 28, 64);
    Frame(p, box2, t("簡易ニューマーク-D法：直線式（砂質土・粘性土②）", "Simplified Newmark-D method: straight line (sand, clay 2)"), title);
    p.setPen(kOrange);
    Rich(&p, box2.left() + 14, box2.top() + 50, QStringLiteral("φ(x) = A1 + t1·x"), formula);

    p.setPen(kInk);
    Rich(&p, 18, box2.bottom() + 20, t("土質モデル：γDA, D（累積損傷度）, 礫質土①, 砂質土, 粘性土①, 粘性土②",
                                         "Soil models: γDA, D (cumulative damage), gravel 1, sand, clay 1, clay 2"), font);
    Rich(&p, 18, box2.bottom() + 38, t("KVT モード：KVT礫質土, KVT砂質土, KVT粘性土", "KVT mode: KVT gravel, KVT sand, KVT clay"), font);
}

// An embankment on layered ground, crest width cw, in the rectangle r.
void Embankment(QPainter& p, const QRectF& r, double crestHalf, double height, QColor fill)
{
    // crestHalf is half the crest, so the crest is twice as wide. The foot spans the whole width
    // of r, while the base lies at the given height below r's top, whatever r's own height.
    const double cx = r.center().x();
    const double base = r.top() + height;
    QPolygonF bank;
    bank << QPointF(r.left(), base) << QPointF(cx - crestHalf, r.top()) << QPointF(cx + crestHalf, r.top())
         << QPointF(r.right(), base);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(fill);
    p.drawPolygon(bank);
    p.setBrush(Qt::NoBrush);
}

void PaintRatioCorrection(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont font = Font(11);
    const QFont title = Font(13, true);
    // Left: the embankment with its axis; right: the response-ratio profiles.
    const QRectF bank(20, 70, 250, 110);
    p.setPen(kInk);
    Rich(&p, 20, 30, t("盛土の二次元形状による応答倍率の補正", "Response ratio corrected for the 2-D shape of the embankment"), title);
    Embankment(p, bank, 30, 90, QColor(235, 220, 180));
    // The ground starts at the 90 passed as the embankment's height, so the two touch. It ends at
    // 320, level with the bottom of the chart beside it, where the height above the base is 0.
    p.fillRect(QRectF(10, bank.top() + 90, 270, 160), QColor(210, 200, 170));
    p.setPen(QPen(kInk, 1.2));
    p.drawRect(QRectF(10, bank.top() + 90, 270, 160));
    p.setPen(QPen(kRed, 1.5, Qt::DashDotLine));
    p.drawLine(QPointF(bank.center().x(), bank.top() - 20), QPointF(bank.center().x(), bank.top() + 250));
    p.setPen(kInk);
    p.setFont(font);
    p.drawText(QPointF(bank.center().x() + 6, bank.top() - 8), t("盛土中心", "embankment axis"));
    p.drawText(QPointF(16, bank.top() + 244), t("解析基盤", "analysis base"));

    Axes a{QRectF(350, 60, 240, 260), 0, 3, 0, 20};
    a.Draw(p, {0, 1, 2, 3}, {0, 5, 10, 15, 20}, t("応答倍率（最大加速度比）", "Response ratio (peak acceleration)"),
        t("基盤からの高さ (m)", "Height above the base (m)"), font);
    // Gives a ratio of 1 at the base and top at 20 m; k above 1 puts most of the growth near the
    // crest. profile(2.6, 1.6) is about 1.53 at 10 m. The inner function copies top and k, as it
    // outlives this call.
    auto profile = [&](double top, double k) {
        return [=](double z) { return 1.0 + (top - 1.0) * std::pow(z / 20.0, k); };
    };
    // Here the height is the free variable and the ratio runs across, the reverse of what Curve
    // draws, so the path is built by hand.
    auto drawProfile = [&](const std::function<double(double)>& ratio, const QColor& c, Qt::PenStyle s) {
        QPainterPath path;
        for (int i = 0; i <= 60; ++i) {
            const double z = 20.0 * i / 60;
            const QPointF pt = a.Map(ratio(z), z);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(c, 2, s));
        p.drawPath(path);
    };
    // Fixed sample shapes, not computed results: the corrected profile is set close to the 2-D one
    // and well below the 1-D one.
    drawProfile(profile(2.6, 1.6), kBlue, Qt::SolidLine);
    drawProfile(profile(1.9, 1.3), kRed, Qt::SolidLine);
    drawProfile(profile(1.85, 1.25), kGreen, Qt::DashLine);
    const struct {
        QColor c;
        Qt::PenStyle s;
        const char* ja;
        const char* en;
    } legend[] = {{kBlue, Qt::SolidLine, "一次元解析", "1-D analysis"}, {kRed, Qt::SolidLine, "補正後", "corrected"},
        {kGreen, Qt::DashLine, "二次元 FEM", "2-D FEM"}};
    double y = a.rect.bottom() - 62; // lower right, clear of the profiles
    for (const auto& l : legend) {
        p.setPen(QPen(l.c, 2, l.s));
        p.drawLine(QPointF(a.rect.right() - 98, y), QPointF(a.rect.right() - 72, y));
        p.setPen(kInk);
        p.setFont(font);
        p.drawText(QPointF(a.rect.right() - 66, y + 4), t(l.ja, l.en));
        y += 18;
    }
    p.setPen(kInk);
    Rich(&p, 20, size.height() - 14, t("一次元解析は盛土の幅の効果を含まないため、二次元 FEM に合うよう補正します。",
                                         "The 1-D column has no width: its ratio is corrected towards the 2-D FEM."), font);
}

void PaintSoilColumn(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont font = Font(11);
    const QFont title = Font(13, true);
    p.setPen(kInk);
    Rich(&p, 20, 30, t("盛土中心の地層構成から一次元土柱を作成", "The 1-D soil column is taken on the embankment axis"), title);
    const QRectF bank(30, 70, 360, 90);
    Embankment(p, bank, 45, 90, QColor(235, 220, 180));
    const QColor layers[] = {QColor(200, 220, 170), QColor(180, 200, 220), QColor(215, 195, 165)};
    const char* names[][2] = {{"As1 砂質土", "As1 sand"}, {"Ac1 粘性土", "Ac1 clay"}, {"Dg 礫質土", "Dg gravel"}};
    double top = bank.top() + 90;
    for (int i = 0; i < 3; ++i) {
        // The layers are 40, 50 and 60 thick and start at 160, so top ends at 310, which the base
        // line, the axis and the column below all use.
        const double h = 40 + 10 * i;
        p.fillRect(QRectF(20, top, 380, h), layers[i]);
        p.setPen(QPen(kInk, 1));
        p.drawRect(QRectF(20, top, 380, h));
        p.setFont(font);
        p.drawText(QPointF(28, top + h / 2 + 4), t(names[i][0], names[i][1]));
        top += h;
    }
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(20, top), QPointF(400, top));
    p.setFont(font);
    p.drawText(QPointF(300, top + 16), t("解析基盤", "analysis base"));
    const double axis = bank.center().x();
    p.setPen(QPen(kRed, 1.5, Qt::DashDotLine));
    p.drawLine(QPointF(axis, bank.top() - 20), QPointF(axis, top + 8));
    // The column beside it.
    const QRectF col(480, bank.top(), 60, top - bank.top());
    double y = col.top();
    // The embankment's 90 and then the three layer thicknesses from the loop above. They add up to
    // 240, the height from crest to base, so the column ends level with the section; a change
    // there has to be made here too.
    const double heights[] = {90, 40, 50, 60};
    // Each part keeps the colour of its layer in the section, which shows what became what.
    const QColor fills[] = {QColor(235, 220, 180), layers[0], layers[1], layers[2]};
    const char* labels[][2] = {{"盛土", "fill"}, {"As1", "As1"}, {"Ac1", "Ac1"}, {"Dg", "Dg"}};
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRectF(col.left(), y, col.width(), heights[i]), fills[i]);
        p.setPen(QPen(kInk, 1));
        p.drawRect(QRectF(col.left(), y, col.width(), heights[i]));
        p.drawText(QPointF(col.right() + 8, y + heights[i] / 2 + 4), t(labels[i][0], labels[i][1]));
        y += heights[i];
    }
    Arrow(p, QPointF(axis + 14, bank.top() + 110), QPointF(col.left() - 10, bank.top() + 110), kRed);
    p.setPen(kInk);
    Rich(&p, 20, size.height() - 24, t("盛土中心で各層の厚さを読み取り、上から順に土柱の要素とします。",
                                         "Each layer's thickness on the axis becomes one part of the column, top first."), font);
}

void PaintSimpleRatio(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont font = Font(11);
    const QFont formula = Font(16);
    const QFont title = Font(13, true);
    p.setPen(kInk);
    Rich(&p, 20, 30, t("簡易法による応答倍率", "Response ratio by the simple rule"), title);
    p.setPen(kBlue);
    // Rich only raises and lowers text, so the root is written as a sign before brackets and the
    // fractions with slashes.
    Rich(&p, 30, 68, QStringLiteral("f_{0} = 1.55 · V_{s0} / (4H) · √( 1 / (1 + γ_{max} / 0.02) )"), formula);
    p.setPen(kInk);
    Rich(&p, 30, 94, t("f_{0}：盛土の固有振動数 (Hz)　V_{s0}：せん断波速度 (m/s)　H：盛土高 (m)",
                        "f_{0}: natural frequency (Hz)   V_{s0}: shear-wave velocity (m/s)   H: height (m)"), font);
    Rich(&p, 30, 112, t("γ_{max}：最大せん断ひずみ　f_{med}：入力地震動の卓越振動数 (Hz)",
                         "γ_{max}: peak shear strain   f_{med}: predominant frequency of the input (Hz)"), font);
    Axes a{QRectF(90, 140, size.width() - 140, size.height() - 200), 0, 3, 0, 4};
    a.Draw(p, {0, 0.5, 1, 1.5, 2, 2.5, 3}, {0, 1, 2, 3, 4}, QStringLiteral("f_{0} / f_{med}"),
        t("応答倍率", "Response ratio"), font);
    // A resonance curve of fixed shape; none of the formula's inputs enter it. At r = 1 it is 3.2
    // · 0.9 + 0.1 = 2.98, and for large r it tends to 1. The cap of 4 is the top of the axis, and
    // the small terms keep the divisions away from zero. It takes 200 steps to keep the peak
    // smooth.
    Curve(p, a, [](double r) {
        const double q = 3.2;
        return std::min(4.0, 1.0 / std::sqrt(std::pow(1 - 1 / (r * r + 1e-9), 2) + std::pow(1.0 / (q * std::max(r, 0.05)), 2)) * 0.9 + 0.1);
    }, 0.05, 3, kRed, Qt::SolidLine, 200);
}

void PaintOutcropBase(QPainter& p, const QSize& size, const Texts& t)
{
    const QFont font = Font(12);
    const QFont title = Font(14, true);
    p.setPen(kInk);
    Rich(&p, 20, 32, t("露頭基盤について", "About the outcrop base"), title);
    // Left: the site with surface layers over the base; right: the same base
    // as an outcrop.
    const QRectF site(40, 90, 250, 300);
    // The 140 of surface layers and 160 of base make up the site's height of 300; the dividing
    // line below repeats the 140.
    p.fillRect(QRectF(site.left(), site.top(), site.width(), 140), QColor(215, 200, 160));
    p.fillRect(QRectF(site.left(), site.top() + 140, site.width(), 160), QColor(170, 170, 185));
    p.setPen(QPen(kInk, 1.2));
    p.drawRect(site);
    p.drawLine(QPointF(site.left(), site.top() + 140), QPointF(site.right(), site.top() + 140));
    p.setFont(font);
    p.drawText(QPointF(site.left() + 8, site.top() + 24), t("表層地盤", "surface layers"));
    p.drawText(QPointF(site.left() + 8, site.top() + 164), t("解析基盤（工学的基盤）", "analysis base"));
    // Top and bottom, 230 and 390, match the base in the site drawing, so both show the same base
    // at the same level.
    const QRectF outcrop(340, 230, 220, 160);
    p.fillRect(outcrop, QColor(170, 170, 185));
    p.drawRect(outcrop);
    p.drawText(QPointF(outcrop.left() + 8, outcrop.top() + 24), t("露頭基盤", "outcrop base"));

    const double bx = site.left() + 150;
    const double by = site.top() + 140;
    Arrow(p, QPointF(bx, site.bottom() - 10), QPointF(bx, by + 6), kBlue);
    Arrow(p, QPointF(bx + 40, by + 6), QPointF(bx + 40, site.bottom() - 10), kRed);
    p.setPen(kBlue);
    p.drawText(QPointF(bx - 34, site.bottom() - 40), QStringLiteral("E"));
    p.setPen(kRed);
    p.drawText(QPointF(bx + 48, site.bottom() - 40), QStringLiteral("F"));
    const double ox = outcrop.left() + 90;
    Arrow(p, QPointF(ox, outcrop.bottom() - 10), QPointF(ox, outcrop.top() + 2), kBlue);
    // Blue like the upgoing arrow: a free surface reflects the wave at full size, so the downgoing
    // one is E as well and the sum is 2E. Within the site's base it is a different wave, F, in
    // red.
    Arrow(p, QPointF(ox + 40, outcrop.top() + 2), QPointF(ox + 40, outcrop.bottom() - 10), kBlue);
    p.setPen(kBlue);
    p.drawText(QPointF(ox - 24, outcrop.bottom() - 40), QStringLiteral("E"));
    p.drawText(QPointF(ox + 48, outcrop.bottom() - 40), QStringLiteral("E"));
    p.setPen(kInk);
    p.drawText(QPointF(outcrop.left(), outcrop.top() - 14), t("地表に露出した基盤：2E", "base at the surface: 2E"));
    p.drawText(QPointF(site.left(), site.top() - 14), t("基盤内の波：E + F", "wave within the base: E + F"));

    Rich(&p, 40, size.height() - 150, t("E：上昇波　F：下降波（表層からの反射）", "E: upgoing wave   F: downgoing wave (reflected by the layers)"), font);
    // Rich does not wrap, so the sentence is split by hand over two calls, in both languages; the
    // halves must be edited together.
    Rich(&p, 40, size.height() - 126, t("観測波を解析基盤へ引き戻すとき、露頭基盤の波 2E とするか、",
                                          "A recorded wave pulled back to the analysis base is either the outcrop"), font);
    Rich(&p, 40, size.height() - 106, t("基盤内の波 E + F とするかを選びます。",
                                          "wave 2E or the wave within the base, E + F."), font);
    Rich(&p, 40, size.height() - 80, t("応答解析の入力には露頭基盤の波（2E）を用います。",
                                         "The response analysis takes the outcrop wave (2E) as its input."), font);
}

} // namespace

QSize RefPictureSize(unsigned id)
{
    switch (id) {
    case RefPicture::kStrainFormulas: return QSize(550, 503);
    case RefPicture::kSrnRelation: return QSize(430, 430);
    case RefPicture::kLiquefactionFunctions: return QSize(630, 260);
    case RefPicture::kOutcropBase: return QSize(600, 600);
    case RefPicture::kRatioCorrection:
    case RefPicture::kSimpleRatio:
    case RefPicture::kSoilColumn: return QSize(620, 400);
    // The empty size marks an id that has no picture.
    default: return QSize();
    }
}

QImage PaintRefPicture(unsigned id, unsigned lcid)
{
    const QSize size = RefPictureSize(id);
    // Ends before a painter is made; the caller gets a null image and has to allow for it.
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the painters leave much of the background
    // untouched.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // 1041 is the Windows locale id for Japanese; any other value gives English.
    const Texts t{lcid == 1041};
    switch (id) {
    case RefPicture::kStrainFormulas: PaintStrainFormulas(p, size, t); break;
    case RefPicture::kSrnRelation: PaintSrnRelation(p, size, t); break;
    case RefPicture::kLiquefactionFunctions: PaintLiquefactionFunctions(p, size, t); break;
    case RefPicture::kOutcropBase: PaintOutcropBase(p, size, t); break;
    case RefPicture::kRatioCorrection: PaintRatioCorrection(p, size, t); break;
    case RefPicture::kSimpleRatio: PaintSimpleRatio(p, size, t); break;
    case RefPicture::kSoilColumn: PaintSoilColumn(p, size, t); break;
    // An id with a size but no case here would come back as a blank white picture.
    default: break;
    }
    return image;
}
