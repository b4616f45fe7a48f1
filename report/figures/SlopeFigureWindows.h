#pragma once
// What the slope-stability figures of the report compute before they draw:
// the frame names they are told apart by, the world windows of their data and
// the rectangles they draw in. Pure computation on the host's records; the
// painters (SlopeStabilityFigures.cpp) draw what these give.
//
// Numbers in names are read as the C run-time's _wtoi reads them (TextToInt:
// blanks skipped, a sign, digits; none gives 0).
//
// Windows are (x0, y0) - (x1, y1) in world units. A function that returns no
// window means: the figure has nothing to draw and leaves its frame empty.
#include <QString>

#include <optional>
#include <vector>

class clsKoGraphData;
class clsKoProject;
class clsKoSlip;
class clsKoSurface;
struct SlipCircleGroup;

struct FigureWindow {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A rectangle as a device context's logical coordinates give it, in whichever
// direction y runs there.
struct FrameBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const FrameBox&) const = default;
};

// ---- rounding of window bounds ----
// RoundUpToStep / RoundDownToStep of v to 10^(k - 1), k = log10|m| truncated
// toward zero: 372 -> 380, 37 -> 37, 0.37 -> 0.4, 0.037 -> 0.04 (up). 0 comes
// back unchanged; a negative v is rounded in the same direction by the digit
// count of its magnitude (up: -372 -> -370), so an upper bound stays at or
// above v and a lower bound at or below. m = 0 takes the digits of v.
double RoundUpByMagnitude(double v, double m);
double RoundDownByMagnitude(double v, double m);

// ---- rectangles ----
// The rectangle with the same centre and width and height exchanged, for a
// figure drawn turned a quarter: (cx + h/2, cy + w/2, cx - h/2, cy - w/2) with
// h = bottom - top, w = right - left, halves truncated toward zero.
FrameBox TurnFrameRect(const FrameBox& r);
// The plot rectangle of the circle-kind figure in its outer rectangle: the
// margin m off the left and right, the upper 40 % left to the result box.
FrameBox CircleKindPlotRect(const FrameBox& outer, double margin);
// The plot rectangle with at least `above` between its top and the frame's
// top and `below` between its bottom and the frame's bottom (measured in the
// direction y runs from the frame's top to its bottom): a side that lies
// closer moves in to that distance; the left and right stay.
FrameBox KeepRoomInFrame(const FrameBox& plot, const FrameBox& frame, int above, int below);

// ---- names ----
// The number after the last `mark` of the name (the whole name without one).
int NumberAfterLast(const QString& name, QChar mark);

struct SliceFrame {
    int quantity = 0;  // 0 damage, 1 strain amplitude, 2 friction angle, 3 vertical, 4 shear stress
    int slice = 0;     // 0-based
};
// "スライス_" + q + "_" + n on a report page.
SliceFrame ParseSlicePageName(const QString& name);
// "SliceDamage_", "SliceDA_", "SliceAngle_", "SliceVertical_", "SliceShear_"
// + n of a Word picture (no kind named: damage).
SliceFrame ParseSlicePictureName(const QString& name);
// "Acc_" + n of a Word picture: true (the input acceleration) only when the
// text after the last "_" is, blanks trimmed, exactly a whole number equal to 0.
bool IsInputAccelerationPicture(const QString& name);

// The circle of a circle-kind frame ("...EnumPCSfsmin" and its five siblings):
// the kind 0..11 of the project's twelve and the kind whose caption titles it
// (12: its own). None when the name holds no kind or the settings give none.
struct CircleChoice {
    int kind = 0;
    int captionKind = 12;
    bool operator==(const CircleChoice&) const = default;
};
std::optional<CircleChoice> SelectCircleKind(const QString& name, int searchMode, int resultCircleKind,
    int reportCircleKind);

// ---- world windows ----
// The map of searched circles: the grid of trial centres, widened to the
// ground crossings of every circle and to the lowest and highest point of
// each arc between them. A circle without a first crossing does not move the
// left bound nor sample its arc.
FigureWindow SearchResultWindow(const clsKoSurface& surface, const std::vector<SlipCircleGroup>& groups);
// One circle with its result box: the centre alone (analysis-result flag set)
// or the grid of trial centres, widened to the circle's set ground crossings,
// its arc (when both crossings are set) and the never-slip outlines; the lower
// bound then times 0.9.
FigureWindow CircleKindWindow(const clsKoSurface& surface, const clsKoSlip& circle, bool analysisResult);
// Input or average response acceleration: time window by the symmetric value
// window +-h, h the largest magnitude less 0.001 rounded up to a whole number.
// None for a series without values.
std::optional<FigureWindow> AccelerationWindow(const clsKoGraphData& series);
// Displacement figure k of the project's series: 0 sliding displacement
// (0 to its maximum rounded up, 100 for an all-zero series), 1 rotational
// velocity (the same, 0.5), 2 rotational acceleration (minimum to maximum
// rounded outward, 0 to 5 when constant), 3 average and yield acceleration
// together (+-h over both, 15 when both are within 0.001 of zero; a yield
// series without values takes no part). A series 0 or 1 whose maximum is
// below zero gets the mirrored window (its minimum rounded down to 0).
// None for k outside 0..3 or a first series without values.
std::optional<FigureWindow> DisplacementWindow(const clsKoProject& project, int k);
// Quantity q (0..4) of one slice: 0 and 1 minimum and maximum rounded outward
// by magnitude (a constant series first widened by 1 each way), 2 rounded to
// a step of 1, 0.1, 0.01 or 0.001 by the span (widened as 0), 3 and 4 as 0
// without widening. None for a series without values or q outside 0..4.
std::optional<FigureWindow> SliceWindow(const clsKoGraphData& series, int q);
