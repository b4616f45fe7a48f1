#pragma once
// The page protocol of the waveform editor: every page is a child of the
// window's page frame, is given its model once (each page class has its own
// SetModel or SetData), stores its controls into the model when the user
// leaves it, refreshes itself from the model when the user enters it, and
// lays out its controls after the window was resized. Pages never see each
// other; they meet only in the model.
#include <QWidget>

class ResWavePage : public QWidget {
public:
    explicit ResWavePage(QWidget* parent = nullptr) : QWidget(parent) { setAutoFillBackground(true); }
    virtual void Store() {}
    virtual void Refresh() {}
    virtual void LayoutControls() {}
};
