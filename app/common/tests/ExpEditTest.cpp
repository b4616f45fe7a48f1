/*
 * Types, pastes and moves the focus in a CExpEdit and checks what it lets in while typing and what
 * it accepts when it is left. The EditDialog fixture puts the field beside a plain line edit, OK
 * and Cancel, so that a test can choose where the focus goes. Sounds are counted in beeps and
 * messages land in the shared recorder, which together tell a refused key from a refused value.
 * After leaving the field, a test runs processEvents before it looks at the message, the text or
 * the focus.
 */
#include "ExpEdit.h"
#include "MessageBoxRecorder.h"
#include "NoValue.h"
#include "UiLocale.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Types characters that have no key of their own (as an input method's
// single characters arrive): a key event carrying the text.
void TypeWide(QWidget* w, const QString& text)
{
    // Each UTF-16 unit gets its own press and release. sendEvent delivers at once, so the events
    // can live on the stack.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// A dialog with the field under test, a plain field, OK (id 1, default) and Cancel (id 2).
class EditDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorded boxes are shared between tests; without this, a message of an earlier test
        // would be counted here.
        ClearRecordedBoxes();
        beeps = 0;
        // The handler holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        SetMessageBeepHandler([this](unsigned) { ++beeps; });
        auto* layout = new QVBoxLayout(&dlg);
        edit = new CExpEdit(&dlg);
        other = new QLineEdit(&dlg);
        ok = new QPushButton(QStringLiteral("OK"), &dlg);
        cancel = new QPushButton(QStringLiteral("キャンセル"), &dlg);
        // The buttons carry the Windows dialog IDs, as in a real dialog. OK is connected to accept
        // below, while Cancel stays unconnected, so a test that wants it to close the dialog
        // connects it itself.
        SetDlgCtrlID(ok, IDOK);
        SetDlgCtrlID(cancel, IDCANCEL);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, other, ok, cancel})
            layout->addWidget(w);
        dlg.show();
        // Qt gives the keyboard focus to a widget of the active window; without this the setFocus
        // calls would not produce the focus changes under test.
        QApplication::setActiveWindow(&dlg);
        other->setFocus();  // the field takes the focus once the test has set it up
        QApplication::processEvents();
    }
    void TearDown() override
    {
        SetMessageBeepHandler({});
        // The locale is global and one test switches it to English, while the others expect
        // Japanese messages.
        SetUiLocale(LOCALE_JAPANESE);
    }

    // The user types into the field and then leaves it for the plain field.
    void TypeAndLeave(const QString& typed)
    {
        edit->setFocus(Qt::TabFocusReason);
        // Selecting the old text makes the first typed character replace it.
        edit->selectAll();
        // An empty string would send no key at all and leave the old text, so Delete removes the
        // selection instead.
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, typed);
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // An empty result means that no box was recorded, which lets a table of cases use an empty
    // string for no message.
    QString LastMessage() const { return RecordedBoxes().empty() ? QString() : RecordedBoxes().back().text; }

    QDialog dlg;
    CExpEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    int beeps = 0;
};

} // namespace

TEST_F(EditDialog, IntegerTypingFilter)
{
    edit->SetIntInput(8, 1, 100, NO_VALUE_INT);
    edit->setFocus();
    // The letter, the point and the minus after the digits are each refused with a beep, so 12
    // remains and the count is 3. The range plays no part here: below, a minus is let in although
    // the minimum is 1.
    QTest::keyClicks(edit, QStringLiteral("1a2.-"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 3);
    QTest::keyClick(edit, Qt::Key_Home);
    // The first minus goes in at position 0; the second would land at position 1 and is refused,
    // which brings the count from 3 to 4.
    QTest::keyClicks(edit, QStringLiteral("--"));  // one minus, at the start only
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));
    EXPECT_EQ(beeps, 4);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, QStringLiteral("-"));  // at the start, but a minus is there
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));
    EXPECT_EQ(beeps, 5);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);  // editing keys always pass
    EXPECT_EQ(edit->text(), QStringLiteral("-1"));
}

TEST_F(EditDialog, AMinusSignAnywhereButFirstIsNoNumber)
{
    // The range reaches below zero so that a minus is legitimate and the refusal can come only
    // from its position.
    edit->SetIntInput(8, -100, 100, NO_VALUE_INT);
    edit->SetInt(7);
    for (const char* pasted : {"--5", "5-3", "-5-"}) {
        // Emptied in each round, so that LastMessage belongs to the text just pasted.
        ClearRecordedBoxes();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // pasting is not filtered
        ASSERT_EQ(edit->text(), QString::fromLatin1(pasted));
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(LastMessage(), QStringLiteral("値が正しくありません。\n\n（数値を入力してください。）")) << pasted;
        // The refused text is replaced by the last good one, which also sets up the next round.
        EXPECT_EQ(edit->text(), QStringLiteral("7")) << pasted;
    }
    ClearRecordedBoxes();
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    // The counterpart: with a single leading minus the value passes without a message and is
    // stored as -42.
    QTest::keyClicks(edit, QStringLiteral("-42"));
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(edit->GetInt(), -42);
}

TEST_F(EditDialog, RealTypingFilterAllowsAnythingOverTheSelectedPoint)
{
    edit->SetRealInput(9, 3, -10, 10, NO_VALUE);
    edit->setFocus();
    // The second point is refused with the one beep of this test; the 3 after it still goes in,
    // giving 1.23.
    QTest::keyClicks(edit, QStringLiteral("1.2.3"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.23"));
    edit->setSelection(1, 1);  // the point
    // With the point selected, even a letter passes the filter, so the text becomes 1x23 and the
    // beep count stays at 1.
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("1x23"));
    EXPECT_EQ(beeps, 1);
}

TEST_F(EditDialog, ByteLimitCountsFullWidthCharactersTwice)
{
    // Nine of ten bytes are used, so one is left. The full-width character needs two and is
    // dropped; then a fits as the tenth byte and b finds no room.
    edit->SetTextInput(10);
    edit->setText(QStringLiteral("123456789"));
    edit->end(false);
    TypeWide(edit, QStringLiteral("あ"));
    EXPECT_EQ(edit->text(), QStringLiteral("123456789"));
    EXPECT_EQ(beeps, 0);  // no room: dropped without a sound
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("123456789a"));
    // A selection is room: replacing two ASCII characters leaves room for one full-width.
    edit->setSelection(0, 2);
    // The text fills all ten bytes, and the two selected ones count as free: 10 - 10 + 2 = 2. The
    // full-width character takes exactly those two, so the result is ten bytes again.
    EXPECT_EQ(edit->RemainingBytes(), 2);
    TypeWide(edit, QStringLiteral("あ"));
    EXPECT_EQ(edit->text(), QStringLiteral("あ3456789a"));
}

TEST_F(EditDialog, PasteFitsOrBeeps)
{
    edit->SetIntInput(4, 0, 9999, NO_VALUE_INT);
    edit->setText(QStringLiteral("12"));
    edit->end(false);
    // Two characters are there and the limit is four, so three more do not fit. The paste is
    // refused as a whole rather than cut to the two that would fit.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));  // fits: pasted, checked on leaving
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("あ"));
    // The field is full at four bytes and one of them is selected.
    edit->setSelection(0, 1);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12ab"));  // one byte of room, two needed
    EXPECT_EQ(beeps, 2);
}

TEST_F(EditDialog, LeavingChecksTheValueAndPutsThePreviousTextBack)
{
    edit->SetIntInput(3, 1, 100, NO_VALUE_INT);
    edit->SetInt(50);
    TypeAndLeave(QStringLiteral("50"));  // the value set by code passes
    ASSERT_TRUE(RecordedBoxes().empty());

    // The minimum is 1, but 0 could be the start of something longer, so typing does not refuse
    // it. On leaving, the message appears, the text returns to 50 and the focus goes back to the
    // field.
    TypeAndLeave(QStringLiteral("0"));  // accepted while typing, refused on leaving
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].caption, QStringLiteral("入力確認"));
    EXPECT_EQ(RecordedBoxes()[0].style, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(LastMessage(), QStringLiteral("数値が範囲外です。\n\n（1 ～ 100 までの範囲で入力してください。）"));
    EXPECT_EQ(edit->text(), QStringLiteral("50"));
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // The locale is read when the message is made, so the same field now answers in English.
    SetUiLocale(LOCALE_ENGLISH);
    TypeAndLeave(QStringLiteral("-"));  // a lone minus is no number
    EXPECT_EQ(RecordedBoxes().back().caption, QStringLiteral("Input validation"));
    EXPECT_EQ(LastMessage(), QStringLiteral("Value is incorrect. \n\n(Please enter a numeric value.)"));
    EXPECT_EQ(edit->GetInt(), 50);

    edit->setFocus();
    // Clearing by code and then leaving is accepted as a blank, although the range starts at 1.
    edit->clear();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->GetInt(), NO_VALUE_INT);  // blank: the empty value
}

TEST_F(EditDialog, RealFieldsShowTheirDecimals)
{
    // The order of the cases matters: a refused entry shows the text accepted before it, so the
    // three refusals all fall back to the 1.234 of the second case. 1.2340 passes with four typed
    // decimals because the last is a zero, while 1.2345 is refused for its fourth.
    edit->SetRealInput(9, 3, -9999.999, 9999.999, NO_VALUE);
    const struct {
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {"2.5", "2.500", ""},
        {"1.2340", "1.234", ""},
        {"1.2345", "1.234", "少数桁がオーバーしています。\n\n（少数 3桁 以内で入力してください。）"},
        {"-.", "1.234", "値が正しくありません。\n\n（数値を入力してください。）"},
        {"99999", "1.234", "数値が範囲外です。\n\n（-9999.999 ～ 9999.999 までの範囲で入力してください。）"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        TypeAndLeave(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(LastMessage(), QString::fromUtf8(c.message)) << c.typed;
    }
    // The last case left the field blank, which reads as the no-value; setting the no-value leads
    // back to a blank.
    EXPECT_EQ(edit->GetDouble(), NO_VALUE);
    edit->SetDouble(NO_VALUE);
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(EditDialog, CancelClosesWithoutAMessage)
{
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    edit->SetIntInput(3, 1, 100, NO_VALUE_INT);
    edit->setFocus();
    // 0 is below the minimum and would bring up a message on the way to the plain field; on the
    // way to Cancel it must not.
    QTest::keyClicks(edit, QStringLiteral("0"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(RecordedBoxes().empty());
}

TEST_F(EditDialog, ValueSkippedForCancelIsCheckedWhenTheDialogStaysOpen)
{
    edit->SetIntInput(3, 1, 100, NO_VALUE_INT);
    edit->SetInt(5);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0"));
    // Moving the focus without a click stands for a mouse press released elsewhere: the dialog
    // stays open with the unchecked 0 in it.
    cancel->setFocus(Qt::MouseFocusReason);  // pressed, but the press was not completed
    QApplication::processEvents();
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(edit->text(), QStringLiteral("0"));

    // The focus now moves from Cancel to OK, not out of the field, yet the skipped check has to be
    // made up here. Otherwise OK could accept the 0.
    ok->setFocus(Qt::MouseFocusReason);  // the press on OK moves the focus on
    QApplication::processEvents();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(EditDialog, EnterChecksBeforeTheDefaultButton)
{
    bool accepted = false;
    // Return reaches this signal by way of the default button, whose click the fixture connects to
    // accept.
    QObject::connect(&dlg, &QDialog::accepted, [&] { accepted = true; });
    edit->SetIntInput(3, 1, 100, NO_VALUE_INT);
    edit->SetInt(5);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("500"));
    // 500 is above 100, so the check uses up this Return: the dialog is not accepted and the text
    // goes back to 5.
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(accepted);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));

    QTest::keyClick(edit, Qt::Key_Return);  // now good: the default button acts
    QApplication::processEvents();
    EXPECT_TRUE(accepted);
}

TEST(ExpEdit, EscapeOnAPageDoesNotLetTheValueThrough)
{
    ClearRecordedBoxes();
    QWidget page;  // a page: Escape closes nothing
    auto* layout = new QVBoxLayout(&page);
    auto* edit = new CExpEdit(&page);
    auto* other = new QLineEdit(&page);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->SetRealInput(9, 3, 0, 10, NO_VALUE);
    edit->SetDouble(1);
    page.show();
    QApplication::setActiveWindow(&page);
    edit->setFocus();
    edit->selectAll();
    // 20 is above the maximum of 10. In a dialog Escape would cancel, but here the page stays, so
    // the value must still be checked when the focus moves on.
    QTest::keyClicks(edit, QStringLiteral("20"));
    QTest::keyClick(edit, Qt::Key_Escape);
    other->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    // The value 1 set by code comes back with the three decimals of the field.
    EXPECT_EQ(edit->text(), QStringLiteral("1.000"));
}

TEST(ExpEdit, ReadOnlyFieldHandsTheFocusBack)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* other = new QLineEdit(&page);
    auto* edit = new CExpEdit(&page);
    layout->addWidget(other);
    layout->addWidget(edit);
    page.show();
    QApplication::setActiveWindow(&page);
    other->setFocus();
    // Read-only is also shown by colour: the background becomes the button colour of the palette.
    edit->setReadOnly(true);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    // The plain field had the focus before, so it is the one that gets it back.
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
}
