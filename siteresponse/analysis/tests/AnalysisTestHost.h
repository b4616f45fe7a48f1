#pragma once
// Host response data for the analysis tests: a cross-section of horizontal
// layers, each a rectangle from x -10 to 40, one soil per layer; toes at 0
// and 30, crest corners at 10 and 20, the calculation position at 15, and a
// scratch project folder.
#include "KoResData.h"

#include <QTemporaryDir>
#include <utility>
#include <vector>

struct TestLayer {
    double top;
    double bottom;
    double gammaT;
    double gammaSat;
    double phi;
    double c;
    QString name;
};

// Layers top first; crest Y the top of the first, base Y given.
void MakeLayeredHost(clsKoResData& host, const std::vector<TestLayer>& layers, double baseY);
