#pragma once
// Drawing a build of the real layout library for the report tests: every page
// to <build>/screenshots/report/<name>.pdf and <name>-NN.png, the picture
// frames (which the page painter fills) outlined and named in grey.
#include "InsAll3.h"

#include <QString>
#include <QStringList>

#include <functional>

// The field texts of a page of the real layout, by field number, in placing order.
QStringList FieldTexts(const CInsPage* page, int field);
// Draws into a picture frame of a page, as the page painter would.
using FramePainter = std::function<void(CDC& dc, const CInsGraphFrame& frame)>;
// Every page to <name>.pdf and <name>-NN.png, each frame given to painter
// (when set) before it is outlined; checks the PDF's page count with pdfinfo
// when it is there.
void Render(CInsAll3& layout, const QString& name, const FramePainter& painter = {});

class CPrintReport;
// The waveform frames ("地震波形_" and a suffix) drawn from the report's
// waveform series cache as the page painter draws them; other frames are left.
FramePainter WaveFramePainter(CPrintReport& report);
