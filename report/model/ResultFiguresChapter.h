#pragma once
// The chapter "結果図" (report items 36 to 54) as values: the slip-circle
// figures switched on with their captions, picture kind words and page
// breaks, the heading of the critical circles, the contour figures with their
// page rule (at most two a page) and the variant of the displacement figures.
// The page builder (CPrintReport::BuildFigurePages) and the Word export
// (CReportWord::WriteResultFiguresToWord) lay them out, each in its own blocks
// and picture places; neither draws a figure here.
#include "KoProject.h"
#include "ReportItems.h"

#include <QString>

#include <optional>
#include <vector>

// A slip-circle figure.
struct CircleFigure {
    ReportItem item;
    QString kind;      // the kind word of its picture's name ("EnumPCSfsmin", ...)
    bool breakBefore;  // it starts a page
    QString caption;
    // The Word export sets this caption; without one (a search's maximum-
    // displacement circles of a displacement kind other than 2 and 3, or a
    // null caption) its caption place keeps what it had.
    bool captionInWord = true;
};

// A contour figure.
struct ContourFigure {
    ReportItem item;
    int number;        // 0 damage, 1 strain, 2 friction angle, 3 strength
    QString title;
    bool breakBefore;  // two contours fill a page: the third and fourth go on the next
};

struct ResultFiguresChapter {
    std::vector<CircleFigure> initialFigures;   // items 39 to 41 switched on, in order
    // The heading of the critical circles: specified, critical or calculated;
    // none for another displacement kind of a search.
    std::optional<QString> criticalHeading;
    std::vector<CircleFigure> criticalFigures;  // items 43 to 47 switched on, in order
    QString shortCaption;  // the report circle's short caption, over the later figures
    std::vector<ContourFigure> contours;        // items 50 to 53 switched on, in order
    // The last displacement figure in its second form (result variants 1 and 4).
    bool displacementSecondForm = false;
};

ResultFiguresChapter MakeResultFiguresChapter(const clsKoProject& project, const clsKoPrint& switches);
