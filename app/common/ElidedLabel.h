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
#include <QStringView>

class CElidedLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kLaidOutChars = 1024;
    // The widest the label asks to be, in average character widths.
    static constexpr int kPreferredChars = 60;

    explicit CElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void SetFullText(const QString& text) { SetFullText(text, 0, text.size()); }
    // Shows the part of text from position from, length characters (clamped
    // to the text): the label keeps text itself, shared and not copied, so a
    // part of a line of megabytes costs nothing to hold.
    void SetFullText(const QString& text, qsizetype from, qsizetype length);
    // The whole text shown, valid until the next SetFullText.
    QStringView FullText() const { return QStringView(m_source).sliced(m_from, m_length); }
    // True when the label shows less than its whole text.
    bool IsElided() const { return m_elided; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateShown();

    QString m_source;  // the text given, of which the label shows a part
    qsizetype m_from = 0;
    qsizetype m_length = 0;
    QString m_head;  // the beginning that is laid out
    bool m_elided = false;
};

// The host's stratum label (line 2 of the fitting jobs' command file): the
// stratum's number and name, its first two tokens at the standard
// delimiters, in two labels; a label of one token is all name. Both labels
// keep label itself and show their parts of it, so a label of megabytes is
// read only as far as the number and the name reach and is never copied.
void ShowStratumLabel(const QString& label, CElidedLabel& number, CElidedLabel& name);
