#pragma once
// The analysis details (report items 55 to 60) as values: the heading of the
// maximum-displacement section, the rows of the initial circle search and of
// the maximum-displacement search (read from the host's result files 1 and 2),
// and the rows of the displacement time history (from the host's series). The
// page builder (CPrintReport::BuildAnalysisDetails and its part builders) and
// the Word export (CReportWord::WriteAnalysisDetailsToWord and its part
// writers) lay them out, each part reading only its own table, each writer
// with its own blocks, line count and page breaks; the slice-quantity pictures each writer
// counts and names itself (the pages frame the slices of result file 7, Word
// takes the pictures drawn for it).
//
// A result file is read from the start: the header lines the writer names are
// skipped, then rows until the table's end marker or the end of the file; a
// row is split at blanks, ",", ":" and tabs, and a row with too few tokens
// (10 for the initial circles, 12 for the search) is left out. Tokens go into
// the cells as read, the two moments rounded to 3 decimals.
#include "KoProject.h"

#include <QString>

#include <array>
#include <vector>

// A circle of the initial circle search.
struct InitialCircleRow {
    QString number, centreX, centreY, radius;
    QString driving, resisting;  // the moments, 3 decimals
    QString kh, fs, checkValue, yieldKh;
};

// A circle of the maximum-displacement search.
struct SearchDetailRow {
    // Number, centre x, centre y, radius, driving and resisting moment (3
    // decimals), acceleration, safety factor, check value, initial yield
    // coefficient, yield coefficient at the slip, final displacement.
    std::array<QString, 12> cells;
    // "-   " for a circle that never slipped (final displacement 0 to 0.001),
    // else the slip time; empty when the row ends before it.
    QString slipTime;
};

// A sample of the displacement time history.
struct DisplacementRow {
    QString time;          // from 0, 5 decimals
    QString displacement;  // 2 decimals
    // Rotation velocity, rotation acceleration, average and yield
    // acceleration, 3 decimals; empty past the end of a shorter series.
    std::array<QString, 4> companions;
};

// The level-2 heading of item 57 by the search kind, the displacement kind
// and the report circle's kind.
QString DetailsSectionHeading(const clsKoProject& project);

// The initial circle search: result file 1 up to "(Fs MINIMUM)".
struct InitialCircleTable {
    bool opened = false;  // the file opened
    std::vector<InitialCircleRow> rows;
};
InitialCircleTable ReadInitialCircleTable(const clsKoProject& project, int headerLines);

// The maximum-displacement search: result file 2 up to
// "(δ MAXIMUM OR Khy.final MINIMUM)", and Kh of slip circle 8.
struct SearchDetailTable {
    bool opened = false;  // the file opened
    std::vector<SearchDetailRow> rows;
    QString slipKh;  // 3 decimals
};
SearchDetailTable ReadSearchDetailTable(const clsKoProject& project, int headerLines);

// The displacement time history: a row a sample of series 2, the time
// step spanning its x range evenly (none for one sample).
std::vector<DisplacementRow> MakeDisplacementRows(const clsKoProject& project);
