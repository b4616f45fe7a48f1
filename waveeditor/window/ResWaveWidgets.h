#pragma once
// Small pieces shared by the waveform pages: the two grid colours, the small
// picture buttons (copy the graph, drawing settings, help) and the zoom
// buttons, a label helper, the
// graph-kind group and the peak table.
#include "WinTypes.h"

#include <QPixmap>
#include <QRect>
#include <QString>

class CExpButton;
class CSpread7;
class QLabel;
class QRadioButton;
class QWidget;

constexpr COLORREF kResWaveGridColour = 0xFFFFDB;
constexpr COLORREF kResWaveGridColour2 = 0xCFFFFF;

// A small button showing a picture painted here: 0 copy, 1 settings, 2 help.
CExpButton* MakeSmallButton(QWidget* parent, int picture, const QString& tip);
// The pictures of the zoom buttons over a drawing (24 x 24 pixels): 0 zoom
// in, 1 zoom out, 2 the whole embankment.
QPixmap ZoomPicture(int kind, bool pushed);
// A zoom button (26 x 26 pixels) of the control id with that picture, its
// accessible name and tooltip.
CExpButton* MakeZoomButton(QWidget* parent, int id, int kind, const QString& name, const QString& tip);
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& dialogUnits);
// A grid that shows numbers and text only (locked, no editing).
void SetUpDisplayGrid(CSpread7* grid, int cols, int rows);
// Sizes a small display grid to its cells: the row headers headerWidth wide,
// every column colWidth, the height of the header and the rows.
void FitDisplayGrid(CSpread7* grid, int headerWidth, int colWidth);
// The group "グラフ種類" at dialogUnits with its three radio buttons (time
// history, response spectrum, Fourier spectrum; ids 1124 to 1126) into kinds.
void MakeGraphKindGroup(QWidget* page, const QRect& dialogUnits, QRadioButton* (&kinds)[3]);
// The peak table (id 1123): maximum and minimum of the acceleration and their
// times, at dialogUnits.
CSpread7* MakePeakGrid(QWidget* page, const QRect& dialogUnits);
