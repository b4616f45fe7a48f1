#pragma once
// A one-line label for outside text of any length (the host's stratum label):
// it shows what fits its place, the rest elided with "…" at the right. Only a
// bounded beginning of the text (kLaidOutChars characters, line ends shown as
// blanks) is ever measured or drawn, so a text of megabytes costs no more than
// holding it, and the label asks for no more room than a long label needs.
// The text is plain, never rich text; when it is elided the tooltip shows the
// same bounded beginning.
#include <QLabel>
#include <QString>

class CElidedLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kLaidOutChars = 1024;
    // The widest the label asks to be, in average character widths.
    static constexpr int kPreferredChars = 60;

    explicit CElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    const QString& FullText() const { return m_full; }
    // True when the label shows less than its whole text.
    bool IsElided() const { return m_elided; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateShown();

    QString m_full;
    QString m_head;  // the beginning that is laid out
    bool m_elided = false;
};
