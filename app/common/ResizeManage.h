#pragma once
// Keeps a resizable dialog's controls in place as it grows or shrinks. Each
// control remembers its rectangle at the dialog's first size and is placed
// from it on every change: moved and/or stretched by the change of the
// dialog's width and height. So any sequence of sizes ends in the layout a
// single change to the last size gives.
//
// Use: in the dialog's set-up RemoveAll, Init with the dialog's rectangle and
// tracking sizes, AddControl for each control; in resizeEvent Resize with the
// dialog's rectangle; ApplyTrackSizes gives the dialog its size limits.
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

class QWidget;

class CResizeCtrl {
public:
    CResizeCtrl() = default;
    virtual ~CResizeCtrl() = default;

    // Records the control's rectangle in the parent's coordinates and its flags.
    void Setup(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growWidth, bool growHeight,
               bool repaintParent);
    // Places the control for a change of (dx, dy) from the first size.
    void Apply(int dx, int dy);

    QWidget* control = nullptr;
    QWidget* parent = nullptr;
    bool moveX = false, moveY = false, growWidth = false, growHeight = false;
    bool repaintParent = false;
    QRect initialRect;

private:
    QRect CurrentRect() const;
};

class CResizeManage {
public:
    CResizeManage() = default;
    virtual ~CResizeManage() = default;

    void AddControl(QWidget* parent, QWidget* control, bool moveX, bool moveY, bool growWidth, bool growHeight,
                    bool repaintParent);
    // The first rectangle as left, top and right, bottom one past (left + width,
    // top + height), and the tracking sizes.
    void Init(int left, int top, int right, int bottom, int minWidth, int minHeight, int maxWidth, int maxHeight);
    void Init(const QRect& rect, const QSize& minTrack, const QSize& maxTrack);
    void RemoveAll() { m_controls.clear(); }

    QSize GetMinTrackSize() const { return m_minTrackSize; }
    QSize GetMaxTrackSize() const { return m_maxTrackSize; }
    // The dialog may not be sized beyond the tracking sizes.
    void ApplyTrackSizes(QWidget* dialog) const;

    void Resize(const QRect& newRect);

    int Count() const { return static_cast<int>(m_controls.size()); }
    const CResizeCtrl& At(int i) const { return *m_controls[static_cast<size_t>(i)]; }

private:
    std::vector<std::unique_ptr<CResizeCtrl>> m_controls;
    QRect m_initialRect;
    QSize m_minTrackSize{0, 0};
    QSize m_maxTrackSize{2000, 1000};
};
