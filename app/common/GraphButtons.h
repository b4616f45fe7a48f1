#pragma once
// The small picture buttons of the windows and dialogs, their pictures
// painted at run time: over a graph zoom in, zoom reset, copy of the graph
// and drawing settings; beside a table the copy of the table; the help
// buttons that open an explanation or formula picture. A pushed picture is
// shifted and darker. The button's text, if any, is its accessible name and
// is not drawn.
#include "ExpButton.h"

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

enum class GraphButton { ZoomIn, ZoomReset, Copy, Settings, CopyTable, Help };
QPixmap GraphButtonPicture(GraphButton kind, const QSize& size, bool pushed);

// A picture button of the control id, 14 x 13 dialog units and at least
// 22 x 20 pixels, with its tooltip (also its accessible name).
CExpButton* CreateGraphButton(QWidget* parent, int id, GraphButton kind, const QString& tip);
