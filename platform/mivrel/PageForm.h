#pragma once
// A page form as read from its file: the paper, and the blocks that the layout
// object stacks on a page (the file format is described in InsAll3.h).
//
// Inside a block every position is in twips: x from the form's left margin, y
// downwards from the top of the block. Reading a form needs no Qt application;
// fonts are looked up only when a block is placed.
#include "DC.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>
#include <vector>

enum class FormAlign { Left, Center, Right };

enum class FormElementKind { Text, Field, Line, Box, Frame };

struct FormElement {
    FormElementKind kind = FormElementKind::Text;
    int field = -1;        // Field: the number of the field text it shows
    QString text;          // Text: the fixed text; Frame: the frame's name
    // Text, field, box and frame: the rectangle. Line: from (x, y) to (x + w, y + h).
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    FormAlign align = FormAlign::Left;
    QString face;          // font face asked for by name
    int size = 180;        // font em height in twips (twentieths of a point)
    bool bold = false;
    int penWidth = 10;     // lines and box outlines, twips; 0 draws one device pixel
    bool outline = true;   // box: draw the outline
    bool filled = false;   // box: fill with fill
    COLORREF fill = RGB(255, 255, 255);
};

struct FormBlock {
    QString key;
    int lines = 0;         // the height in lines of pitch
    int pitch = 250;       // twips a line
    std::vector<FormElement> elements;

    int Height() const { return lines * pitch; }
};

struct PageForm {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int left = 1134;       // twips from the paper's left edge to the blocks' x = 0
    int top = 1134;        // twips from the paper's top edge to the first block
    int pitch = 250;
    std::vector<FormBlock> blocks;

    // The block of that key, null when there is none.
    const FormBlock* Block(const QString& key) const;
    // Width and height of the paper in twips, in the form's orientation, both positive.
    CSize PaperSize() const;
};

// Twips of a paper in the given orientation, both positive.
CSize PaperTwips(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);

// Parses a form; null with a message in *error on a malformed file.
std::shared_ptr<const PageForm> ParsePageForm(const QByteArray& xml, QString* error = nullptr);
// Reads and parses a form file; null when it cannot be opened or parsed.
std::shared_ptr<const PageForm> ReadPageForm(const QString& path, QString* error = nullptr);
