// The precompiled header of the targets that link Qt Gui (VANTREL_PCH).
#pragma once
#include "core.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
