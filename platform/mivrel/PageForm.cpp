/*
 * Turns the XML text of a page form into a PageForm whose element positions are in twips relative
 * to their block. ParsePageForm settles paper, margins, pitch and starting style, then hands each
 * block to ReadBlock, which appends elements in file order; a table row expands into several.
 * Styles pass downwards by value, so a change in one element never reaches its siblings. The
 * readers report bad input by throwing FormError, which ParsePageForm catches and turns into null
 * and a message, so a caller gets a complete form or none.
 */
#include "PageForm.h"

#include <QFile>
#include <QSizeF>
#include <QStringList>

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// The style that elements take from their block and form unless they set it.
struct Style {
    QString face;
    // In twips: 180 is 9 points, used where neither form, block nor element gives a size.
    int size = 180;
    bool bold = false;
};

// Not derived from std::exception, so a handler for that type would miss it. The readers that
// throw it must run inside the try block of ParsePageForm.
class FormError {
public:
    explicit FormError(QString message) : message_(std::move(message)) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

QString Where(const pugi::xml_node& node)
{
    return QStringLiteral("<%1> at byte %2").arg(QString::fromUtf8(node.name())).arg(node.offset_debug());
}

// The number must take up the whole text apart from leading white space and trailing blanks or
// tabs: "250 " passes, "250x" does not. On failure *value keeps what it had.
bool ParseNumber(const char* text, double* value)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // strtod also accepts "inf" and "nan"; the finite test turns them away.
    if (!end || *end != '\0' || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// The fallback stands in only for an absent attribute. One that is present but malformed is an
// error even when it is optional.
double Number(const pugi::xml_node& node, const char* name, double fallback, bool required = false)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (required)
            throw FormError(QStringLiteral("%1 needs %2").arg(Where(node), QString::fromUtf8(name)));
        return fallback;
    }
    double v = 0;
    if (!ParseNumber(a.value(), &v) || std::fabs(v) > 1e7)
        throw FormError(QStringLiteral("%1: %2=\"%3\" is not a number")
                            .arg(Where(node), QString::fromUtf8(name), QString::fromUtf8(a.value())));
    return v;
}

// Rounds to the nearest twip, halves away from zero: 62.5 becomes 63 and -62.5 becomes -63.
int Twips(double v)
{
    return static_cast<int>(std::lround(v));
}

// y and h are given in lines of the block's pitch.
int LineTwips(const pugi::xml_node& node, const char* name, int pitch, bool required)
{
    // Multiplies before rounding, so fractions of a line survive: 1.5 lines at a pitch of 250 are
    // 375 twips.
    return Twips(Number(node, name, 0, required) * pitch);
}

// Starts from a copy of the inherited style and replaces just the attributes that are present.
// Presence is what counts, so bold="0" switches off an inherited bold.
Style ReadStyle(const pugi::xml_node& node, const Style& inherited)
{
    Style s = inherited;
    if (const pugi::xml_attribute a = node.attribute("face"))
        s.face = QString::fromUtf8(a.value());
    if (node.attribute("size")) {
        const double pt = Number(node, "size", 0);
        if (pt <= 0 || pt > 200)
            throw FormError(QStringLiteral("%1: size out of range").arg(Where(node)));
        // The attribute is in points and the field in twips: size="10" is stored as 200.
        s.size = Twips(pt * 20);
    }
    if (const pugi::xml_attribute a = node.attribute("bold"))
        s.bold = a.as_bool();
    return s;
}

// Empty text, which is also what a missing attribute yields, means left. The node serves only to
// give the error its position.
FormAlign AlignOf(const QString& text, const pugi::xml_node& node)
{
    if (text.isEmpty() || text == QLatin1String("l") || text == QLatin1String("left"))
        return FormAlign::Left;
    if (text == QLatin1String("c") || text == QLatin1String("center"))
        return FormAlign::Center;
    if (text == QLatin1String("r") || text == QLatin1String("right"))
        return FormAlign::Right;
    throw FormError(QStringLiteral("%1: unknown alignment \"%2\"").arg(Where(node), text));
}

COLORREF ColourOf(const QString& text, const pugi::xml_node& node)
{
    bool ok = false;
    // Text of the wrong shape never reaches toUInt, so ok stays false and the check below covers
    // both a bad shape and bad digits.
    const uint rgb = text.startsWith(QLatin1Char('#')) && text.size() == 7 ? text.mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        throw FormError(QStringLiteral("%1: colour \"%2\" is not #RRGGBB").arg(Where(node), text));
    // COLORREF keeps red in the low byte, the reverse of the text's order: "#102030" becomes
    // 0x302010.
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void ApplyStyle(FormElement& e, const Style& s)
{
    e.face = s.face;
    e.size = s.size;
    e.bold = s.bold;
}

// Reads what text, field, frame and box have in common; the caller adds the rest. All four
// measures are required, x and w in twips but y and h in lines: at a pitch of 200, y="1" h="2"
// gives 200 and 400. Zero sizes pass.
FormElement Rect(FormElementKind kind, const pugi::xml_node& node, int pitch, const Style& style)
{
    FormElement e;
    e.kind = kind;
    e.x = Twips(Number(node, "x", 0, true));
    e.y = LineTwips(node, "y", pitch, true);
    e.w = Twips(Number(node, "w", 0, true));
    e.h = LineTwips(node, "h", pitch, true);
    if (e.w < 0 || e.h < 0)
        throw FormError(QStringLiteral("%1: negative size").arg(Where(node)));
    ApplyStyle(e, ReadStyle(node, style));
    e.align = AlignOf(QString::fromUtf8(node.attribute("align").value()), node);
    return e;
}

// Here w and h are signed distances to the end point, so a line from x 3000 to x 1000 has w =
// -2000. The negative size check in Rect must not be applied to lines.
FormElement Rule(int x1, int y1, int x2, int y2, int width)
{
    FormElement e;
    e.kind = FormElementKind::Line;
    e.x = x1;
    e.y = y1;
    e.w = x2 - x1;
    e.h = y2 - y1;
    e.penWidth = width;
    return e;
}

// <row>: a table row of cells between the x positions of cols, each cell with
// an optional field and an optional fixed text, with vertical rules at the
// column positions and optional rules above and below.
void ReadRow(const pugi::xml_node& node, int pitch, const Style& inherited, std::vector<FormElement>& out)
{
    const Style style = ReadStyle(node, inherited);
    const int y = LineTwips(node, "y", pitch, true);
    const int h = LineTwips(node, "h", pitch, true);
    const QStringList colTexts = QString::fromUtf8(node.attribute("cols").value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> cols;
    for (const QString& c : colTexts) {
        double v = 0;
        if (!ParseNumber(c.toUtf8().constData(), &v))
            throw FormError(QStringLiteral("%1: column \"%2\" is not a number").arg(Where(node), c));
        cols.push_back(Twips(v));
    }
    if (cols.size() < 2)
        throw FormError(QStringLiteral("%1 needs at least two cols").arg(Where(node)));
    // Compared after rounding to twips, so every cell is at least one twip wide; "0 0.4" fails
    // because both become 0.
    for (size_t i = 1; i < cols.size(); ++i)
        if (cols[i] <= cols[i - 1])
            throw FormError(QStringLiteral("%1: cols must rise").arg(Where(node)));
    const size_t cells = cols.size() - 1;

    // Repeated blanks are dropped here, so a cell without a field needs a "-" to hold its place.
    // Texts keep their empty parts instead: with three cells, fields="5 - 7" and texts="|Total|"
    // give fields to the outer two and a text to the middle one.
    const QStringList fields = QString::fromUtf8(node.attribute("fields").value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList texts = node.attribute("texts") ? QString::fromUtf8(node.attribute("texts").value()).split(QLatin1Char('|')) : QStringList();
    const QStringList aligns = QString::fromUtf8(node.attribute("align").value()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Shorter lists are fine: cells past the end of fields or texts simply get none.
    if (size_t(fields.size()) > cells || size_t(texts.size()) > cells || size_t(aligns.size()) > cells)
        throw FormError(QStringLiteral("%1: more fields, texts or alignments than cells").arg(Where(node)));
    const int width = Twips(Number(node, "width", 10));

    const QString rules = node.attribute("rules") ? QString::fromUtf8(node.attribute("rules").value()) : QStringLiteral("cols");
    if (rules != QLatin1String("cols") && rules != QLatin1String("outer") && rules != QLatin1String("none"))
        throw FormError(QStringLiteral("%1: rules must be cols, outer or none").arg(Where(node)));
    for (size_t i = 0; i < cols.size(); ++i) {
        // With four cols and rules="outer", only indexes 0 and 3 get a vertical rule.
        const bool outer = i == 0 || i + 1 == cols.size();
        if (rules == QLatin1String("cols") || (rules == QLatin1String("outer") && outer))
            out.push_back(Rule(cols[i], y, cols[i], y + h, width));
    }
    // The attribute's presence asks for the rule and its value is the thickness, so top="0" still
    // adds one. Neither this nor bottom depends on the rules attribute.
    if (node.attribute("top"))
        out.push_back(Rule(cols.front(), y, cols.back(), y, Twips(Number(node, "top", 10))));
    if (node.attribute("bottom"))
        out.push_back(Rule(cols.front(), y + h, cols.back(), y + h, Twips(Number(node, "bottom", 10))));

    for (size_t i = 0; i < cells; ++i) {
        FormElement cell;
        cell.x = cols[i];
        cell.y = y;
        cell.w = cols[i + 1] - cols[i];
        cell.h = h;
        ApplyStyle(cell, style);
        // The last alignment given repeats for the remaining cells: align="l r" over four cells
        // means l, r, r, r. With none given, AlignOf falls back to left.
        const QString align = aligns.isEmpty() ? QString() : aligns[std::min<qsizetype>(qsizetype(i), aligns.size() - 1)];
        cell.align = AlignOf(align, node);
        if (i < size_t(texts.size()) && !texts[qsizetype(i)].isEmpty()) {
            // Text and field are separate copies of the cell, so one cell can yield both, text
            // first, or neither.
            FormElement t = cell;
            t.kind = FormElementKind::Text;
            t.text = texts[qsizetype(i)];
            out.push_back(t);
        }
        if (i < size_t(fields.size()) && fields[qsizetype(i)] != QLatin1String("-")) {
            bool ok = false;
            const int n = fields[qsizetype(i)].toInt(&ok);
            if (!ok || n < 0)
                throw FormError(QStringLiteral("%1: field \"%2\" is not a field number").arg(Where(node), fields[qsizetype(i)]));
            FormElement f = cell;
            f.kind = FormElementKind::Field;
            f.field = n;
            out.push_back(f);
        }
    }
}

// Needs form.pitch to be set already, as the block's default. When it throws, block is left partly
// filled and must be discarded.
void ReadBlock(const pugi::xml_node& node, const PageForm& form, const Style& formStyle, FormBlock& block)
{
    // Trimmed before the empty check here and the duplicate check in ParsePageForm, so " 1 " and
    // "1" count as the same key.
    block.key = QString::fromUtf8(node.attribute("key").value()).trimmed();
    if (block.key.isEmpty())
        throw FormError(QStringLiteral("%1 needs a key").arg(Where(node)));
    const double lines = Number(node, "lines", 0, true);
    // Zero is allowed and gives a block of no height. A fraction is refused because the cast below
    // would cut 2.5 to 2.
    if (lines < 0 || lines != std::floor(lines))
        throw FormError(QStringLiteral("%1: lines must be a whole number").arg(Where(node)));
    block.lines = static_cast<int>(lines);
    // Must come before the children, whose y and h are scaled by it. The check follows the
    // rounding, so a pitch of 0.4 becomes 0 and is refused.
    block.pitch = Twips(Number(node, "pitch", form.pitch));
    if (block.pitch <= 0)
        throw FormError(QStringLiteral("%1: pitch must be positive").arg(Where(node)));
    const Style style = ReadStyle(node, formStyle);

    for (const pugi::xml_node& child : node.children()) {
        // Stray character data between elements is skipped, while an unknown element fails the
        // whole form.
        if (child.type() != pugi::node_element)
            continue;
        const std::string name = child.name();
        if (name == "text") {
            FormElement e = Rect(FormElementKind::Text, child, block.pitch, style);
            // child_value gives only the first piece of character data: text after a nested
            // element is not picked up, and an empty element gives an empty string.
            e.text = QString::fromUtf8(child.child_value());
            block.elements.push_back(e);
        } else if (name == "field") {
            FormElement e = Rect(FormElementKind::Field, child, block.pitch, style);
            // n is an index, not a length; Twips only rounds it to an int here.
            e.field = Twips(Number(child, "n", 0, true));
            if (e.field < 0)
                throw FormError(QStringLiteral("%1: negative field number").arg(Where(child)));
            block.elements.push_back(e);
        } else if (name == "frame") {
            FormElement e = Rect(FormElementKind::Frame, child, block.pitch, style);
            e.text = QString::fromUtf8(child.attribute("name").value());
            if (e.text.isEmpty())
                throw FormError(QStringLiteral("%1 needs a name").arg(Where(child)));
            block.elements.push_back(e);
        } else if (name == "box") {
            FormElement e = Rect(FormElementKind::Box, child, block.pitch, style);
            e.penWidth = Twips(Number(child, "width", 10));
            // A negative width drops the outline, so width="-1" with a fill gives a plain filled
            // area. Zero keeps it, as the thinnest line.
            e.outline = e.penWidth >= 0;
            // Any fill attribute must hold a colour; fill="" is an error, not a way to ask for no
            // fill.
            if (const pugi::xml_attribute fill = child.attribute("fill")) {
                e.filled = true;
                e.fill = ColourOf(QString::fromUtf8(fill.value()), child);
            }
            block.elements.push_back(e);
        } else if (name == "line") {
            const int x1 = Twips(Number(child, "x1", 0, true));
            const int x2 = Twips(Number(child, "x2", 0, true));
            const int y1 = LineTwips(child, "y1", block.pitch, true);
            // Without y2 the line is horizontal.
            const int y2 = child.attribute("y2") ? LineTwips(child, "y2", block.pitch, true) : y1;
            block.elements.push_back(Rule(x1, y1, x2, y2, Twips(Number(child, "width", 10))));
        } else if (name == "row") {
            ReadRow(child, block.pitch, style, block.elements);
        } else {
            throw FormError(QStringLiteral("%1: unknown element").arg(Where(child)));
        }
    }
}

} // namespace

// Matches the key exactly, without trimming. The pointer refers into blocks, so it is valid only
// while the form lives and that vector is unchanged.
const FormBlock* PageForm::Block(const QString& key) const
{
    for (const FormBlock& b : blocks)
        if (b.key == key)
            return &b;
    return nullptr;
}

CSize PaperTwips(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    // Works from the size in the paper's own unit because Qt rounds point sizes to whole points.
    // A4's 210 mm gives 210 / 25.4 * 1440 = 11906 twips, while its 595 points would give 11900.
    const QSizeF mm = QPageSize::definitionSize(paper);
    const QPageSize::Unit unit = QPageSize::definitionUnits(paper);
    double w = mm.width();
    double h = mm.height();
    switch (unit) {
    case QPageSize::Millimeter: w = w / 25.4 * 1440; h = h / 25.4 * 1440; break;
    case QPageSize::Inch: w *= 1440; h *= 1440; break;
    // For papers defined in other units Qt converts to points, at 20 twips each.
    default: {
        const QSizeF pt = QPageSize(paper).size(QPageSize::Point);
        w = pt.width() * 20;
        h = pt.height() * 20;
    }
    }
    CSize s(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    // The papers a form can name are defined upright, so landscape swaps the sides: A3 becomes
    // 23811 by 16838.
    if (orientation == QPageLayout::Landscape)
        std::swap(s.cx, s.cy);
    return s;
}

CSize PageForm::PaperSize() const
{
    return PaperTwips(paper, orientation);
}

// Success leaves *error untouched, so test the returned pointer and not the message. A null error
// is accepted on every failure path.
std::shared_ptr<const PageForm> ParsePageForm(const QByteArray& xml, QString* error)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.constData(), size_t(xml.size()));
    if (!parsed) {
        if (error)
            *error = QStringLiteral("not a form: %1 at byte %2").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset);
        return nullptr;
    }
    const pugi::xml_node root = doc.child("form");
    if (!root) {
        if (error)
            *error = QStringLiteral("not a form: no <form> element");
        return nullptr;
    }
    try {
        auto form = std::make_shared<PageForm>();
        const QString paper = QString::fromUtf8(root.attribute("paper").as_string("A4"));
        // B4 and B5 mean the JIS sizes, which are larger than the ISO ones: B5 is 182 x 257 mm,
        // not 176 x 250. Names are matched with case, so "a4" is unknown.
        static const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
            {"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5},
            {"B4", QPageSize::JisB4}, {"B5", QPageSize::JisB5}, {"Letter", QPageSize::Letter},
        };
        bool known = false;
        for (const auto& p : papers)
            if (paper == QLatin1String(p.first)) {
                form->paper = p.second;
                known = true;
            }
        if (!known)
            throw FormError(QStringLiteral("unknown paper \"%1\"").arg(paper));
        const QString orientation = QString::fromUtf8(root.attribute("orientation").as_string("portrait"));
        if (orientation == QLatin1String("landscape"))
            form->orientation = QPageLayout::Landscape;
        else if (orientation != QLatin1String("portrait"))
            throw FormError(QStringLiteral("unknown orientation \"%1\"").arg(orientation));
        // The fallbacks are the defaults PageForm was built with; 1134 twips is 20 mm. The pitch
        // has to be final before the first block is read.
        form->left = Twips(Number(root, "left", form->left));
        form->top = Twips(Number(root, "top", form->top));
        form->pitch = Twips(Number(root, "pitch", form->pitch));
        if (form->pitch <= 0)
            throw FormError(QStringLiteral("pitch must be positive"));
        Style style;
        // Set before ReadStyle so that a face on the form element replaces it.
        style.face = QStringLiteral("ＭＳ ゴシック");
        style = ReadStyle(root, style);

        std::set<QString> keys;
        for (const pugi::xml_node& child : root.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string(child.name()) != "block")
                throw FormError(QStringLiteral("%1: unknown element").arg(Where(child)));
            FormBlock block;
            ReadBlock(child, *form, style, block);
            // A second block with the same key could never be reached, since PageForm::Block
            // returns the first match.
            if (!keys.insert(block.key).second)
                throw FormError(QStringLiteral("%1: key \"%2\" given twice").arg(Where(child), block.key));
            form->blocks.push_back(std::move(block));
        }
        return form;
    } catch (const FormError& e) {
        if (error)
            *error = e.Message();
        return nullptr;
    }
}

std::shared_ptr<const PageForm> ReadPageForm(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return nullptr;
    }
    // Forms are a few kilobytes; anything far larger is not one.
    const QByteArray bytes = file.read(8 * 1024 * 1024);
    // An empty file or a failed read arrives here as an empty array, which the parser reports as
    // not a form.
    return ParsePageForm(bytes, error);
}
