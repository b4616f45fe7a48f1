#pragma once
// Counts the paint events a widget gets (install it as an event filter).
#include <QEvent>
#include <QObject>

struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
