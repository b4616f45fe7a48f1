#pragma once
// The table of contents of the analysis report as texts: each item's title
// and level, and the line of an item as this project's contents show it (a
// title that depends on the search kind, the displacement kind or the
// minimum circles replaced), with the leader of its level. The page builder
// (CPrintReport::BuildContents) lays the lines out, 32 a page; the Word
// document has no contents of the program's.
#include "KoProject.h"

#include <QString>

// The title of report item 0 to 83 in the contents; empty for other items and
// for those without a title.
QString ContentsItemTitle(int item);
// The level of an item's contents line, 1 to 4; 0 for an item without one.
int ContentsItemLevel(int item);

// A contents line: its level (0: the item places nothing) and its title
// followed by four blanks and the dots of its leader.
struct ContentsLine {
    int level = 0;
    QString title;
};
ContentsLine MakeContentsLine(int item, const clsKoProject& project);
