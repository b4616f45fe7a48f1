/*
 * Replaces the host's nodes, layers, soils and water with one rectangle and one soil for each test
 * layer, then sets the wave record's crest, toes, base and water level.
 */
#include "AnalysisTestHost.h"

void MakeLayeredHost(clsKoResData& host, const std::vector<TestLayer>& layers, double baseY)
{
    host.m_Nodes.Reset();
    host.m_Layers.Reset();
    host.m_Soils.Reset();
    host.m_Water.Reset();
    // The count runs on across layers, giving the first nodes 1 to 4 and the second 5 to 8;
    // corners shared by neighbours are added twice.
    int number = 0;
    for (const TestLayer& l : layers) {
        clsKoLayer layer;
        // Clockwise from the lower left; node numbers are 1-based.
        for (const NodePoint& p : {NodePoint(-10, l.bottom), NodePoint(-10, l.top), NodePoint(40, l.top),
                                   NodePoint(40, l.bottom)}) {
            host.m_Nodes.Add(p);
            layer.AddNodeNo(++number);
        }
        host.m_Layers.Add(layer);
        clsKoSoil soil;
        soil.m_Name = l.name;
        soil.SetValue(0, l.gammaT);
        soil.SetValue(1, l.gammaSat);
        soil.SetValue(3, l.phi);
        soil.SetValue(4, l.c);
        host.m_Soils.Add(soil);
    }
    clsKoResWave& w = host.m_ResWave;
    w.m_CrestY = layers.front().top;
    w.m_BaseY = baseY;
    w.m_Position = 15;
    w.m_ToeLeft = 0;
    w.m_ToeRight = 30;
    w.m_CrestLeft = 10;
    w.m_CrestRight = 20;
    w.m_WaterLevel = layers.back().bottom;
}
