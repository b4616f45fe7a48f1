#pragma once
// Mivrel, the print-layout library: CInsAll3 lays report pages out of page forms,
// draws them on a CDC and tells the program where the graph frames of a page are.
//
// Building (once per layout object, in this order):
//   SetStart(fields, folder)  the page list starts empty; fields is the caller's
//                             field-text array, which stays attached until
//                             EndPrinting; folder is the forms folder (a trailing
//                             '/' or '\\' is optional).
//   SetPage(form, 1, key)     appends block key of form file form (file name only)
//                             to the current page, below the blocks placed there
//                             before. Each field of the block takes its text from
//                             fields at this moment; later changes to the array do
//                             not reach blocks already placed. A form file that
//                             cannot be read, or has no block of that key, places
//                             nothing and opens no page.
//   SetReturn()               ends the current page; the next block opens a new one.
//   SetEnd()                  ends the layout; pageCount is final.
//   MovePageBefore(p, b)      zero-based: takes out page p and puts it in front of
//                             the page that was at index b (b = pageCount: at the end).
// Blocks stack in call order from the top margin of the form of the page's first
// block; each block starts at its own form's left margin. The library never
// breaks a page by itself: the caller counts lines and calls SetReturn. Content
// below the paper is cut off by the device. The paper and orientation of a page
// are those of the form of its first block.
//
// Pages, in twips with y upward (MM_TWIPS): the paper's top-left corner is (0, 0),
// so everything on a page has y <= 0. The current page is the one being built,
// and after DrawPage the one drawn. Its items are everything placed on it, in
// placing order: fixed texts, field texts, lines, boxes and picture frames
// (type 9, text = the frame's name, which the caller may rewrite). Its graph
// frames are its picture frames with their current names and rectangles.
//
// Printing and preview:
//   SetSpace(x, y)       moves everything placed afterwards by x twips right and y down.
//   SetSoejiFlag(n), SetPrintPageNum(n)   kept for the caller; they change nothing
//                        drawn (the program draws its own page numbers).
//   BeginPrinting()      true: nothing is needed from a printer.
//   GetPaperSize()       the current page's paper in twips, height negative (A4
//                        portrait when there is no page).
//   SetDrawPaper(layout or device, page)   sets paper size and orientation of the
//                        1-based page, no margins and full-page mode, so that the
//                        device's (0, 0) is the paper's corner.
//   DrawPage(dc, page, page)   draws the forms and field texts of the 1-based page
//                        on dc in its current mapping, leaves pen, brush, font,
//                        colours, alignment and background mode as they were, and
//                        makes that page current. Picture frames are left empty.
//   GetGraphDC(dc) / DeleteGraphDC(dc)   a device context for one graph frame:
//                        the page's own dc, in page coordinates; DeleteGraphDC
//                        puts back the objects, colours and modes it had at
//                        GetGraphDC, whatever the painter left.
//   OnPrintEnd(dc)       after a printed page; the print loop ends the page itself.
//   EndPrinting()        drops the pages and detaches the field array.
// previewFlag is set by the preview before it paints; the drawing is the same.
// contentsCounters are four counters the caller resets before its contents pages;
// the library does not read them.
//
// The page-form file (XML, UTF-8; the files keep the ".gfm" name):
//   <form paper="A4" orientation="portrait" left="1134" top="1134" pitch="250"
//         face="ＭＳ ゴシック" size="9">
//     <block key="0" lines="2" [pitch="450"] [face=".." size=".." bold="1"]>
//       <text  x y w h [align] [face] [size] [bold]>fixed text</text>
//       <field n="100" x y w h [align] [face] [size] [bold]/>
//       <line  x1 y1 x2 [y2] [width]/>
//       <box   x y w h [width] [fill="#RRGGBB"]/>          width -1: no outline
//       <frame name="モデル図" x y w h/>
//       <row   y h cols="x0 x1 .. xn" [fields="n1 .. nn"] [texts="a|b|.."]
//              [align="l c r .."] [rules="cols|outer|none"] [top="w"] [bottom="w"]
//              [width] [face] [size] [bold]/>
//     </block>
//   </form>
// paper: A3, A4, A5, B4, B5 (JIS) or Letter; orientation portrait or landscape.
// left and top: the margins in twips; pitch: twips a line. A block is lines x
// pitch twips high (its own pitch, else the form's); keys are unique texts.
// Inside a block x and w are twips from the left margin, y and h are lines
// (fractions allowed) downward from the block's top. size is in points; width
// (line and outline thickness) in twips, default 10. align: l, c or r (default l).
// A text or field is drawn on one line, centred vertically in its rectangle,
// aligned within it with a 60-twip inset, and cut to the rectangle's width.
// A row is a table row: one cell between each pair of neighbouring cols, the
// n-th field number ("-" for none) and the n-th text (empty for none) shown in
// the n-th cell, vertical rules at every col (rules="cols"), at the first and
// last (outer) or none, and rules above (top) and below (bottom) of the given
// width. Face, size and bold are inherited from block and form.
#include "DC.h"
#include "PageForm.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QPagedPaintDevice;
struct FontMetrics;

// Item types of a page.
enum CInsItemType : int {
    INS_ITEM_TEXT = 1,
    INS_ITEM_FIELD = 2,
    INS_ITEM_LINE = 3,
    INS_ITEM_BOX = 4,
    INS_ITEM_PICTURE = 9,
};

struct CInsItem {
    int type = INS_ITEM_TEXT;
    QString text;          // texts: as drawn (already cut to width); pictures: the frame name
    int field = -1;        // field items: the field number
    CRect rect;            // page coordinates; lines: from (left, top) to (right, bottom)
    int baseline = 0;      // texts: the baseline's y
    const FormElement* element = nullptr;  // how it is drawn
};

struct CInsGraphFrame {
    QString name;
    CRect rect;            // page coordinates, top > bottom
};

// A block as placed: which one and where.
struct CInsPlacedBlock {
    QString form;
    QString key;
    CRect rect;            // page coordinates
};

struct CInsPage {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<CInsItem> items;
    std::vector<CInsPlacedBlock> blocks;

    // Width and height of the paper in twips, both positive.
    CSize PaperTwips() const;
    // The picture frames, in placing order, under their current names.
    std::vector<CInsGraphFrame> GraphFrames() const;

private:
    friend class CInsAll3;
    int cursor_ = 0;       // twips from the paper's top to the next block
    bool open_ = true;
};

class CInsAll3 {
public:
    CInsAll3();
    ~CInsAll3();
    CInsAll3(const CInsAll3&) = delete;
    CInsAll3& operator=(const CInsAll3&) = delete;

    // Fixed set-up.
    void SetSpace(int x, int y);
    void SetSoejiFlag(int flag);
    void SetPrintPageNum(int number);
    bool BeginPrinting();

    // Building.
    void SetStart(QStringList* fields, const QString& folder);
    void SetPage(const QString& form, int count, const QString& key);
    void SetReturn();
    void SetEnd();
    void MovePageBefore(int page, int before);

    // Pages, 1-based; null outside 1..pageCount.
    CInsPage* GetPage(int page);
    const CInsPage* GetPage(int page) const;

    // Printing and preview.
    CSize GetPaperSize() const;
    bool SetDrawPaper(QPageLayout& layout, int page) const;
    bool SetDrawPaper(QPagedPaintDevice* device, int page) const;
    BOOL DrawPage(CDC* dc, int page, int samePage);
    CDC* GetGraphDC(CDC* pageDc);
    void DeleteGraphDC(CDC* graphDc);
    void OnPrintEnd(CDC* dc);
    void EndPrinting();

    // The form read from the forms folder (cached; null when missing or malformed).
    std::shared_ptr<const PageForm> Form(const QString& name);

    int pageCount = 0;
    CInsPage* currentPage = nullptr;
    int previewFlag = 0;
    std::array<int, 4> contentsCounters{};

private:
    struct SavedDc;
    struct FontCache;
    FontMetrics& Metrics(const FormElement& e);
    CInsPage* OpenPage(const PageForm& form);
    void Place(CInsPage& page, const PageForm& form, const FormBlock& block, const QString& formName);

    QStringList* fields_ = nullptr;
    QString folder_;
    std::map<QString, std::shared_ptr<const PageForm>> forms_;
    std::vector<std::unique_ptr<CInsPage>> pages_;
    int spaceX_ = 0;
    int spaceY_ = 0;
    int soejiFlag_ = 0;
    int printPageNum_ = 0;
    bool printing_ = false;
    std::unique_ptr<SavedDc> graphDc_;
    std::unique_ptr<FontCache> fonts_;
};
