#pragma once
// MivWord, the Word-output library: fills a Word template block by block and
// saves the result as an Office Open XML word-processing document (.docx, or
// .docm when the template is macro-enabled). The report exports set the fields,
// table cells and pictures of the next block, then append the block; the
// document is written with libzip and pugixml and opens in Word and LibreOffice.
//
// Calling order of an export:
//   CreateDispatch("MivWord0.MivWord.1"), Open(template, TRUE),
//   { SetText / SetCell / SetPicture ..., Emit(block) } ..., Emit("Ｅｎｄ"),
//   SaveAs(path), Close(), ReleaseDispatch().
// Every call on a wrapper that is not connected, or whose template could not be
// opened, does nothing; SaveAs then returns 0 and writes no file.
//
// Template convention
// -------------------
// A template is a word-processing package whose main document body holds named
// regions as content controls (w:sdt), named by their tag (w:sdtPr/w:tag/@w:val):
//
//   "block:NAME"    a body-level control: the block NAME. Its content (paragraphs
//                   and tables) is what Emit(NAME) appends, with its fields, table
//                   rows and pictures filled.
//   "field:NAME"    a run-level control inside a block: replaced by the text last
//                   set with SetText(NAME), in the formatting of the control's first
//                   run; "\n" becomes a line break and "\t" a tab. A field that was
//                   never set comes out empty.
//   "column:NAME"   a run-level control in a table row of a block: that row is the
//                   table's row pattern. It is written once for each row 0 .. n-1,
//                   n being one more than the highest row set with SetCell for any
//                   column of the pattern; row r shows SetCell(NAME, r). Without any
//                   row the pattern is dropped, and a table left without rows too.
//   "picture:NAME" or "picture:NAME@WxH"
//                   a run-level control: replaced by the picture set with
//                   SetPicture(NAME), scaled to fit W x H millimetres (default
//                   160 x 100) with its aspect ratio kept. Without a picture the
//                   place comes out empty.
//
// A block name that holds "＃" (full-width number sign) is a block family: it
// serves every name with a full-width decimal number at that place ("スライス＿＃"
// serves "スライス＿１" and "スライス＿１２"). Inside a family block a "#" in a
// field, column or picture name stands for the same number in half-width digits
// ("picture:Damage#" is the picture Damage12 of block スライス＿１２). A block of
// the exact name wins over a family.
//
// The body content outside the blocks is the document as opened; emitted blocks
// follow it in the order of the Emit calls, before the final section properties.
// A block whose content begins with a table continues the table that ends the
// document so far when both have the same column grid, so that a header block and
// its row blocks make one table. Every other part of the package (styles,
// numbering, settings, headers and footers, macros, the content types) is kept as
// it is; pictures become image parts word/media/mivwordN.png. The main document
// uses the prefixes w, r and wp as Word writes them.
//
// What a value set before an Emit does:
//   - a text stays set, for every later block with that field, until it is set again;
//   - a cell stays set until SetCell("all", -1, "") clears all cells;
//   - a picture goes into the first block emitted with its place, which takes it.
// A block name that the template lacks appends nothing; names of fields, columns
// and pictures that no block uses are ignored.
#include <QImage>
#include <QString>

#include <memory>

class MivWordTemplate;

enum class MivWordState {
    Disconnected,   // not created, or released: every call does nothing
    Connected,      // created, no document open
    Open,           // a document made from the template is being filled
    NoTemplate,     // Open could not read the template: calls do nothing, SaveAs fails
};

class CMivWord {
public:
    CMivWord();
    ~CMivWord();
    CMivWord(const CMivWord&) = delete;
    CMivWord& operator=(const CMivWord&) = delete;

    // The server identity of the report exports; any other identity fails.
    static constexpr const char* ProgId = "MivWord0.MivWord.1";

    // Connects the wrapper; true when progId names this library.
    bool CreateDispatch(const QString& progId);
    // Closes any open document and disconnects.
    void ReleaseDispatch();

    // Makes a new document from the template at templatePath. The flag is accepted
    // for the callers' sake; the document is always made from the template.
    void Open(const QString& templatePath, bool flag = true);
    void SetText(const QString& field, const QString& text);
    // SetCell("all", -1, "") clears all cells; any other negative row is ignored.
    void SetCell(const QString& column, int row, const QString& text);
    // Takes the picture; a null image leaves the place empty.
    void SetPicture(const QString& picture, QImage image);
    // Appends the block. "ＳｅｔＲｅｔｕｒｎ" is the page break of the templates and
    // "Ｅｎｄ" their closing block; both are ordinary blocks here.
    void Emit(const QString& block);
    // Writes the document to path (replacing a file there only once the whole
    // document is written). Nonzero when saved. The document stays open.
    int SaveAs(const QString& path);
    // Discards the document and the pictures not yet placed.
    void Close();

    MivWordState State() const { return state_; }

private:
    struct Document;
    MivWordState state_ = MivWordState::Disconnected;
    std::unique_ptr<Document> doc_;
};
