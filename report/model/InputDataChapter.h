#pragma once
// The cover and the chapter "入力データ" (report items 0 and 3 to 9) as
// texts: the cover texts, the analysis kind, the soil table, the model nodes,
// the layers' node numbers and the water level with its points. The page
// builder (CPrintReport::BuildCover, BuildInputData) and the Word export
// (CReportWord::WriteCoverToWord, WriteInputDataToWord) lay them out, each in
// its own blocks with its own line count, page breaks, table columns and
// wrapping of the layers' node lists.
#include "KoProject.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The texts of the cover, by their meaning in the host's print record.
struct CoverTexts {
    QString title, subtitle, site, date, company;
    QString further;  // the further cover text (the pages show it, the Word cover has no place for it)
    QString telephone, fax;
};

// A numbered point of a coordinate table (1-based number, 3 decimals).
struct PointRowTexts {
    QString label, x, y;
};

// A row of the soil table.
struct SoilRowTexts {
    QString number, name;
    QString unitWeight, saturatedWeight, frictionAngle, cohesion;  // 2 decimals
    QString softening;  // "○" when the soil's strength falls, else empty
    // "○" drained or "-": drainage 1 every soil; drainage 2 the soils of the
    // surface record's list, found wherever they stand in it ...
    QString drained;
    // ... or found only by walking the list (ascending as the host writes it)
    // alongside the soils, so that an entry out of order passes its soil by.
    QString drainedInListOrder;
};

struct InputDataChapter {
    CoverTexts cover;

    // Analysis kind (item 3).
    QString software;  // the software used with the organisation's name
    QString projectText, stabilityMethod, displacementMethod;
    std::array<QString, 8> comments;
    QString responseWave;  // "FEM", "応答倍率" or "---"

    std::vector<SoilRowTexts> soils;      // item 6, in stored order
    std::vector<PointRowTexts> nodes;     // item 7
    std::vector<QStringList> layerNodes;  // item 8: each layer's node numbers, in order
    QString waterLevel;                   // item 9: 5 decimals
    std::vector<PointRowTexts> waterPoints;
};

InputDataChapter MakeInputDataChapter(const clsKoProject& project);
