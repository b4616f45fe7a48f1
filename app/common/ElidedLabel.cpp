/*
 * Shows one line of a possibly huge text. SetFullText keeps the text with the clamped part to show
 * and copies a bounded beginning into m_head; the size hints and UpdateShown measure that
 * beginning, not the text. Resizes and font changes run UpdateShown again, so the ellipsis and the
 * tooltip follow the room there is. ShowStratumLabel divides one text between two such labels.
 */
#include "ElidedLabel.h"
#include "StringSplit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

CElidedLabel::CElidedLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetFullText(text);
}

void CElidedLabel::SetFullText(const QString& text, qsizetype from, qsizetype length)
{
    m_source = text;
    // The start is clamped first, so that the room left for the length cannot be negative: in a
    // text of 10 characters, from 8 and length 5 become 8 and 2.
    m_from = std::clamp<qsizetype>(from, 0, text.size());
    m_length = std::clamp<qsizetype>(length, 0, text.size() - m_from);
    m_head = FullText().left(kLaidOutChars).toString();
    // Each line end or tab becomes exactly one blank, so m_head keeps its length and UpdateShown
    // can tell by the size alone whether the text goes on beyond it.
    for (QChar& c : m_head)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    updateGeometry();
    UpdateShown();
}

QSize CElidedLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const int preferred = fm.averageCharWidth() * kPreferredChars;
    // One pixel over the text's advance: the elided text is measured with
    // fractional widths, so the whole text must fit where it asks to be.
    const int width = std::min(fm.horizontalAdvance(m_head) + 1, preferred);
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right() + 2 * margin(), fm.height() + m.top() + m.bottom() + 2 * margin());
}

QSize CElidedLabel::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    const int width = std::min(fm.horizontalAdvance(m_head), fm.horizontalAdvance(QStringLiteral("……")));
    return QSize(width + m.left() + m.right() + 2 * margin(), fm.height() + m.top() + m.bottom() + 2 * margin());
}

void CElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateShown();
}

void CElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        UpdateShown();
    }
}

void CElidedLabel::UpdateShown()
{
    const QFontMetrics fm(font());
    const int room = std::max(0, contentsRect().width() - 2 * margin());
    // A text longer than its laid-out beginning ends in "…" even where the
    // beginning would fit.
    const QString source = m_length > m_head.size() ? m_head + QChar(0x2026) : m_head;
    const QString shown = fm.elidedText(source, Qt::ElideRight, room);
    m_elided = shown != FullText();
    setToolTip(m_elided ? m_head : QString());
    // The base class's setText leaves m_source and m_head alone, so a label that grows wider again
    // gets its text back.
    QLabel::setText(shown);
}

void ShowStratumLabel(const QString& label, CElidedLabel& number, CElidedLabel& name)
{
    CStringSplit split;
    const QList<QStringView>& tokens = split.SplitViews(label, CStringSplit::StandardDelimiters(), 2);
    // The views must point into label's own characters: the pointer difference is then the part's
    // position in label.
    const auto show = [&label](CElidedLabel& to, QStringView part) {
        to.SetFullText(label, part.data() - label.constData(), part.size());
    };
    if (tokens.size() >= 2) {
        show(number, tokens[0]);
        show(name, tokens[1]);
    } else {
        name.SetFullText(label);
    }
}
