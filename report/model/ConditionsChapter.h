#pragma once
// The analysis conditions of the input data (report items 11 to 13) as
// texts: the search kind, the ground-surface points and the slip-circle
// search conditions of the host's "[Surface]" record. The page builder
// (CPrintReport::BuildAnalysisConditions) and the Word export
// (CReportWord::WriteConditionsToWord) lay them out, each in its own blocks,
// rows of node numbers and line count.
#include "InputDataChapter.h"
#include "KoSurface.h"

#include <QString>
#include <QStringList>

struct ConditionsChapter {
    // The search kind (item 11).
    QString drainage, search, reservoir, femStress, slipDirection, sliceCount;
    // The ground-surface points (item 12): the node numbers, in order.
    QStringList surfaceNodes;
    // The search conditions (item 13): a specified circle (search kind 0)
    // shows its centre, radius and yield coefficient; an automatic search its
    // grid origin, grid counts and pitches, the considered range with the
    // radius pitch, and the horizontal seismic coefficient.
    bool specifiedCircle = false;
    QString centreX, centreY, radius, yieldCoefficient;
    QString gridX, gridY, gridColumns, gridRows, gridDx, gridDy;
    QString consideredMinimum, consideredMaximum, radiusPitch, kh;
    // The never-slip lines of an automatic search (NeverSlipRows).
    std::vector<PointRowTexts> neverSlipRows;
};

ConditionsChapter MakeConditionsChapter(const clsKoSurface& surface);
// The points of all never-slip lines in order; the first point of a line is
// labelled with the line's point count, every other point has no label.
std::vector<PointRowTexts> NeverSlipRows(const clsKoNever& never);
