/*
 * Turns page forms into lists of positioned items and later replays those lists on a device
 * context. SetStart fixes the folder and the field array; SetPage then looks up a block, opens a
 * page if none is open, and Place computes rectangles, cut texts and baselines, so that DrawPage
 * only has to paint. Items keep raw pointers to form elements owned by the form cache, which is
 * why pages and cached forms are dropped together. GetGraphDC and DeleteGraphDC bracket foreign
 * painting on the same context and must be called as a pair.
 */
#include "InsAll3.h"
#include "GdiFont.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <cmath>
#include <tuple>
#include <unordered_map>

namespace {

// Text sits this far inside its rectangle on the aligned side.
constexpr int kTextInset = 60;

// Used both for measuring in Metrics and for painting in DrawPage, so the width a text was cut to
// is that of the font it is drawn in.
LOGFONT FontOf(const FormElement& e)
{
    LOGFONT lf;
    lf.lfHeight = -e.size;          // the em height, in the page's twips
    lf.lfWeight = e.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfFaceName = e.face;
    return lf;
}

} // namespace

// Measures texts in twips with the metrics the device context paints with.
// Advances of single characters are kept, so that most texts are measured
// without shaping; a text that may not fit is measured whole.
struct FontMetrics {
    std::unique_ptr<QFontMetricsF> metrics;
    double ascent = 0;   // per em
    double descent = 0;
    std::unordered_map<char16_t, double> advance;  // at the reference size

    // Adds up single advances, which ignores kerning between neighbours; the result is therefore
    // an estimate in reference pixels, not twips. A surrogate has no width of its own, so one such
    // character makes the whole text be measured at once.
    double CharSum(const QString& text)
    {
        double sum = 0;
        for (const QChar c : text) {
            if (c.isSurrogate())
                return metrics->horizontalAdvance(text);
            auto it = advance.find(c.unicode());
            if (it == advance.end())
                it = advance.emplace(c.unicode(), metrics->horizontalAdvance(c)).first;
            sum += it->second;
        }
        return sum;
    }
};

namespace {

// The key is the address of the font, so this relies on ResolveFont returning the same lasting
// object for the same font. Map nodes do not move and none is erased, so the returned reference
// stays valid for the rest of the program.
FontMetrics& MetricsOf(const ResolvedFont& font)
{
    static std::map<const ResolvedFont*, FontMetrics> cache;
    auto it = cache.find(&font);
    if (it == cache.end()) {
        FontMetrics m;
        m.metrics = std::make_unique<QFontMetricsF>(font.reference);
        m.ascent = font.ascent;
        m.descent = font.descent;
        it = cache.emplace(&font, std::move(m)).first;
    }
    return it->second;
}

// The longest start of text that fits width twips.
QString CutToWidth(FontMetrics& m, const FormElement& e, const QString& text, double width)
{
    // Advances are taken at kReferencePixels per em; this factor brings them to the element's size
    // in twips.
    const double scale = double(e.size) / kReferencePixels;
    if (text.isEmpty() || m.CharSum(text) * scale <= width)
        return text;
    // The sum of advances can exceed the shaped width, so the exact width decides before anything
    // is cut.
    if (m.metrics->horizontalAdvance(text) * scale <= width)
        return text;
    // Binary search for the largest count that fits; lo characters are known to fit, and more than
    // hi are not. With 5 characters of which 3 fit, mid is 3 (lo = 3), then 4 (hi = 3), and the
    // loop ends.
    qsizetype lo = 0;
    qsizetype hi = text.size();
    while (lo < hi) {
        // Rounding up is needed: with lo = 3 and hi = 4, rounding down would give 3 again and the
        // loop would never end.
        const qsizetype mid = (lo + hi + 1) / 2;
        if (m.metrics->horizontalAdvance(text.left(mid)) * scale <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    // Never split a surrogate pair.
    if (lo > 0 && text[lo - 1].isHighSurrogate())
        --lo;
    // When not even the first character fits, this is an empty text, which DrawPage skips.
    return text.left(lo);
}

} // namespace

// ---- Pages ------------------------------------------------------------------------

CSize CInsPage::PaperTwips() const
{
    return ::PaperTwips(paper, orientation);
}

// The frames are copies: changing one does not rename or move the item on the page.
std::vector<CInsGraphFrame> CInsPage::GraphFrames() const
{
    std::vector<CInsGraphFrame> frames;
    for (const CInsItem& item : items)
        if (item.type == INS_ITEM_PICTURE)
            frames.push_back({item.text, item.rect});
    return frames;
}

// ---- Building ---------------------------------------------------------------------

// The font metrics of the elements of the forms read, found once an element.
struct CInsAll3::FontCache {
    // Borrowed pointers into the cache of MetricsOf; dropping this map loses only the lookup by
    // element, not the measured advances.
    std::unordered_map<const FormElement*, FontMetrics*> of;
};

FontMetrics& CInsAll3::Metrics(const FormElement& e)
{
    if (!fonts_)
        fonts_ = std::make_unique<FontCache>();
    // A new element gets a null entry here, which is filled through the reference, so the font is
    // resolved once per element.
    FontMetrics*& m = fonts_->of[&e];
    if (!m)
        m = &MetricsOf(ResolveFont(FontOf(e)));
    return *m;
}

// What DeleteGraphDC puts back.
struct CInsAll3::SavedDc {
    CDC* dc = nullptr;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = OPAQUE;
    UINT textAlign = 0;
    bool clipped = false;
    CRect clipBox;         // logical
};

// Constructor and destructor are defined here because SavedDc and FontCache, held by unique_ptr,
// are complete types only in this file.
CInsAll3::CInsAll3() = default;
CInsAll3::~CInsAll3() = default;

void CInsAll3::SetSpace(int x, int y)
{
    spaceX_ = x;
    spaceY_ = y;
}

void CInsAll3::SetSoejiFlag(int flag)
{
    soejiFlag_ = flag;
}

void CInsAll3::SetPrintPageNum(int number)
{
    printPageNum_ = number;
}

bool CInsAll3::BeginPrinting()
{
    printing_ = true;
    return true;
}

void CInsAll3::SetStart(QStringList* fields, const QString& folder)
{
    fields_ = fields;
    QString f = folder;
    // One trailing backslash is exchanged for a slash, so "forms\", "forms/" and "forms" all give
    // "forms/" and compare equal below. An empty folder stays empty, and Form then finds nothing.
    if (f.endsWith(QLatin1Char('\\')))
        f.chop(1);
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    // The same folder keeps its parsed forms for the next layout. The font map must go with the
    // forms, as it is keyed by element addresses that new forms could reuse.
    if (f != folder_) {
        forms_.clear();
        fonts_.reset();
    }
    folder_ = f;
    // Must follow whenever forms_ was cleared, because the items of the old pages point into those
    // forms.
    pages_.clear();
    pageCount = 0;
    currentPage = nullptr;
}

std::shared_ptr<const PageForm> CInsAll3::Form(const QString& name)
{
    auto it = forms_.find(name);
    if (it != forms_.end())
        return it->second;
    // A name is a file name only; anything that reaches outside the folder is no form.
    std::shared_ptr<const PageForm> form;
    if (!folder_.isEmpty() && !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String(".."))
        form = ReadPageForm(folder_ + name);
    // Failures are stored as null too, so a missing file is not tried again until the folder
    // changes or EndPrinting empties the cache.
    forms_.emplace(name, form);
    return form;
}

CInsPage* CInsAll3::OpenPage(const PageForm& form)
{
    // The form matters only for a new page; a block of another form joining an open page changes
    // neither its paper nor its cursor.
    if (currentPage && currentPage->open_)
        return currentPage;
    auto page = std::make_unique<CInsPage>();
    page->paper = form.paper;
    page->orientation = form.orientation;
    // spaceY_ enters only here, while spaceX_ is read for each block; a vertical shift set in the
    // middle of a page therefore shows from the next page on.
    page->cursor_ = form.top + spaceY_;
    currentPage = page.get();
    pages_.push_back(std::move(page));
    pageCount = int(pages_.size());
    return currentPage;
}

void CInsAll3::Place(CInsPage& page, const PageForm& form, const FormBlock& block, const QString& formName)
{
    const int left = form.left + spaceX_;
    const int top = page.cursor_;
    for (const FormElement& e : block.elements) {
        CInsItem item;
        item.element = &e;
        // Forms count downward and pages upward, hence the signs: with top = 1134, y = 250 and h =
        // 250 the rectangle runs from -1384 down to -1634.
        item.rect = CRect(left + e.x, -(top + e.y), left + e.x + e.w, -(top + e.y + e.h));
        switch (e.kind) {
        case FormElementKind::Text:
        case FormElementKind::Field: {
            QString text = e.text;
            if (e.kind == FormElementKind::Field) {
                item.field = e.field;
                // Without an array, or with a number past its end, the field is placed with an
                // empty text; field 100 of a 50-entry list is one such case.
                text = fields_ && e.field < fields_->size() ? fields_->at(e.field) : QString();
            }
            item.type = e.kind == FormElementKind::Field ? INS_ITEM_FIELD : INS_ITEM_TEXT;
            FontMetrics& m = Metrics(e);
            // The inset is taken off both sides whatever the alignment, so a cell 1000 wide leaves
            // 880 for text; a cell narrower than 120 leaves 0, not a negative width.
            item.text = CutToWidth(m, e, text, std::max(0, e.w - 2 * kTextInset));
            // The middle of the rectangle, moved down by half of ascent minus descent, centres the
            // glyph box. With top + y = 1134, h = 250, size = 180, ascent 0.86 and descent 0.14
            // this is 1134 + 125 + 64.8 = 1323.8, stored as -1324.
            const double baseline = top + e.y + e.h / 2.0 + (m.ascent - m.descent) / 2.0 * e.size;
            item.baseline = -static_cast<int>(std::lround(baseline));
            break;
        }
        case FormElementKind::Line: item.type = INS_ITEM_LINE; break;
        case FormElementKind::Box: item.type = INS_ITEM_BOX; break;
        case FormElementKind::Frame:
            item.type = INS_ITEM_PICTURE;
            item.text = e.text;
            break;
        }
        page.items.push_back(std::move(item));
    }
    // The block's rectangle takes the right margin to be as wide as the left one: paper 11906 wide
    // with left = 1134 gives 9638.
    page.blocks.push_back({formName, block.key, CRect(left, -top, left + page.PaperTwips().cx - 2 * form.left, -(top + block.Height()))});
    page.cursor_ += block.Height();
}

void CInsAll3::SetPage(const QString& form, int count, const QString& key)
{
    // The block is looked up before OpenPage is called, so a failed lookup leaves no blank page
    // behind.
    const std::shared_ptr<const PageForm> f = Form(form);
    const FormBlock* block = f ? f->Block(key) : nullptr;
    if (!block)
        return;
    (void)count;  // always 1: one block a call
    Place(*OpenPage(*f), *f, *block, form);
}

// Only marks the page as closed; it stays current, and calling this twice adds no empty page.
void CInsAll3::SetReturn()
{
    if (currentPage)
        currentPage->open_ = false;
}

void CInsAll3::SetEnd()
{
    SetReturn();
    pageCount = int(pages_.size());
}

void CInsAll3::MovePageBefore(int page, int before)
{
    const int n = int(pages_.size());
    // Both before == page and before == page + 1 mean the page already stands there.
    if (page < 0 || page >= n || before < 0 || before > n || before == page || before == page + 1)
        return;
    std::unique_ptr<CInsPage> moved = std::move(pages_[size_t(page)]);
    pages_.erase(pages_.begin() + page);
    // Taking the page out shifts those behind it down by one. Moving page 0 before 3 in A B C D
    // inserts at 2 and gives B C A D. The page objects themselves do not move, so currentPage
    // stays valid.
    const int at = before > page ? before - 1 : before;
    pages_.insert(pages_.begin() + at, std::move(moved));
}

// Counts from 1, unlike MovePageBefore. The pointer holds until SetStart or EndPrinting clears the
// pages.
CInsPage* CInsAll3::GetPage(int page)
{
    return page >= 1 && page <= int(pages_.size()) ? pages_[size_t(page - 1)].get() : nullptr;
}

const CInsPage* CInsAll3::GetPage(int page) const
{
    return page >= 1 && page <= int(pages_.size()) ? pages_[size_t(page - 1)].get() : nullptr;
}

// ---- Printing -----------------------------------------------------------------------

CSize CInsAll3::GetPaperSize() const
{
    const CSize s = currentPage ? currentPage->PaperTwips() : PaperTwips(QPageSize::A4, QPageLayout::Portrait);
    return CSize(s.cx, -s.cy);
}

// layout is left untouched when there is no such page.
bool CInsAll3::SetDrawPaper(QPageLayout& layout, int page) const
{
    const CInsPage* p = GetPage(page);
    if (!p)
        return false;
    layout = QPageLayout(QPageSize(p->paper), p->orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return true;
}

bool CInsAll3::SetDrawPaper(QPagedPaintDevice* device, int page) const
{
    QPageLayout layout;
    if (!device || !SetDrawPaper(layout, page))
        return false;
    return device->setPageLayout(layout);
}

BOOL CInsAll3::DrawPage(CDC* dc, int page, int /*samePage*/)
{
    CInsPage* p = GetPage(page);
    if (!dc || !p)
        return FALSE;
    currentPage = p;

    // Saved before anything is selected; the background colour is missing because nothing below
    // changes it.
    CPen* oldPen = dc->GetCurrentPen();
    CBrush* oldBrush = dc->GetCurrentBrush();
    CFont* oldFont = dc->GetCurrentFont();
    const COLORREF oldText = dc->GetTextColor();
    const int oldBk = dc->GetBkMode();
    const UINT oldAlign = dc->GetTextAlign();

    // The objects of one page, made on first use.
    std::map<std::tuple<QString, int, bool>, std::unique_ptr<CFont>> fonts;
    // These maps own what is selected into dc, so the old objects have to be selected again before
    // the function returns and destroys them.
    std::map<int, std::unique_ptr<CPen>> pens;
    std::map<COLORREF, std::unique_ptr<CBrush>> brushes;
    auto pen = [&](int width) {
        auto& slot = pens[width];
        if (!slot)
            slot = std::make_unique<CPen>(PS_SOLID, width, RGB(0, 0, 0));
        return slot.get();
    };

    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    // Painting follows placing order, so a filled box covers what was placed before it.
    for (const CInsItem& item : p->items) {
        const FormElement& e = *item.element;
        switch (item.type) {
        case INS_ITEM_TEXT:
        case INS_ITEM_FIELD: {
            if (item.text.isEmpty())
                break;
            auto& font = fonts[{e.face, e.size, e.bold}];
            if (!font) {
                font = std::make_unique<CFont>();
                const LOGFONT lf = FontOf(e);
                font->CreateFontIndirect(&lf);
            }
            dc->SelectObject(font.get());
            int x = item.rect.left + kTextInset;
            UINT align = TA_LEFT;
            if (e.align == FormAlign::Center) {
                x = (item.rect.left + item.rect.right) / 2;
                align = TA_CENTER;
            } else if (e.align == FormAlign::Right) {
                x = item.rect.right - kTextInset;
                align = TA_RIGHT;
            }
            // item.baseline is the y of the baseline, so TA_BASELINE is needed; x is the left
            // edge, centre or right edge to match the alignment.
            dc->SetTextAlign(align | TA_BASELINE);
            dc->TextOut(x, item.baseline, item.text);
            break;
        }
        case INS_ITEM_LINE:
            dc->SelectObject(pen(e.penWidth));
            dc->MoveTo(item.rect.left, item.rect.top);
            dc->LineTo(item.rect.right, item.rect.bottom);
            break;
        case INS_ITEM_BOX: {
            if (e.outline)
                dc->SelectObject(pen(e.penWidth));
            else
                dc->SelectStockObject(NULL_PEN);
            if (e.filled) {
                auto& brush = brushes[e.fill];
                if (!brush)
                    brush = std::make_unique<CBrush>(e.fill);
                dc->SelectObject(brush.get());
            } else {
                dc->SelectStockObject(NULL_BRUSH);
            }
            dc->Rectangle(item.rect.left, item.rect.top, item.rect.right, item.rect.bottom);
            break;
        }
        default: break;  // picture frames are the caller's
        }
    }

    // When selecting the saved pen yields null, a stock pen takes its place, so that dc does not
    // keep one of the pens about to be destroyed. Brush and font follow the same rule.
    if (!dc->SelectObject(oldPen))
        dc->SelectStockObject(BLACK_PEN);
    if (!dc->SelectObject(oldBrush))
        dc->SelectStockObject(WHITE_BRUSH);
    if (!dc->SelectObject(oldFont))
        dc->SelectStockObject(SYSTEM_FONT);
    dc->SetTextColor(oldText);
    dc->SetBkMode(oldBk);
    dc->SetTextAlign(oldAlign);
    return TRUE;
}

CDC* CInsAll3::GetGraphDC(CDC* pageDc)
{
    if (!pageDc)
        return nullptr;
    // There is one slot only: a second call before DeleteGraphDC replaces the state saved by the
    // first.
    graphDc_ = std::make_unique<SavedDc>();
    SavedDc& s = *graphDc_;
    s.dc = pageDc;
    s.pen = pageDc->GetCurrentPen();
    s.brush = pageDc->GetCurrentBrush();
    s.font = pageDc->GetCurrentFont();
    s.textColor = pageDc->GetTextColor();
    s.bkColor = pageDc->GetBkColor();
    s.bkMode = pageDc->GetBkMode();
    s.textAlign = pageDc->GetTextAlign();
    s.clipped = pageDc->HasClip();
    if (s.clipped)
        pageDc->GetClipBox(&s.clipBox);
    return pageDc;
}

void CInsAll3::DeleteGraphDC(CDC* graphDc)
{
    // A context other than the one saved, or a second call for the same one, changes nothing.
    if (!graphDc_ || graphDc_->dc != graphDc)
        return;
    // Copied first, because the reset destroys the saved state.
    const SavedDc s = *graphDc_;
    graphDc_.reset();
    CDC* dc = s.dc;
    if (!dc->SelectObject(s.pen))
        dc->SelectStockObject(BLACK_PEN);
    if (!dc->SelectObject(s.brush))
        dc->SelectStockObject(WHITE_BRUSH);
    if (!dc->SelectObject(s.font))
        dc->SelectStockObject(SYSTEM_FONT);
    dc->SetTextColor(s.textColor);
    dc->SetBkColor(s.bkColor);
    dc->SetBkMode(s.bkMode);
    dc->SetTextAlign(s.textAlign);
    if (s.clipped) {
        CRect box = s.clipBox;
        // The clip box was saved in logical coordinates while a clip region takes device ones, so
        // the mapping has to be the same as at GetGraphDC. The y axis may flip on the way, hence
        // the normalizing. The clip comes back as a rectangle.
        dc->LPtoDP(&box);
        box.NormalizeRect();
        CRgn region;
        region.CreateRectRgnIndirect(&box);
        dc->SelectClipRgn(&region);
    } else if (dc->HasClip()) {
        // There was no clip at GetGraphDC, so one left by the painter is removed.
        dc->SelectClipRgn(nullptr);
    }
}

void CInsAll3::OnPrintEnd(CDC* /*dc*/)
{
    // Drops a saved state that DeleteGraphDC did not consume, without restoring it.
    graphDc_.reset();
}

// Clears everything that points into forms or to the caller's array, so SetStart is needed before
// the next block. The spacing, the flags and the contents counters keep their values.
void CInsAll3::EndPrinting()
{
    pages_.clear();
    forms_.clear();
    fonts_.reset();
    pageCount = 0;
    currentPage = nullptr;
    fields_ = nullptr;
    folder_.clear();
    graphDc_.reset();
    printing_ = false;
}
