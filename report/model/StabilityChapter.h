#pragma once
// The chapter "解析結果" (report items 24 to 34) as values: its headings by the
// search and displacement kinds, the circles of the host's circle list, and
// what the host's result text files 1 to 6 give (the two search summaries and
// the slice details). The page builder (CPrintReport::BuildResultPages) and
// the Word export (CReportWord::WriteStabilityResultsToWord) lay them out,
// each in its own blocks with its own line count and page breaks.
//
// A file is read once from the start, chosen tokens of chosen lines by
// position. A value whose line is short or missing is unset (std::nullopt):
// the pages then show an empty field, the Word export leaves the field alone.
// A token taken "as is" is kept as the line gives it: the last token of a
// line can keep leading blanks, and each writer trims where its form does.
#include "KoProject.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

using OptionalText = std::optional<QString>;

// The headings and search texts of the chapter, by the search kind of the
// surface record and the displacement kind of the analysis result, and the
// circles of the host's circle list it shows.
struct StabilityChapter {
    bool specified = false;      // search kind 0: a specified circle
    QString initialCircle;       // "指定円弧すべり" or "初期円弧すべり"
    QString minFsDetail;         // the detail heading of the minimum-Fs circle
    QString displacementCircle;  // "変位量計算", "臨界円弧すべり" or "最大変位量の円弧すべり"
    bool displacementCalculation = false;  // a given circle's displacement (search kind 0 or kind 2): no search
    QString displacementDetail;  // "詳細結果(すべり瞬間)" or "詳細結果"
    // The circle-kind line above the slice details of the initial state
    // (kind 3 only) and at the slip (none for a specified circle).
    OptionalText initialDetailKind, detailKind;
    // The conditions above a search summary.
    QString consideredMinimum, consideredMaximum, kh;  // 3 decimals trimmed
    QString drainage, reversal;
    // The calculation result: the average acceleration's reversal, the
    // circle at the slip moment by name and slot (-1: none).
    QString averageReversal;
    QString slipCircleName;
    int slipSlot = -1;
};
StabilityChapter MakeStabilityChapter(const clsKoProject& project);

// The slot of the host's circle list holding the circle at the slip moment:
// a specified circle slot 1; report circle kinds 1 to 4 slots 5, 6, 8, 10;
// -1 for none.
int SlipCircleSlot(int kind, bool specified);

// A circle of the host's circle list as texts.
struct CircleTexts {
    QString xc, yc, rcShort, rc2;           // coordinates in short form; the radius short or with 2 decimals
    QString md, mr, fs, check, khy, tslip;  // 3 decimals; check = 1 / Fs
    QString khShort, kh3;                   // Kh in short form, with 3 decimals
};
CircleTexts MakeCircleTexts(const clsKoSlip& circle);

// The head of a search summary: the range line and the case line.
struct SummaryHead {
    OptionalText radiusName, rangeMinimum, rangeMaximum;  // as is (FormatRangeText shows the ranges)
    // The case line: mesh points, grid counts, grid pitches, window corner.
    std::optional<std::array<QString, 7>> cases;  // npmesh, nx, ny, xp, yp, Xmin, Ymax as is
};

// The initial search summary (result file 1).
struct StabilitySearchSummary {
    bool opened = false;
    SummaryHead head;
    // The minimum-Fs circle, then the minimum-Khy circle, as read.
    struct Circle {
        QString kh, grid, xc, yc, rc, fs, khy;  // as is
        QString md, mr, check;                  // 3 decimals
    };
    std::array<std::optional<Circle>, 2> circles;
    OptionalText totalCases, effectiveCases;  // as is
};
StabilitySearchSummary ReadStabilitySearchSummary(const QString& path);

// The displacement search summary (result file 2).
struct DisplacementSearchSummary {
    bool opened = false;
    SummaryHead head;
    // The circle of the largest displacement, then that of the shortest slip time.
    struct Circle {
        QString grid, xc, yc, rc, fs, acceleration, initialKhy, khySlip, displacement, tslip;  // as is
        QString md, mr, check;  // 3 decimals
        // The circle's name: the slip circle when it moved, the
        // minimum-yield-coefficient circle otherwise. The pages take the
        // displacement's leading number (0 when none), the Word export the
        // token as a whole number (none counts as 0).
        QString nameByLeadingNumber, nameByNumber;
    };
    std::array<std::optional<Circle>, 2> circles;
    OptionalText note, totalCases, effectiveCases;  // as is
    OptionalText mrSlip, mdSlip;                    // 1 decimal
};
DisplacementSearchSummary ReadDisplacementSearchSummary(const QString& path);

// One row of a slice table.
struct SliceRowTexts {
    QString number, mrk, wtot, weff, wwater, phiU, cu;  // trimmed
    QString mrw, mrc, mdw, mdk;                         // 3 decimals
};

// A slice-detail file (result files 3 to 6).
struct SliceDetails {
    bool opened = false;
    OptionalText drainage;         // "非排水", "排水" or "排水/非排水"
    OptionalText x, y, radius;     // as is (the radius the line's last token)
    OptionalText direction;        // "左" or "右"
    OptionalText arcWidth, sliceCount, sliceWidth;  // trimmed
    // The table's lines in file order up to the line with "total": a line
    // with too few tokens has no row but is still a line read, which the
    // writers' page rules count.
    std::vector<std::optional<SliceRowTexts>> lines;
    bool totalLine = false;  // the table ended at a "total" line (not at the end of the file)
    int totalTokens = 0;     // its tokens: the pages show it from 5, the Word export from 6
    SliceRowTexts total;     // its Mrw, Mrk, Mrc, Mdw and Mdk (Mdk empty with 5 tokens)
    OptionalText hydrostatic, resisting, driving, kh;  // the force summary, 3 decimals
};
SliceDetails ReadSliceDetails(const QString& path);
