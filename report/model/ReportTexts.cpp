// Texts of host codes that the report pages and the Word chapters print alike.
#include "ReportTexts.h"
#include "NoValue.h"
#include "NumberText.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <iterator>

// Translates numeric codes and material objects into the fixed Japanese labels shared by the
// report writers, and reformats range texts. The functions keep no changing state and do not call
// one another. Code lookups mostly answer an unknown code with an empty string, but CircleKindName
// returns an error label. The material functions also look at the object's actual class.
QString DistributionModelName(int model)
{
    switch (model) {
    case 0: return QStringLiteral(u"定数");
    case 1: return QStringLiteral(u"リニア");
    case 2: return QStringLiteral(u"バイリニア");
    case 3: return QStringLiteral(u"任意入力");
    default: return QString();
    }
}

QString SoilKindName(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral(u"砂質土");
    case 2: return QStringLiteral(u"粘性土");
    default: return QString();
    }
}

// Any code other than 0, even an unknown one, gets the crest label.
QString FirstRatioRowLabel(int model) { return model == 0 ? QStringLiteral(u"－") : QStringLiteral(u"天端"); }

QString StrainModelText(int model)
{
    // The position in this table is the model code, so the order must stay fixed. The range check
    // follows the table's size.
    static const char16_t* const texts[] = {u"γDA", u"D", u"礫①", u"砂質", u"粘①", u"粘②", u"KVT礫", u"KVT砂", u"KVT粘"};
    if (model < 0 || model >= int(std::size(texts)))
        return QString();
    return QString::fromUtf16(texts[model]);
}

QString MaterialTypeName(const CMaterialForZelk& m)
{
    switch (m.GetTypeCode()) {
    case 0: return QStringLiteral(u"線形粘弾性体");
    case 1: {
        // Type code 1 covers two models, so the object itself is asked which it is. If the cast
        // fails, the GHE label is used.
        const auto* ghe = dynamic_cast<const CZelkGHEModel*>(&m);
        return ghe && ghe->IsHDModel() ? QStringLiteral(u"HDモデル") : QStringLiteral(u"GHEモデル");
    }
    case 3: return QStringLiteral(u"実験データ");
    default: return QString();
    }
}

// The laboratory points of a GHE/HD or laboratory-data material; none for others.
std::vector<LabPoint> LabPointsOf(const CMaterialForZelk& m)
{
    // The class decides here, not the type code. A pointer cast gives null on a mismatch, so other
    // materials fall through to the empty list.
    if (const auto* ghe = dynamic_cast<const CZelkGHEModel*>(&m))
        return ghe->GetLabPoints();
    if (const auto* lab = dynamic_cast<const CZelkLaboDataModel*>(&m))
        return lab->GetLabPoints();
    return {};
}

QString FormatRangeText(const QString& text)
{
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return text;
    const QString left = text.left(dash);
    // The right part keeps its dash, so it is read as a negative number whose minus sign becomes
    // the separator: "1-2" splits into "1" and "-2", giving "1.0" + "-2.0".
    const QString right = text.mid(dash);
    // Only the left part can be empty, when the text starts with the dash: "-3" gives no left
    // number, followed by "-3.0".
    const auto number = [](const QString& t) { return t.isEmpty() ? NO_VALUE : TextToDouble(t); };
    return FormatFixed(number(left), 1) + FormatFixed(number(right), 1);
}

QString CircleKindName(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral(u"指定円弧");
    case 1: return QStringLiteral(u"最小安全率円弧");
    case 2: return QStringLiteral(u"最小降伏震度円弧");
    case 3: return QStringLiteral(u"最大変位円弧");
    case 4: return QStringLiteral(u"最短すべり瞬間円弧");
    default: return QStringLiteral(u"エラー");
    }
}
