#pragma once
// The owner-drawn push button of the dialogs, in one of three draw styles
// chosen by the owner before the dialog is shown:
//   3  flat coloured step button that stays pressed (SetPushed) and has a
//      hover highlight (SetHighlight), both driven by the owner;
//   7  bitmap centred on the button, cropped to its middle when larger;
//   8  bitmap stretched over the button.
// In style 3 a double click counts as a second press; in the others it stays
// a double click (DoubleClicked), as on an owner-drawn Windows button.
#include "WinTypes.h"

#include <QPixmap>
#include <QPushButton>

class CExpButton : public QPushButton {
    Q_OBJECT
public:
    // Item state bits of DrawItem.
    static constexpr unsigned ODS_SELECTED = 0x0001;  // held down
    static constexpr unsigned ODS_DISABLED = 0x0004;

    explicit CExpButton(QWidget* parent = nullptr);
    explicit CExpButton(const QString& text, QWidget* parent = nullptr);

    void SetToggleStyle();
    // Bitmaps by resource id, or given directly.
    void SetBitmaps(unsigned normalId, unsigned pushedId);
    void SetBitmapsWithDisabled(unsigned normalId, unsigned pushedId, unsigned disabledId);
    void SetStretchBitmaps(unsigned normalId, unsigned pushedId);
    void SetBitmaps(const QPixmap& normal, const QPixmap& pushed);
    void SetBitmapsWithDisabled(const QPixmap& normal, const QPixmap& pushed, const QPixmap& disabled);
    void SetStretchBitmaps(const QPixmap& normal, const QPixmap& pushed);

    // The pressed state the owner keeps; always repaints.
    void SetPushed(bool pushed);
    bool IsPushed() const { return m_pushed; }
    // Repaints only when the state changes.
    void SetHighlight(bool highlight);
    bool IsHighlighted() const { return m_highlight; }

    void SetTextColor(int red, int green, int blue, bool redraw);
    void SetTextColor(COLORREF color, bool redraw);
    void SetFaceColor(int red, int green, int blue, bool redraw);
    void SetFaceColor(COLORREF color, bool redraw);
    void SetFaceColor2(int red, int green, int blue, bool redraw);
    void SetFaceColor2(COLORREF color, bool redraw);
    void SetPushedFaceColor2(int red, int green, int blue, bool redraw);
    void SetPushedFaceColor2(COLORREF color, bool redraw);

    int DrawStyle() const { return m_style; }
    bool ToggleMode() const { return m_toggleMode; }
    COLORREF TextColor() const { return m_textColor; }
    COLORREF FaceColor() const { return m_faceColor; }
    COLORREF FaceColor2() const { return m_faceColor2; }
    COLORREF PushedFaceColor2() const { return m_pushedFaceColor2; }
    COLORREF HighlightColor() const { return m_highlightColor; }
    COLORREF LightColor() const { return m_lightColor; }
    COLORREF ShadowColor() const { return m_shadowColor; }
    COLORREF DarkShadowColor() const { return m_darkShadowColor; }

    // Paints the face for an item rectangle and state (ODS_* bits).
    void DrawItem(QPainter& painter, const QRect& rect, unsigned itemState);

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Init();
    void Repaint(bool redraw);
    void DrawCaption(QPainter& painter, int left, int top, int right, int bottom, bool disabled);
    const QPixmap& ChooseBitmap(unsigned itemState) const;

    int m_style = 0;
    bool m_toggleMode = false;
    bool m_pushed = false;
    bool m_highlight = false;
    bool m_hasDisabledBitmap = false;
    COLORREF m_textColor = 0;
    COLORREF m_faceColor = 0;
    COLORREF m_faceColor2 = 0xFFFFFF;
    COLORREF m_pushedFaceColor2 = 0xFFFFFF;
    COLORREF m_highlightColor = 0;
    COLORREF m_lightColor = 0;
    COLORREF m_shadowColor = 0;
    COLORREF m_darkShadowColor = 0;
    QPixmap m_normalBitmap, m_pushedBitmap, m_disabledBitmap;
};
