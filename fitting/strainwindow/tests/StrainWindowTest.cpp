// Drives the real strain fitting window on the offscreen platform, with the
// real fitting library in a scratch program folder.
#include "AppFolder.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "FolderFaults.h"
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "ResourceIds.h"
#include "SetColorDlg.h"
#include "Spread7.h"
#include "SrnSections.h"
#include "StrainFormDlg.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The section of the worked example (23 lines): restarts on, 5 trials, 1e-6,
// points (1, 35) and (5, 20), phi-peak 40, bounds A1 0-40, t1 0.01-10, d1 0-5,
// t2 0.01-10, d2 0-5, the fit 25.5, 1.25, 0.8, 14.5, 8.0, 1.5 with residual
// 0.00034, soil model "γDA".
const QByteArray kWorkedSection =
    "[SdParameter]1\r\nrand_ok\r\n5\r\n1.000E-6\r\n[Table] 2\r\n1.000000,35.000000\r\n5.000000,20.000000\r\n"
    "40.000000\r\n[Table] 5\r\n20.000000,0.000000,40.000000\r\n0.500000,0.010000,10.000000\r\n"
    "1.000000,0.000000,5.000000\r\n0.500000,0.010000,10.000000\r\n1.000000,0.000000,5.000000\r\n[Table] 6\r\n"
    "25.500000\r\n1.250000\r\n0.800000\r\n14.500000\r\n8.000000\r\n1.500000\r\n3.400000E-4\r\n0\r\n";

QByteArray Host(const QByteArray& section, int mode = 1)
{
    return "ToStrainForm\r\n3 砂質土\r\n0\r\n" + QByteArray::number(mode) + "\r\n1\r\n" + section;
}

// The sample's path is compiled in by the build, so this works from whatever folder the test is
// started in.
QByteArray SampleBytes() { return ReadBytes(QStringLiteral(VANTREL_STRAIN_SAMPLE)); }

// The leading :: is needed: inside this namespace the two-argument function hides the shared one,
// and the three-argument call would not compile without it.
void SaveScreenshot(QWidget* w, const QString& name) { ::SaveScreenshot(w, QStringLiteral("strainwindow"), name); }

// Each test gets a scratch program folder from the base class, with File() naming paths in it.
// Message boxes do not stop a test: they are recorded in RecordedBoxes() and answered from
// QueuedAnswers(), so an answer has to be queued before the call that asks.
class StrainWindow : public ProgramFolderTest {
protected:
    // Some tests queue an answer that no box takes up. Emptying the queue here keeps such an
    // answer from replying to a question in the next test.
    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        QueuedAnswers().clear();
    }

    // Goes the way the job does: "temp.txt" is written first because InitWindow, given no command
    // lines, reads the file itself. Returns null when InitWindow refuses the section, so callers
    // assert on the pointer before using it, or expect null where the section is damaged on
    // purpose.
    std::unique_ptr<CStrainFormDlg> Open(const QByteArray& host, int mode = 1, int listFlag = 1)
    {
        WriteBytes(File("temp.txt"), host);
        auto dlg = std::make_unique<CStrainFormDlg>();
        dlg->SetHostInput(QStringLiteral("3 砂質土"), mode, listFlag);
        if (!dlg->InitWindow())
            return nullptr;
        dlg->show();
        dlg->activateWindow();
        // An EXPECT and not an ASSERT, as a fatal gtest assertion can only stand in a function
        // that returns void. The window is therefore handed back even when it did not become
        // active in time.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 5000));
        return dlg;
    }

    // Key presses need an active window, and activation may have gone elsewhere since Open, so it
    // is taken back first. The ASSERT leaves only this helper; the calling test runs on and fails
    // at its end.
    static void TypeIntoCell(CSpread7* grid, int col, int row, const QString& text)
    {
        if (!grid->window()->isActiveWindow()) {
            grid->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window(), 5000));
        }
        ::TypeIntoCell(grid, col, row, text);
    }

    // Sets the list's index and then calls the handler with the same index, so the switch does not
    // depend on how the list's signals are connected. The events are run so that queued repaints
    // are done before the caller looks at the window.
    static void ChooseModel(CStrainFormDlg* dlg, int index)
    {
        dlg->ModelList()->setCurrentIndex(index);
        dlg->OnSelChangeModel(index);
        QApplication::processEvents();
    }
};

} // namespace

// The start-up reads "temp.txt" once and hands its lines on: the window takes
// its section from them, not from a second read of the file (here replaced by
// a command without a section after the lines were read).
TEST_F(StrainWindow, SectionComesFromTheLinesHandedOn)
{
    WriteBytes(File("temp.txt"), SampleBytes());
    const auto lines = ReadTextLines(File("temp.txt"));
    ASSERT_TRUE(lines);
    // The file now holds the five leading lines and no section, which InitWindow would answer with
    // the read-failure message. Success without a box below can only come from the lines kept in
    // memory.
    WriteBytes(File("temp.txt"), QByteArray("ToStrainForm\r\n3 a\r\n0\r\n1\r\n1\r\n"));
    CStrainFormDlg dlg;
    dlg.SetHostInput(lines->value(1), 1, 1);
    dlg.SetCommandLines(*lines);
    EXPECT_TRUE(dlg.InitWindow());
    EXPECT_TRUE(RecordedBoxes().empty());
}

TEST_F(StrainWindow, OkWhileUnchangedIsCancelAndWritesNothing)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    // The residual 3.4E-4 is above the tolerance 1E-6, yet no question is expected: the check for
    // an unchanged window has to come before the residual check.
    dlg->OnOK();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(ReadBytes(File("temp.txt")), Host(kWorkedSection));
    // "<missing>" is what ReadBytes returns for a file that does not exist, so this tells an
    // absent "color.txt" from an empty one.
    EXPECT_EQ(ReadBytes(File("color.txt")), QByteArray("<missing>"));
}

TEST_F(StrainWindow, WorkedExampleGoesBackTheSameAfterAChange)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(GetCellText(dlg->ResultGrid(), 7, 1), "3.400000E-4");
    EXPECT_EQ(GetCellText(dlg->InitialGrid(), 5, 1), "20.0");  // A2 = 40 - 20
    QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);       // off and on again: a change, same data
    QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
    QueuedAnswers().push_back(IDYES);                          // residual above the tolerance: go back anyway
    dlg->OnOK();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("残差が許容値を超えています。\nORVADに戻ってもいいですか？"));
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The section has to come back byte for byte, which holds only if the writer keeps the host's
    // formats: six decimals for points, bounds and parameters, 1.000E-6 for the tolerance and the
    // six-decimal E form for the residual.
    EXPECT_EQ(ReadBytes(File("temp.txt")), "ToOrvad\r\nOK\r\n" + kWorkedSection);
    // The colours as loaded (the defaults): colour 14 keeps its own value.
    EXPECT_EQ(ReadBytes(File("color.txt")),
              QByteArray("[ColorData]\r\n7895160\r\n16435200\r\n3328150\r\n3289855\r\n10000384\r\n6737151\r\n"
                         "204\r\n8464964\r\n32506\r\n11184628\r\n13107400,0,16711680\r\n12490460\r\n"
                         "5066239,47872,16744448\r\n10000384,6566600"));
}

TEST_F(StrainWindow, ResidualQuestionNoKeepsTheWindowAndEditsAreWrittenOnYes)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    // In this grid the columns are phi-peak, A1, t1, d1, A2, t2, d2, and the rows are start value,
    // lower bound and upper bound. Column 3, row 1 is thus the first number of the second line
    // under "[Table] 5".
    TypeIntoCell(dlg->InitialGrid(), 3, 1, "0.7");   // t1's start, after the last fit
    // The section fills rows 1 and 2, so row 3 is the first free one. Both its cells are needed to
    // make a point, and the count written back rises from 2 to 3.
    TypeIntoCell(dlg->ExperimentGrid(), 1, 3, "10");  // a third point
    TypeIntoCell(dlg->ExperimentGrid(), 2, 3, "18.5");
    // No has to leave both the window and the host's file as they were. The second OnOK asks
    // again, so it needs an answer of its own.
    QueuedAnswers().push_back(IDNO);
    dlg->OnOK();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(ReadBytes(File("temp.txt")), Host(kWorkedSection));
    QueuedAnswers().push_back(IDYES);
    dlg->OnOK();
    const QByteArray back = ReadBytes(File("temp.txt"));
    EXPECT_TRUE(back.contains("[Table] 3\r\n1.000000,35.000000\r\n5.000000,20.000000\r\n10.000000,18.500000\r\n"))
        << back.constData();
    EXPECT_TRUE(back.contains("\r\n0.700000,0.010000,10.000000\r\n")) << back.constData();
}

TEST_F(StrainWindow, BlankResidualIsAskedAboutAndStaysBlank)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    TypeIntoCell(dlg->ResultGrid(), 7, 1, "x");  // not a number: no residual
    EXPECT_EQ(GetCellText(dlg->ResultGrid(), 7, 1), "");
    QueuedAnswers().push_back(IDYES);
    dlg->OnOK();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    const QByteArray back = ReadBytes(File("temp.txt"));
    // The expected end is the last parameter, an empty line for the residual, then the model index
    // 0. The empty line must stay, or the index would move up into the residual's place.
    EXPECT_TRUE(back.endsWith("1.500000\r\n\r\n0\r\n")) << back.constData();
}

TEST_F(StrainWindow, ModelSwitchesSetHeadingKindAndLocks)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    CSpread7* initial = dlg->InitialGrid();
    EXPECT_EQ(GetCellText(dlg->ExperimentGrid(), 1, CSpread7::SpreadHeader), QStringLiteral("両振幅ひずみ\n(%)"));
    // Kind 2 is the chart over strain and kind 4 the one over damage. The kind changes together
    // with the heading of the experiment grid's first column.
    EXPECT_EQ(dlg->ChartKind(), 2);
    EXPECT_FALSE(GetCellLock(initial, 6, 1));
    EXPECT_TRUE(GetCellLock(initial, 5, 2));  // A2's bounds, for good

    ChooseModel(dlg.get(), 1);  // "D"
    EXPECT_EQ(GetCellText(dlg->ExperimentGrid(), 1, CSpread7::SpreadHeader), QStringLiteral("累積損傷度\n(-)"));
    EXPECT_EQ(dlg->ChartKind(), 4);
    EXPECT_FALSE(dlg->Data().unchanged);

    ChooseModel(dlg.get(), 3);  // "砂質土": the straight line
    EXPECT_EQ(dlg->ChartKind(), 2);
    // The straight line has no second term, so in the row of start values columns 4 to 7 are
    // locked while 1 to 3 stay open. Comparing with 0 first turns the lock into a bool that can be
    // set against grey.
    for (int col = 1; col <= 7; ++col) {
        const bool grey = col == 4 || col == 6 || col == 7 || col == 5;
        EXPECT_EQ(GetCellLock(initial, col, 1) != 0, grey) << col;
    }
    // The line also locks the bounds of A1, but the value 40.0 in them stays to be seen: locking a
    // cell must not empty it.
    EXPECT_TRUE(GetCellLock(initial, 2, 2));
    EXPECT_EQ(GetCellBackColor(initial, 4, 1), 0xCFCFCFu);
    EXPECT_EQ(GetCellText(initial, 2, 3), "40.0");
    EXPECT_TRUE(dlg->StartButton()->isEnabled());

    ChooseModel(dlg.get(), 0);  // back: the two-term values come back
    // The window has been through "D" and the straight line by now. The t2 start of 0.5 and the d2
    // upper bound of 5.0 are the host's numbers, so the switches in between must not overwrite the
    // second term.
    EXPECT_EQ(GetCellText(initial, 2, 3), "40.0");
    EXPECT_EQ(GetCellText(initial, 6, 1), "0.5");
    EXPECT_EQ(GetCellText(initial, 7, 3), "5.0");
    EXPECT_FALSE(GetCellLock(initial, 6, 1));
    EXPECT_EQ(GetCellBackColor(initial, 5, 1), 0xCFFFFFu);
}

TEST_F(StrainWindow, KvtModeAndDisabledList)
{
    QByteArray section = kWorkedSection;
    // The pattern takes in the last parameter and the residual so that only the model line at the
    // very end is changed. In mode 3 the host's indices start at 6: 7 is entry 7 - 6 = 1, the
    // second of the three names in the list.
    section.replace("1.500000\r\n3.400000E-4\r\n0\r\n", "1.500000\r\n3.400000E-4\r\n7\r\n");
    auto dlg = Open(Host(section, 3), 3, 0);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->ModelList()->count(), 3);
    EXPECT_EQ(dlg->ModelList()->currentText(), QStringLiteral("KVT砂質土"));
    EXPECT_FALSE(dlg->ModelList()->isEnabled());
    EXPECT_EQ(GetCellText(dlg->ExperimentGrid(), 1, CSpread7::SpreadHeader), QStringLiteral("両振幅ひずみ\n(%)"));
    // KVT models lock the second term, columns 5 to 7, but leave the bounds of A1 open, unlike the
    // straight line.
    for (int col : {5, 6, 7})
        EXPECT_TRUE(GetCellLock(dlg->InitialGrid(), col, 1)) << col;
    EXPECT_FALSE(GetCellLock(dlg->InitialGrid(), 2, 2));
}

TEST_F(StrainWindow, ReadFailureNamesTheFittingData)
{
    EXPECT_EQ(Open("ToStrainForm\r\n3 a\r\n0\r\n1\r\n1\r\nno section\r\n"), nullptr);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("近似曲線データの読み込みに失敗しました。"));
}

TEST_F(StrainWindow, UnwritableTempFileIsReported)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(QFile::remove(File("temp.txt")));
    ASSERT_TRUE(QDir().mkdir(File("temp.txt")));  // a folder in its place cannot be replaced
    // A single click is enough to count as a change. Without it OnOK would act as Cancel and never
    // try to write.
    QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
    QueuedAnswers().push_back(IDYES);
    dlg->OnOK();
    // Box 0 is the question about the residual, box 1 the message about the failed write: the
    // question comes first, and nothing is written before it is answered.
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    EXPECT_EQ(RecordedBoxes()[1].text, LoadResString(IDS_WRITEBACK_FAILED));
    EXPECT_TRUE(dlg->isVisible()) << "the window stays, to try again or to cancel";
    EXPECT_FALSE(QFile::exists(File("writed")));
}

// A full disk and a folder that cannot be written: the window stays after the
// message, "temp.txt" still holds the host's command, no "writed"; with the
// fault gone, OK answers and closes.
TEST_F(StrainWindow, AFailedWriteBackKeepsTheWindowOpenUntilOkCanAnswer)
{
    // The full disk comes first on purpose: GTEST_SKIP leaves the whole test, so where no
    // read-only folder can be made, the full-disk round has already been checked.
    for (bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder);
        ClearRecordedBoxes();
        const QString folder = m_folder + (readOnlyFolder ? QStringLiteral("ro/") : QStringLiteral("full/"));
        ASSERT_TRUE(QDir().mkpath(folder));
        SetAppFolderForTesting(folder);
        const QByteArray host = Host(kWorkedSection);
        // Declared outside the branch so that the folder stays read-only past the first OnOK,
        // until the reset further down lifts it.
        std::unique_ptr<ScopedReadOnlyFolder> readOnly;
        if (readOnlyFolder) {
            // The host's file is given to the helper, since the test could not write it once the
            // folder is read-only. The other branch writes it directly.
            readOnly = std::make_unique<ScopedReadOnlyFolder>(
                folder, std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("temp.txt"), host}});
            if (!readOnly->Active())
                GTEST_SKIP() << "no read-only folder can be made here";
        } else {
            WriteBytes(folder + "temp.txt", host);
        }
        auto dlg = std::make_unique<CStrainFormDlg>();
        dlg->SetHostInput(QStringLiteral("3 砂質土"), 1, 1);
        ASSERT_TRUE(dlg->InitWindow());
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 5000));
        QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
        QueuedAnswers().push_back(IDYES);
        {
            // The disk is full only for this one OnOK. The inner block ends the fault before the
            // files are read back and before the second try.
            std::unique_ptr<ScopedFullDisk> full;
            if (!readOnlyFolder) {
                full = std::make_unique<ScopedFullDisk>();
                ASSERT_TRUE(full->Active());
            }
            dlg->OnOK();
        }
        ASSERT_EQ(RecordedBoxes().size(), 2u);
        if (readOnlyFolder)
            EXPECT_EQ(RecordedBoxes()[1].text,
                      LoadResString(IDS_WRITEBACK_FOLDER_READ_ONLY).arg(QDir::toNativeSeparators(folder)));
        else
            EXPECT_EQ(RecordedBoxes()[1].text, LoadResString(IDS_WRITEBACK_FAILED));
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(QFile::exists(folder + "writed"));
        EXPECT_EQ(ReadBytes(folder + "temp.txt"), host);

        // With the fault gone the same window is used again. The residual is still above the
        // tolerance, so the second OnOK asks once more and needs a fresh answer.
        readOnly.reset();
        ClearRecordedBoxes();
        QueuedAnswers().push_back(IDYES);
        dlg->OnOK();
        EXPECT_FALSE(dlg->isVisible());
        if (!readOnlyFolder) {
            EXPECT_TRUE(ReadBytes(folder + "temp.txt").startsWith("ToOrvad\r\nOK\r\n[SdParameter]"));
        }
    }
}

TEST_F(StrainWindow, Fit1SaveWritesTheGridsAsShown)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    // Column 7, row 2 is the lower bound of d2, the middle number in the last line under "[Table]
    // 5".
    TypeIntoCell(dlg->InitialGrid(), 7, 2, "0.25");
    CStrainFormDlg::SetNextFit1PathForTesting(File("result.fit1"));
    dlg->OnSaveFit1();
    QByteArray expected = kWorkedSection;
    // The lines of d1 and d2 are the same text. Including "[Table] 6" in the pattern limits the
    // replacement to d2. The file holds the section alone, without the "ToOrvad" and "OK" lines of
    // the answer to the host.
    expected.replace("1.000000,0.000000,5.000000\r\n[Table] 6", "1.000000,0.250000,5.000000\r\n[Table] 6");
    EXPECT_EQ(ReadBytes(File("result.fit1")), expected);
    // A path whose folder does not exist makes the write fail. The path set for testing is only
    // the next one returned, so it is set again for the second save.
    CStrainFormDlg::SetNextFit1PathForTesting(File("no/such/folder/x.fit1"));
    dlg->OnSaveFit1();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("保存に失敗にしました"));
}

TEST_F(StrainWindow, FitWithTheLibraryForEachKindOfModel)
{
    struct Case {
        int mode;
        int model;
        const char* shot;
    } cases[] = {{1, 0, "fit-gamma-da.png"}, {1, 1, "fit-damage-d.png"}, {1, 3, "fit-line-sand.png"},
                 {3, 2, "fit-kvt-clay.png"}};
    for (const Case& c : cases) {
        ClearRecordedBoxes();
        QByteArray host = SampleBytes();
        host.replace("ToStrainForm\r\n", "");
        host = host.mid(host.indexOf("[SdParameter]"));
        host.chop(3);  // the model line "0\r\n"
        // KVT indices are offset by 6 in the section, so list entry 2 is written as 8. The other
        // models are written as they stand in the list.
        host += QByteArray::number(c.mode == 3 ? c.model + 6 : c.model) + "\r\n";
        const bool line = c.mode != 3 && c.model == 3;
        if (line)  // a falling line: the slope's bounds take negative values
            host.replace("2.000000,0.010000,50.000000", "-0.500000,-10.000000,10.000000");
        auto dlg = Open(Host(host, c.mode), c.mode);
        ASSERT_TRUE(dlg);
        ASSERT_EQ(dlg->ModelList()->currentIndex(), c.model);
        ASSERT_TRUE(dlg->StartButton()->isEnabled());
        EXPECT_TRUE(dlg->FittedCurvePoints().empty());  // no fit from the host
        QTest::mouseClick(dlg->StartButton(), Qt::LeftButton);
        QApplication::processEvents();
        const double residual = GetCellDouble(dlg->ResultGrid(), 7, 1);
        EXPECT_GE(residual, 0.0) << c.shot;
        // 1e8 is the residual shown while there is no fit, so a value below it shows that the run
        // put a result of its own into the grid.
        EXPECT_LT(residual, 1e8) << c.shot;
        EXPECT_FALSE(dlg->FittedCurvePoints().empty()) << c.shot;
        EXPECT_FALSE(dlg->Data().unchanged);
        if (line) {
            // Least squares through (0, 40): slope = sum x (y - 40) / sum x^2 = -1463.4 / 3030.25.
            EXPECT_NEAR(GetCellDouble(dlg->ResultGrid(), 2, 1), -1463.4 / 3030.25, 1e-3);
            // For the line, result column 1 is the value at x = 0, held at phi-peak 40, and column
            // 2 is the slope. Hence the much tighter limit here than for the fitted slope.
            EXPECT_NEAR(GetCellDouble(dlg->ResultGrid(), 1, 1), 40.0, 1e-6);
        } else {
            // The curve passes near the points it was fitted to: at x = 5 within 2 degrees of 29.8.
            for (const XYPoint& p : dlg->FittedCurvePoints()) {
                if (std::abs(p.x - 5.0) < 1e-9) {
                    EXPECT_NEAR(p.y, 29.8, 2.0) << c.shot;
                }
            }
        }
        SaveScreenshot(dlg.get(), QString::fromLatin1(c.shot));
        // Whether the residual ends up above the tolerance depends on the fit, so a Yes is queued
        // in case the question comes.
        QueuedAnswers().push_back(IDYES);
        dlg->OnOK();
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_TRUE(ReadBytes(File("temp.txt")).startsWith("ToOrvad\r\nOK\r\n[SdParameter]1\r\n"));
    }
}

TEST_F(StrainWindow, EnglishTextsAndZoom)
{
    // Has to come before Open, so that the window is built and its texts are set in English from
    // the start.
    SetUiLocale(LOCALE_ENGLISH);
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Fitting curve detection (DA strain vs. Apparent friction angle)"));
    ChooseModel(dlg.get(), 1);
    EXPECT_EQ(GetCellText(dlg->ExperimentGrid(), 1, CSpread7::SpreadHeader), QStringLiteral("Cumulative\nDamage (-)"));
    // The soil-model names stay Japanese in the English window; only the texts around them change.
    EXPECT_EQ(dlg->ModelList()->itemText(2), QStringLiteral("礫質土①"));
    SaveScreenshot(dlg.get(), QStringLiteral("english-damage.png"));
    for (int i = 0; i < 12; ++i)
        dlg->OnZoomIn();
    // Twelve steps in must stop at a factor of 8, and one reset goes straight back to 1 however
    // many steps were taken.
    EXPECT_DOUBLE_EQ(dlg->Zoom(), 8.0);
    dlg->OnZoomReset();
    EXPECT_DOUBLE_EQ(dlg->Zoom(), 1.0);
}

TEST_F(StrainWindow, TrialAndToleranceEditsKeepTheirLimits)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    struct Case {
        const char* typed;
        const char* shown;
        double tolerance;
    } cases[] = {{"0", "1.000E-6", 1e-6}, {"5000", "1.000E-6", 1e-6}, {"", "1.000E-6", 1e-6},
                 {"0.000123", "1.230E-4", 1.23e-4}, {"2.5e-3", "2.500E-3", 2.5e-3},
                 // The limits themselves are kept; just outside them the tolerance stays.
                 {"1000", "1.000E+3", 1000}, {"1e-10", "1.000E-10", 1e-10}, {"1001", "1.000E-10", 1e-10},
                 {"9.99e-11", "1.000E-10", 1e-10}};
    // The rows build on each other in one window: a rejected entry shows the tolerance left by the
    // row before. So "0", "5000" and the empty text give back the host's 1E-6, while "1001" and
    // "9.99e-11" give back the 1E-10 accepted just before them. The order cannot be changed
    // freely.
    for (const Case& c : cases) {
        dlg->ToleranceEdit()->setText(QString::fromLatin1(c.typed));
        dlg->OnKillFocusTolerance();
        EXPECT_EQ(dlg->ToleranceEdit()->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_DOUBLE_EQ(dlg->Data().tolerance, c.tolerance) << c.typed;
    }
    EXPECT_FALSE(dlg->Data().unchanged);
    // An empty trials field turns into 1, the smallest count, and does not go back to the host's
    // 5, unlike the tolerance, which keeps its last good value.
    dlg->MaxTrialsEdit()->setText(QString());
    dlg->OnKillFocusTrials();
    EXPECT_EQ(dlg->MaxTrialsEdit()->text(), "1");
    EXPECT_EQ(dlg->Data().maxTrials, 1);
}

TEST_F(StrainWindow, DeleteEmptiesCellsAndCopyTakesTheTable)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    dlg->OnCopyExperimentData();
    // The heading loses the line break it has in the grid, since a break there would split the
    // copied row. Columns are parted by tabs, and numbers have the four decimals of the grid.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("両振幅ひずみ(%)\t見掛けの摩擦角(deg)\n1.0000\t35.0000\n5.0000\t20.0000\n"));
    CSpread7* grid = dlg->ExperimentGrid();
    grid->setFocus();
    grid->SetActiveCell(2, 2);
    grid->SetSelection(2, 2, 2, 2);
    QTest::keyClick(grid, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(GetCellText(grid, 2, 2), "");  // Delete leaves it empty, no "0"
    // Point 2 has lost its angle, which leaves one complete point, and the fit cannot be started.
    EXPECT_FALSE(dlg->StartButton()->isEnabled());
    EXPECT_FALSE(dlg->Data().unchanged);
    // Delete does nothing in the columns of phi-peak and A2.
    CSpread7* initial = dlg->InitialGrid();
    initial->setFocus();
    initial->SetActiveCell(1, 1);
    initial->SetSelection(1, 1, 1, 1);
    QTest::keyClick(initial, Qt::Key_Delete);
    EXPECT_EQ(GetCellText(initial, 1, 1), "40.0");
}

TEST_F(StrainWindow, DrawingSettingsOkCountsAsAChange)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    bool seen = false;
    // OnDrawingSettings does not return until its dialog is closed, so the timer is set beforehand
    // and fires inside the dialog's own event loop. If no such dialog is up then, seen stays false
    // and the test fails.
    QTimer::singleShot(0, [&seen] {
        if (auto* settings = qobject_cast<CSetColorDlgBase*>(QApplication::activeModalWidget())) {
            seen = settings->GetVariant() == CSetColorDlgBase::Variant::Strain;
            settings->OnOK();
        }
    });
    dlg->OnDrawingSettings();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(dlg->Data().unchanged);
}

TEST_F(StrainWindow, BlankHostResultsGoBackBlank)
{
    // The bundled sample as it is (its "[Table] 6" lines blank: nothing
    // fitted yet), and the same in host mode 3 with the KVT index 7: a change
    // that leaves the data as they were, OK and Yes to the question about the
    // missing fit give back what the host sent, never 0 or 1e8; an empty
    // tolerance line, shown as the default 1.000E-6, goes back empty. The
    // .fit1 save writes the same section.
    QByteArray sample = SampleBytes();
    const QByteArray section = sample.mid(sample.indexOf("[SdParameter]"));
    QByteArray kvt = section;
    kvt.chop(3);  // the model line "0\r\n"
    kvt += "7\r\n";
    QByteArray noTolerance = section;
    // The line breaks on both sides make the pattern match the tolerance line as a whole and leave
    // an empty line in its place, so the lines after it keep their positions.
    noTolerance.replace("\r\n1.000E-6\r\n", "\r\n\r\n");  // shown as the default, kept unset
    const struct {
        const char* what;
        QByteArray section;
        int mode;
    } cases[] = {{"sample", section, 1}, {"KVT index 7", kvt, 3}, {"no tolerance", noTolerance, 1}};
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        auto dlg = Open(Host(c.section, c.mode), c.mode);
        ASSERT_TRUE(dlg) << c.what;
        EXPECT_EQ(GetCellText(dlg->ResultGrid(), 1, 1), "") << c.what;
        // A blank parameter is shown blank, but a blank residual is shown as 1E+8. That number is
        // for display only and must not reach the files compared below.
        EXPECT_EQ(GetCellText(dlg->ResultGrid(), 7, 1), "1.000000E+8") << c.what << ": no fit yet";
        QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
        QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
        CStrainFormDlg::SetNextFit1PathForTesting(File("blank.fit1"));
        // The save comes before OK to show that it leaves the window open and the change still
        // counted: OK afterwards writes and does not cancel.
        dlg->OnSaveFit1();
        EXPECT_EQ(ReadBytes(File("blank.fit1")), c.section) << c.what;
        QueuedAnswers().push_back(IDYES);
        dlg->OnOK();
        EXPECT_EQ(RecordedBoxes().size(), 1u) << c.what;
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(ReadBytes(File("temp.txt")), "ToOrvad\r\nOK\r\n" + c.section) << c.what;
    }
}

TEST_F(StrainWindow, DamagedHostSectionIsAReadFailure)
{
    // A table count that is not a number or names more rows than the section
    // holds: the read-failure message, no window, the job ends as cancelled.
    QByteArray sample = SampleBytes();
    const QByteArray section = sample.mid(sample.indexOf("[SdParameter]"));
    const struct {
        const char* what;
        const char* from;
        const char* to;
    } cases[] = {{"points not a number", "[Table] 7", "[Table] abc"},
                 {"points 2147483647", "[Table] 7", "[Table] 2147483647"},
                 {"bounds not a number", "[Table] 5", "[Table] x"},
                 {"bounds beyond the section", "[Table] 5", "[Table] 6"}};
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        QByteArray damaged = section;
        damaged.replace(c.from, c.to);
        EXPECT_EQ(Open(Host(damaged)), nullptr) << c.what;
        ASSERT_EQ(RecordedBoxes().size(), 1u) << c.what;
        EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("近似曲線データの読み込みに失敗しました。")) << c.what;
    }
    // An empty point line is no damage: the window opens.
    QByteArray empty = section;
    // The count stays at 7 and the line itself stays, only empty, so the rows still match the
    // count.
    empty.replace("0.500000,38.600000\r\n", "\r\n");
    ClearRecordedBoxes();
    EXPECT_NE(Open(Host(empty)), nullptr);
    EXPECT_TRUE(RecordedBoxes().empty());
}

TEST_F(StrainWindow, ResidualEqualToTheToleranceIsBlackAndAsksNothing)
{
    // The tolerance 1e-6 and a residual of exactly 1e-6: not above it, so
    // black and OK asks nothing; a residual one step above it is red and asked.
    const struct {
        const char* residual;
        COLORREF colour;
        // How many boxes OK brings up: none at the tolerance, one above it. The second residual
        // differs from the first by one in the last decimal the section holds.
        size_t questions;
    } cases[] = {{"1.000000E-6", 0, 0}, {"1.000001E-6", RGB(255, 0, 0), 1}};
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        QByteArray section = kWorkedSection;
        section.replace("3.400000E-4", c.residual);
        auto dlg = Open(Host(section));
        ASSERT_TRUE(dlg);
        EXPECT_EQ(GetCellForeColor(dlg->ResultGrid(), 7, 1), c.colour) << c.residual;
        QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
        QTest::mouseClick(dlg->RandomBox(), Qt::LeftButton);
        QueuedAnswers().push_back(IDYES);
        dlg->OnOK();
        EXPECT_EQ(RecordedBoxes().size(), c.questions) << c.residual;
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.residual;
        // The first case asks nothing and leaves its Yes in the queue, so the queue is emptied
        // before the next case.
        QueuedAnswers().clear();
    }
}

// The small buttons show pictures painted at run time, not their texts, and
// tell what they are in their tooltips; the enlarged-chart button keeps its text.
TEST_F(StrainWindow, SmallButtonsArePicturesWithTooltips)
{
    auto dlg = Open(Host(kWorkedSection));
    ASSERT_TRUE(dlg);
    const struct {
        int id;
        const char* tip;
    } cases[] = {
        {CStrainFormDlg::IDC_ZOOM_IN, "拡大"},          {CStrainFormDlg::IDC_ZOOM_RESET, "縮小"},
        {CStrainFormDlg::IDC_COPY_CHART, "グラフのコピー"}, {CStrainFormDlg::IDC_DRAWING, "描画設定"},
        {CStrainFormDlg::IDC_FORMULA, "式"},            {CStrainFormDlg::IDC_COPY_DATA, "コピー"},
    };
    std::vector<QWidget*> buttons;
    for (const auto& c : cases) {
        auto* b = qobject_cast<CExpButton*>(GetDlgItem(dlg.get(), c.id));
        // The cast gives null when the control is missing or is not a CExpButton, and the ASSERT
        // stops before the pointer is used.
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->DrawStyle(), 7) << c.id;  // the picture centred, no text drawn
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip)) << c.id;
        // Counting dark pixels shows that something is really painted on the button, which the
        // draw style and the tooltip alone would not prove.
        EXPECT_GT(DarkPixels(b, 4), 10) << c.id;
        buttons.push_back(b);
    }
    // The button for the enlarged chart is expected to be no CExpButton at all, so the cast must
    // fail.
    EXPECT_EQ(qobject_cast<CExpButton*>(GetDlgItem(dlg.get(), CStrainFormDlg::IDC_ENLARGE)), nullptr);
    SaveEnlargedScreenshot(buttons, QStringLiteral("strainwindow"), QStringLiteral("small-buttons.png"), 4);
}
