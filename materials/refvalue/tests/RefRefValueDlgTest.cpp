// The reference-value dialog driven as a user drives it on the offscreen
// platform: the opening state, the relation choice locking D50, "代入" with
// a good and a refused input, Cancel, Escape; screenshots in both languages
// under <build>/screenshots/.
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "RefRefValueDlg.h"
#include "ScreenshotFolder.h"
#include "Spread7.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"
#include "WinTypes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class RefValueDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUiLocale(LOCALE_JAPANESE);
        ClearRecordedBoxes();
        dlg = std::make_unique<CRefRefValueDlg>();
        dlg->SetConfiningPressure(98.0);
        dlg->show();
        QApplication::processEvents();
        grid = dlg->Grid();
    }
    void TearDown() override { SetUiLocale(LOCALE_JAPANESE); }

    // The user types into a cell: the first key opens the editor, Enter commits.
    void Type(int col, int row, const QString& text) { TypeIntoCell(grid, col, row, text); }

    // The user opens the relation list and picks the next (or the previous)
    // item, once per step; each pick commits and closes the list.
    void ChooseKind(int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i) {
            grid->SetActiveCell(1, 1);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_F2);
            auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
            ASSERT_TRUE(combo);
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
            QApplication::processEvents();
        }
    }

    std::unique_ptr<CRefRefValueDlg> dlg;
    CSpread7* grid = nullptr;
};

double Round4(double v) { return std::round(v * 1e4) / 1e4; }

QString ShotFolder() { return ScreenshotFolder(QString()); }

} // namespace

TEST_F(RefValueDlgTest, OpensWithTheFirstRelationAndThePressure)
{
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("参考値入力"));
    EXPECT_EQ(GetCellComboIndex(grid, 1, 1), 0);
    EXPECT_EQ(GetCellText(grid, 1, 1), QStringLiteral("安田･山口の式"));
    EXPECT_EQ(GetCellText(grid, 2, 1), QStringLiteral("98.00"));
    EXPECT_EQ(GetCellText(grid, 3, 1), QString());
    EXPECT_FALSE(grid->CellLocked(3, 1));
    EXPECT_EQ(grid->GetLockBackColor(), RGB(255, 255, 207));
    EXPECT_EQ(GetCellText(grid, 2, CSpread7::SpreadHeader), QStringLiteral("拘束圧σ'm(kPa)"));
    // Every control lies inside the window.
    for (QWidget* w : {static_cast<QWidget*>(grid), static_cast<QWidget*>(dlg->AssignButton()),
             static_cast<QWidget*>(dlg->CancelButton())})
        EXPECT_TRUE(dlg->rect().contains(w->geometry())) << w->metaObject()->className();
    EXPECT_TRUE(dlg->AssignButton()->isDefault());
}

TEST_F(RefValueDlgTest, OnlyTheFirstRelationTakesD50)
{
    ChooseKind(2);
    EXPECT_EQ(GetCellComboIndex(grid, 1, 1), 2);
    EXPECT_TRUE(grid->CellLocked(3, 1));
    ChooseKind(2);
    EXPECT_EQ(GetCellComboIndex(grid, 1, 1), 4);
    EXPECT_TRUE(grid->CellLocked(3, 1));
    ChooseKind(-4);
    EXPECT_EQ(GetCellComboIndex(grid, 1, 1), 0);
    EXPECT_FALSE(grid->CellLocked(3, 1));
}

// D50 = 0.1 mm at 98 kPa: the six points of the worked example.
TEST_F(RefValueDlgTest, AssignComputesTheCurve)
{
    Type(3, 1, "0.1");
    EXPECT_EQ(GetCellText(grid, 3, 1), QStringLiteral("0.10"));
    QTest::mouseClick(dlg->AssignButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(RecordedBoxes().empty());
    ASSERT_EQ(dlg->GetStrainList().size(), 6u);
    ASSERT_EQ(dlg->GetShearModulusRatioList().size(), 6u);
    ASSERT_EQ(dlg->GetDampingList().size(), 6u);
    EXPECT_EQ(dlg->GetStrainList()[5], 0.03);
    EXPECT_EQ(Round4(dlg->GetShearModulusRatioList()[2]), 0.486);
    EXPECT_EQ(Round4(dlg->GetDampingList()[3]), 14.6281);
}

TEST_F(RefValueDlgTest, AnotherRelationIgnoresD50AndABlankPressureIsZero)
{
    ChooseKind(3);  // kind 3: h = 30 (1 - G/G0), the first point fixed at 1
    Type(2, 1, "196");
    QTest::mouseClick(dlg->AssignButton(), Qt::LeftButton);
    ASSERT_EQ(dlg->GetStrainList().size(), 16u);
    // python3 -c "print(0.989*2**0.018)"
    EXPECT_NEAR(dlg->GetShearModulusRatioList()[1], 1.0014167044696374, 1e-12);
    EXPECT_EQ(dlg->GetDampingList()[0], 0.0);
}

// Outside the ranges of the first relation: its message (Japanese in both
// languages), the dialog still closes with OK, and the lists stay empty.
TEST_F(RefValueDlgTest, RefusedInputShowsItsMessage)
{
    struct Case {
        const char* pressure;
        const char* d50;
        const char* message;
        unsigned locale;
    };
    for (const Case& c : {Case{"98", "1.01", "適用範囲外のD50が指定されています", LOCALE_JAPANESE},
             Case{"98", "0.0019", "適用範囲外のD50が指定されています", LOCALE_ENGLISH},
             Case{"294.1", "0.1", "適用範囲外の拘束圧が指定されています", LOCALE_ENGLISH},
             Case{"19.5", "0.1", "適用範囲外の拘束圧が指定されています", LOCALE_JAPANESE}}) {
        SetUiLocale(c.locale);
        ClearRecordedBoxes();
        CRefRefValueDlg d;
        d.show();
        QApplication::processEvents();
        grid = d.Grid();
        Type(2, 1, QString::fromLatin1(c.pressure));
        Type(3, 1, QString::fromLatin1(c.d50));
        QTest::mouseClick(d.AssignButton(), Qt::LeftButton);
        ASSERT_EQ(RecordedBoxes().size(), 1u) << c.d50;
        EXPECT_EQ(RecordedBoxes()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(RecordedBoxes()[0].style & MB_TYPEMASK, MB_OK);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.GetStrainList().empty());
        EXPECT_TRUE(d.GetDampingList().empty());
    }
}

TEST_F(RefValueDlgTest, CancelAndEscape)
{
    Type(3, 1, "0.1");
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->isVisible());
    QTest::mouseClick(dlg->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(dlg->GetStrainList().empty());
    EXPECT_TRUE(dlg->GetShearModulusRatioList().empty());
}

TEST(RefValueDlgModal, DoModalReturnsOkAfterAssign)
{
    CRefRefValueDlg d;
    d.SetConfiningPressure(50);
    QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(d.AssignButton(), Qt::LeftButton); });
    QTimer::singleShot(10000, &d, [&d] { d.done(QDialog::Rejected); });  // never wait forever
    ClearRecordedBoxes();
    EXPECT_EQ(d.DoModal(), IDOK);
    // No D50 given for the first relation: refused with its message.
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_TRUE(d.GetStrainList().empty());
}

TEST(RefValueDlgScreenshot, JapaneseAndEnglish)
{
    for (unsigned locale : {LOCALE_JAPANESE, LOCALE_ENGLISH}) {
        SetUiLocale(locale);
        CRefRefValueDlg d;
        d.SetConfiningPressure(100.0);
        d.show();
        QApplication::processEvents();
        if (locale == LOCALE_ENGLISH) {  // the longest relation, D50 locked
            SetCellComboIndex(d.Grid(), 1, 1, 4);
            d.LockD50ByKind(1, 1);
            QApplication::processEvents();
        }
        const QImage img = d.grab().toImage();
        const QString name = locale == LOCALE_JAPANESE ? "refvalue-ja.png" : "refvalue-en.png";
        ASSERT_TRUE(img.save(ShotFolder() + "/" + name));
    }
    SetUiLocale(LOCALE_JAPANESE);
}
