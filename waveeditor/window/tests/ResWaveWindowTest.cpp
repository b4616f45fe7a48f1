// Drives the real waveform editor window and its pages on the offscreen
// platform, in a scratch program folder with the bundled sample.
#include "AppFolder.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "ResWaveDlg.h"
#include "ResWaveFixture.h"
#include "ResWaveInputWaveDlg.h"
#include "ResWaveSetSelDlg.h"
#include "ResWaveWaveDlg.h"
#include "SetColorWaveDlg.h"
#include "Spread7.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ResWaveWindow : public ResWaveFixture {
protected:
    QString File(const QString& name) const { return m_folder + name; }
    QString Project(const QString& name) const { return m_folder + QStringLiteral("project/") + name; }
    std::unique_ptr<ResWaveDlg> Open(const QByteArray& host) { return OpenOn(host); }
};

} // namespace

TEST_F(ResWaveWindow, TheSampleOpensOnTheMethodPageAndOkAnswersTheHost)
{
    auto dlg = Open(Sample());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->CurrentSlot(), 0);
    EXPECT_TRUE(dlg->StepButton(0)->IsPushed());
    EXPECT_EQ(dlg->MethodLabel()->text(), QStringLiteral(u"【 簡易設定 】"));
    EXPECT_TRUE(dlg->StepButton(3)->isVisible());
    EXPECT_FALSE(dlg->StepButton(6)->isVisible());
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page0-method.png"));
    dlg->OnStep(1);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page1-wave.png"));
    dlg->OnStep(5);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page5-check.png"));
    dlg->OnClickedOk();
    EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const QByteArray temp = ReadBytes(File(QStringLiteral("temp.txt")));
    EXPECT_TRUE(temp.startsWith("ToOrvad\r\nOK\r\n[SoilCol]")) << temp.left(60).constData();
}

namespace {

// Answers the next modal dialog (the graph settings) with Cancel or OK once it shows.
void CloseNextModal(bool accept)
{
    QTimer::singleShot(50, [accept] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (accept)
                d->accept();
            else
                d->reject();
        }
    });
}

} // namespace

TEST_F(ResWaveWindow, MethodSwitchAsksFirstAndRearrangesTheSteps)
{
    auto dlg = Open(Sample());
    ASSERT_TRUE(dlg);
    CResWaveSetSelDlg* page = dlg->MethodPage();
    page->OnPicture(0);  // the method in force: nothing asked
    EXPECT_TRUE(RecordedBoxes().empty());

    QueuedAnswers().push_back(IDCANCEL);
    page->Radio(1)->click();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"設定の切り替えにより\n計算結果がクリアされます。"));
    EXPECT_EQ(RecordedBoxes()[0].caption, QStringLiteral(u"確認"));
    EXPECT_TRUE(page->Radio(0)->isChecked()) << "Cancel puts the check back";
    EXPECT_EQ(dlg->Data().m_WaveMethod, 0);

    ClearRecordedBoxes();
    page->OnPicture(1);  // default answer OK
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(dlg->Data().m_WaveMethod, 1);
    EXPECT_EQ(page->CurrentMethod(), 1);
    EXPECT_TRUE(page->Radio(1)->isChecked());
    EXPECT_EQ(dlg->MethodLabel()->text(), QStringLiteral(u"【 等価線形化解析 】"));
    EXPECT_EQ(dlg->StepButton(4)->text(), QStringLiteral(u"応答倍率計算"));
    EXPECT_FALSE(dlg->StepButton(3)->isVisible());
    EXPECT_TRUE(dlg->StepButton(6)->isVisible());
    EXPECT_TRUE(dlg->Data().m_ResWave.m_Ratios.empty()) << "the ratio list of the simple method is cleared";
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page0-method-onedim.png"));

    // Back to the simple method: the constant model with its one row.
    dlg->Data().m_ResWave.m_Model = 2;
    page->Radio(0)->click();
    EXPECT_EQ(dlg->Data().m_WaveMethod, 0);
    EXPECT_EQ(dlg->Data().m_ResWave.m_Model, 0);
    EXPECT_EQ(dlg->Data().m_ResWave.GetRatioCount(), 1);
    EXPECT_EQ(dlg->StepButton(4)->text(), QStringLiteral(u"応答倍率編集"));
}

TEST_F(ResWaveWindow, SeismicWavePageLoadsEditsAndSavesTheRecord)
{
    auto dlg = Open(Sample());
    ASSERT_TRUE(dlg);
    dlg->OnStep(1);
    CResWaveInputWaveDlg* page = dlg->WavePage();
    CSpread7* table = page->WaveTable();
    clsKoResData& data = dlg->Data();

    // A CSV record: the time step from field 2 of the first line, a value from field 2 of each further line.
    WriteBytes(File(QStringLiteral("rec.csv")), "wave, 0.01, 1\r\n0, 100\r\n0.01, -250.5\r\n0.02, 40\r\n");
    page->LoadWave(File(QStringLiteral("rec.csv")));
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(table->GetMaxRows(), 3);
    EXPECT_EQ(GetCellText(table, 1, 3), QStringLiteral("0.020"));
    EXPECT_EQ(GetCellText(table, 2, 2), QStringLiteral("-250.50000"));
    EXPECT_EQ(page->CountEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(page->TimeStepEdit()->text(), QStringLiteral("0.01000"));
    EXPECT_EQ(GetCellText(page->PeakTable(), 1, 1), QStringLiteral("100.000"));
    EXPECT_EQ(GetCellText(page->PeakTable(), 2, 2), QStringLiteral("0.010"));  // time of the minimum
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page1-wave-csv.png"));

    // A new time step renumbers the time column; the same one again changes nothing.
    page->TimeStepEdit()->setText(QStringLiteral("0.02"));
    page->OnTimeStepChanged();
    EXPECT_EQ(data.m_ResWave.m_TimeStep, 0.02);
    EXPECT_EQ(GetCellText(table, 1, 3), QStringLiteral("0.040"));
    EXPECT_DOUBLE_EQ(data.m_TimeOfMin, 0.02);
    data.m_TimeOfMin = -5;  // a recompute would overwrite it
    page->TimeStepEdit()->setText(QStringLiteral("0.0200000001"));
    page->OnTimeStepChanged();
    EXPECT_EQ(data.m_TimeOfMin, -5.0);
    data.m_TimeOfMin = 0.02;

    // The graph image on the clipboard, less 4 pixels in width and 8 in height.
    page->OnCopyGraph();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"グラフをクリップボードにコピーしました。"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), page->Graph()->size() - QSize(4, 8));
    ClearRecordedBoxes();

    // One typed cell: the statistics follow at once (not at the next load).
    page->Graph()->Image();
    ASSERT_TRUE(page->HasSeries(0));
    table->SetActiveCell(2, 3);
    table->setFocus();
    QTest::keyClicks(table, QStringLiteral("9"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table);
    QTest::keyClicks(editor, QStringLiteral("00"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(data.m_ResWave.m_Wave[2], 900.0);
    EXPECT_EQ(data.m_Max, 900.0);
    EXPECT_DOUBLE_EQ(data.m_TimeOfMax, 0.04);  // sample 2 at the new 0.02 s
    EXPECT_EQ(GetCellText(page->PeakTable(), 1, 1), QStringLiteral("900.000"));
    page->Graph()->Image();
    ASSERT_TRUE(page->HasSeries(0));
    EXPECT_EQ(page->Series(0)->yRange.Hi(), 900.0) << "the graph is rebuilt from the edited record";

    // Paste: only the rows holding a number stay.
    QGuiApplication::clipboard()->setText(QStringLiteral("0\t10\n0.01\tabc\n0.02\t\n0.03\t30\n"));
    table->SetActiveCell(1, 1);
    table->SetSelection(1, 1, 1, 1);
    page->PasteRows();
    EXPECT_EQ(data.m_ResWave.m_Wave, (std::vector<double>{10, 30}));
    EXPECT_EQ(table->GetMaxRows(), 2);
    EXPECT_EQ(page->CountEdit()->text(), QStringLiteral("2"));

    // Insert before the selected row: a new value 0, the times renumbered.
    table->SetSelection(1, 2, 2, 2);
    page->InsertRows();
    EXPECT_EQ(data.m_ResWave.m_Wave, (std::vector<double>{10, 0, 30}));
    EXPECT_EQ(GetCellText(table, 1, 3), QStringLiteral("0.040"));
    // Deleting that row again gives the record back.
    table->SetSelection(1, 2, 2, 2);
    page->DeleteRows();
    EXPECT_EQ(data.m_ResWave.m_Wave, (std::vector<double>{10, 30}));
    EXPECT_EQ(table->GetMaxRows(), 2);
    // Cut of the first row: its value leaves the record, the later ones move up.
    table->SetSelection(2, 1, 2, 1);
    page->CutRows();
    EXPECT_EQ(data.m_ResWave.m_Wave, (std::vector<double>{30}));
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("10.00000"));

    // Delete every row: one row of 0 remains.
    page->InsertRows();
    ASSERT_EQ(table->GetMaxRows(), 2);
    table->SetSelection(1, 1, 2, 2);
    page->DeleteRows();
    EXPECT_EQ(data.m_ResWave.m_Wave, std::vector<double>{0.0});
    EXPECT_EQ(table->GetMaxRows(), 1);
    EXPECT_EQ(GetCellText(page->PeakTable(), 1, 1), QStringLiteral(u"－     "));

    // An .eqw2 record, then the CSV save of it.
    WriteBytes(File(QStringLiteral("rec.eqw2")), "title\r\nDT 0.005\r\n1.25\r\n-2\r\n");
    page->LoadWave(File(QStringLiteral("rec.eqw2")));
    EXPECT_EQ(data.m_ResWave.m_Wave, (std::vector<double>{1.25, -2}));
    page->SaveWave(File(QStringLiteral("out.csv")));
    EXPECT_EQ(ReadBytes(File(QStringLiteral("out.csv"))),
              EncodeCp932(QStringLiteral(u"地震波形, 0.00500, 1\r\n0.00000, 1.25000\r\n0.00500, -2.00000\r\n")));

    // A file that is not there: the message, the record kept.
    page->LoadWave(File(QStringLiteral("none.csv")));
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"ファイルをオープンできません"));
    EXPECT_EQ(data.m_ResWave.m_Wave.size(), 2u);

    // Graph settings cancelled: the cached series stays.
    page->SetGraphKind(1);
    page->Graph()->Image();
    ASSERT_TRUE(page->HasSeries(1));
    CloseNextModal(false);
    page->OnGraphSettings();
    EXPECT_TRUE(page->HasSeries(1));
    CloseNextModal(true);
    page->OnGraphSettings();
    EXPECT_FALSE(page->HasSeries(1));
}

TEST(SetColorWaveDlg, SwapsRaisesThePitchAndCancelRestoresEverything)
{
    WaveGraphSetting g;
    g.m_X.m_Auto = false;
    g.m_Y.m_Auto = false;
    g.m_X.m_Second = false;
    g.m_X.m_Range.Set(0, 5);
    g.m_X.m_TickStep = 1;
    const WaveGraphSetting before = g;
    CSetColorWaveDlg dlg;
    dlg.SetTarget(&g, 1);
    EXPECT_FALSE(GetCellLock(dlg.Grid(), 1, 1));
    SetCellText(dlg.Grid(), 1, 1, QStringLiteral("10"));  // minimum 10 above the maximum 5
    dlg.OnValueChanged(1);
    EXPECT_EQ(g.m_X.m_Range.Lo(), 5.0);
    EXPECT_EQ(g.m_X.m_Range.Hi(), 10.0);
    EXPECT_EQ(GetCellText(dlg.Grid(), 1, 1), QStringLiteral("5.0000"));
    EXPECT_EQ(GetCellText(dlg.Grid(), 2, 1), QStringLiteral("10.0000"));
    SetCellText(dlg.Grid(), 3, 2, QStringLiteral("0"));
    dlg.OnValueChanged(2);
    EXPECT_EQ(g.m_Y.m_TickStep, 0.01);
    dlg.LogBox()->setChecked(true);
    EXPECT_TRUE(g.m_X.m_Second);
    EXPECT_EQ(GetCellText(dlg.Grid(), 3, 1), QStringLiteral(u"対数"));
    dlg.AutoBox()->setChecked(true);
    EXPECT_TRUE(g.m_Y.m_Auto);
    EXPECT_TRUE(GetCellLock(dlg.Grid(), 1, 2));
    dlg.OnCancel();
    EXPECT_EQ(g.m_X.m_Range.Hi(), before.m_X.m_Range.Hi());
    EXPECT_EQ(g.m_X.m_Range.Lo(), before.m_X.m_Range.Lo());
    EXPECT_EQ(g.m_Y.m_TickStep, before.m_Y.m_TickStep);
    EXPECT_EQ(g.m_X.m_Second, before.m_X.m_Second);
    EXPECT_EQ(g.m_X.m_Auto, before.m_X.m_Auto);

    // The time history never has a logarithmic axis.
    g.m_X.m_Second = true;
    CSetColorWaveDlg time;
    time.SetTarget(&g, 0);
    EXPECT_FALSE(g.m_X.m_Second);
    EXPECT_FALSE(time.LogBox()->isVisibleTo(&time));
    time.show();
    QApplication::processEvents();
    SaveScreenshot(&time, QStringLiteral("reswavewindow"), QStringLiteral("graph-settings.png"));
}

TEST_F(ResWaveWindow, WaveformCheckPageScalesTheWaveAndSetsTheUsageWindow)
{
    auto dlg = Open(Sample(1));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->Data().m_WaveMethod, 1);
    // Rows as the one-dimensional method would leave them.
    dlg->Data().m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.5), clsKoRatio(1.2, 0, 1.25)};
    dlg->OnStep(5);
    CResWaveWaveDlg* page = dlg->CheckPage();
    // The sample's first value 1500 is its maximum; scaled by the crest row's 1.5.
    EXPECT_EQ(GetCellText(page->StatisticsGrid(), 1, 1), QStringLiteral("2250.000"));
    EXPECT_EQ(GetCellText(page->StatisticsGrid(), 1, 2), QStringLiteral("0.000"));
    page->SelectRatioRow(2);
    EXPECT_EQ(GetCellText(page->StatisticsGrid(), 1, 1), QStringLiteral("1875.000"));
    // The first minimum -1500 is sample 16 (t = 0.32 s).
    EXPECT_EQ(GetCellText(page->StatisticsGrid(), 2, 2), QStringLiteral("0.320"));
    page->SelectRatioRow(7);  // no such row: no scaled wave
    EXPECT_EQ(page->Peaks().timeOfMax, -1.0);

    // 256 samples at 0.02 s: 1.005 to 3.0 holds samples 51 to 150.
    page->UsageStartEdit()->setText(QStringLiteral("3.0"));
    page->UsageEndEdit()->setText(QStringLiteral("1.005"));
    page->ApplyUsageTimes();
    EXPECT_EQ(page->CountLabel()->text(), QStringLiteral(u"データ数     100"));
    EXPECT_DOUBLE_EQ(dlg->Settings().m_useStartTime, 1.005);
    EXPECT_DOUBLE_EQ(dlg->Settings().m_useEndTime, 3.0);
    page->SelectRatioRow(1);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page5-check-onedim.png"));

    // OK sends the window; "inputWave.txt" keeps all 256 samples.
    dlg->OnClickedOk();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const QByteArray input = ReadBytes(Project(QStringLiteral("inputWave.txt")));
    EXPECT_TRUE(input.startsWith("256\r\n1500.00000\r\n")) << input.left(30).constData();
    const QByteArray temp = ReadBytes(File(QStringLiteral("temp.txt")));
    EXPECT_TRUE(temp.contains(EncodeCp932(QStringLiteral(u"# 時間ステップ数\r\n100\r\n"))));
}

TEST_F(ResWaveWindow, OkRefusalsAndFailedWritesKeepTheWindowOpen)
{
    auto dlg = Open(Sample(1));
    ASSERT_TRUE(dlg);
    clsKoResData& data = dlg->Data();
    data.m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.5)};

    // A usage window between two samples.
    dlg->Settings().m_useStartTime = 1.001;
    dlg->Settings().m_useEndTime = 1.009;
    dlg->OnClickedOk();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_TRUE(RecordedBoxes()[0].text.contains(QStringLiteral(u"ORVAD使用時間")));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    dlg->Settings().m_useStartTime = dlg->Settings().m_useEndTime = -9e32;

    // "inputWave.txt" cannot be written: nothing is, the window stays.
    const QByteArray host = ReadBytes(File(QStringLiteral("temp.txt")));
    ASSERT_TRUE(QDir().mkpath(Project(QStringLiteral("inputWave.txt"))));
    ClearRecordedBoxes();
    dlg->OnClickedOk();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_TRUE(RecordedBoxes()[0].text.contains(QStringLiteral("inputWave.txt")));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(File(QStringLiteral("temp.txt"))), host);
    ASSERT_TRUE(QDir().rmdir(Project(QStringLiteral("inputWave.txt"))));

    // "temp.txt" cannot be written: the message, the window stays.
    ASSERT_TRUE(QFile::remove(File(QStringLiteral("temp.txt"))));
    ASSERT_TRUE(QDir().mkpath(File(QStringLiteral("temp.txt"))));
    ClearRecordedBoxes();
    dlg->OnClickedOk();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_TRUE(RecordedBoxes()[0].text.contains(QStringLiteral("temp.txt")));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    ASSERT_TRUE(QDir().rmdir(File(QStringLiteral("temp.txt"))));

    // Escape never closes the window.
    dlg->activateWindow();
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());

    // An edit of the record in method 1 throws the ratios of the old record
    // away: OK now asks, and No keeps the window.
    dlg->OnStep(1);
    CSpread7* table = dlg->WavePage()->WaveTable();
    table->SetActiveCell(2, 1);
    table->setFocus();
    QTest::keyClicks(table, QStringLiteral("7"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(data.m_ResWave.m_Ratios.empty());
    ClearRecordedBoxes();
    QueuedAnswers().push_back(IDNO);
    dlg->OnClickedOk();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"計算が完了していません。\nORVADへ戻ってもいいですか?"));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    dlg->OnClickedOk();  // Yes (the default button): the "STOP" answer
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(ReadBytes(File(QStringLiteral("temp.txt"))).startsWith("ToOrvad\r\nSTOP\r\n[SoilCol]"));
}

TEST_F(ResWaveWindow, UnreadableHostDataEndTheJob)
{
    // The message names the file and the line where reading stopped (the
    // section ends with the file after its tag on line 4).
    WriteBytes(File(QStringLiteral("temp.txt")), "ToResWave\r\nx\r\n0\r\n[ResWave]1\r\n");
    {
        ResWaveDlg dlg;
        EXPECT_FALSE(dlg.InitWindow());
    }
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral(u"データの読み込みに失敗しました。\n%1 の 4 行目で読み込みが止まりました。")
                                           .arg(File(QStringLiteral("temp.txt"))));

    // The one-dimensional method's "inputWave.txt" with a value that is no
    // finite number: refused, naming the file and its line; nothing written.
    for (const char* bad : {"nan", "-Inf", "1.2.3"}) {
        ClearRecordedBoxes();
        WriteBytes(File(QStringLiteral("temp.txt")), Sample(1));
        ASSERT_TRUE(QDir().mkpath(Project(QString())));
        const QByteArray wave = QByteArray("3\r\n1.5\r\n") + bad + "\r\n2.5\r\n";
        WriteBytes(Project(QStringLiteral("inputWave.txt")), wave);
        {
            ResWaveDlg dlg;
            EXPECT_FALSE(dlg.InitWindow()) << bad;
        }
        ASSERT_EQ(RecordedBoxes().size(), 1u) << bad;
        EXPECT_EQ(RecordedBoxes()[0].text,
                  QStringLiteral(u"データの読み込みに失敗しました。\n波形ファイル %1 の 3 行目「%2」は数値ではありません。")
                      .arg(Project(QStringLiteral("inputWave.txt")), QString::fromLatin1(bad)))
            << bad;
        EXPECT_EQ(ReadBytes(Project(QStringLiteral("inputWave.txt"))), wave) << bad;
        EXPECT_EQ(ReadBytes(File(QStringLiteral("temp.txt"))), Sample(1)) << bad;
    }
}

TEST_F(ResWaveWindow, ResizingStretchesThePagesAndEnterMovesOn)
{
    auto dlg = Open(Sample());
    ASSERT_TRUE(dlg);
    dlg->OnStep(1);
    CResWaveInputWaveDlg* page = dlg->WavePage();
    const QSize graph = page->Graph()->size();
    const QPoint ok = dlg->OkButton()->pos();
    dlg->resize(dlg->size() + QSize(200, 100));
    QApplication::processEvents();
    EXPECT_EQ(page->Graph()->size(), graph + QSize(200, 100));
    EXPECT_EQ(dlg->OkButton()->pos(), ok + QPoint(200, 100));
    dlg->resize(dlg->minimumSize() - QSize(50, 50));  // not below the start size
    EXPECT_EQ(dlg->size(), dlg->minimumSize());

    // Enter on a step button moves on and presses nothing.
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 5000));
    dlg->StepButton(5)->setFocus();
    QTest::keyClick(dlg->StepButton(5), Qt::Key_Return);
    EXPECT_EQ(dlg->CurrentSlot(), 1);
    EXPECT_NE(QApplication::focusWidget(), dlg->StepButton(5));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ResWaveWindow, RatioRowLabelsOfTheCheckPage)
{
    auto dlg = Open(Sample());
    ASSERT_TRUE(dlg);
    dlg->OnStep(5);
    CSpread7* grid = dlg->CheckPage()->RatioGrid();
    // The sample's three rows of the bilinear model: crest 5, break 1.667, base 0.
    ASSERT_EQ(grid->GetMaxRows(), 3);
    EXPECT_EQ(GetCellText(grid, 1, 1), QStringLiteral(u"天端"));
    EXPECT_EQ(GetCellText(grid, 1, 2), QString());
    EXPECT_EQ(GetCellText(grid, 1, 3), QStringLiteral(u"底面"));
    EXPECT_EQ(GetCellText(grid, 2, 2), QStringLiteral("1.667"));
    EXPECT_EQ(grid->CellText(1, 1), GetCellText(grid, 1, 1));

    // The constant simple model: one row, shown without its height.
    dlg->Data().m_ResWave.SetRatioModel(0);
    dlg->OnStep(5);
    ASSERT_EQ(grid->GetMaxRows(), 1);
    EXPECT_EQ(GetCellText(grid, 1, 1), QStringLiteral(u"－"));
    EXPECT_EQ(GetCellText(grid, 2, 1), QStringLiteral(u"－      "));
}

TEST_F(ResWaveWindow, EnglishPages)
{
    SetUiLocale(LOCALE_ENGLISH);
    auto dlg = Open(Sample(1));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->StepButton(1)->text(), QStringLiteral("Seismic wave"));
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page0-method-english.png"));
    dlg->OnStep(1);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page1-wave-english.png"));
    dlg->OnStep(5);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("reswavewindow"), QStringLiteral("page5-check-english.png"));
    dlg.reset();
    SetUiLocale(LOCALE_JAPANESE);
}

// Return moves the focus on to the next control, and presses nothing, from
// anywhere but OK; with the focus on OK it accepts the window (the host gets
// its answer).
TEST_F(ResWaveWindow, ReturnOnOkAcceptsAndElsewhereMovesTheFocusOn)
{
    auto dlg = Open(Sample(1));
    ASSERT_TRUE(dlg);
    dlg->Data().m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.5)};  // a finished run: no question at OK
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 5000));
    const QByteArray host = ReadBytes(File(QStringLiteral("temp.txt")));
    for (QWidget* w : std::initializer_list<QWidget*>{dlg->CancelButton(), dlg->StepButton(1)}) {
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), w) << w->objectName().toStdString();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(dlg->CurrentSlot(), 0);
    }
    EXPECT_EQ(ReadBytes(File(QStringLiteral("temp.txt"))), host);

    dlg->OkButton()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), dlg->OkButton());
    QTest::keyClick(dlg->OkButton(), Qt::Key_Return);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(ReadBytes(File(QStringLiteral("temp.txt"))).startsWith("ToOrvad\r\nOK\r\n"));
}

// A record file with a value line that is no finite number is refused with
// the page's message and the reader's, naming the file and its line; the
// record shown and held stays as it was.
TEST_F(ResWaveWindow, ARecordFileWithAValueThatIsNoNumberIsRefused)
{
    auto dlg = Open(Sample());
    ASSERT_TRUE(dlg);
    dlg->OnStep(1);
    CResWaveInputWaveDlg* page = dlg->WavePage();
    clsKoResData& data = dlg->Data();
    const std::vector<double> wave = data.m_ResWave.m_Wave;
    const double dt = data.m_ResWave.m_TimeStep;
    const int rows = page->WaveTable()->GetMaxRows();
    const struct {
        const char* name;
        const char* bytes;
        int line;
        const char* shown;
    } cases[] = {
        {"text.csv", "wave, 0.01, 1\r\n0, 100\r\n0.01, peak\r\n0.02, 40\r\n", 3, "peak"},
        {"nan.csv", "wave, 0.01, 1\r\n0, 100\r\n0.01, nan\r\n", 3, "nan"},
        {"inf.eqw2", "header\r\ndt 0.01\r\n1\r\n2\r\n+inf\r\n", 5, "+inf"},
    };
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        const QString path = File(QString::fromLatin1(c.name));
        WriteBytes(path, c.bytes);
        page->LoadWave(path);
        ASSERT_EQ(RecordedBoxes().size(), 1u) << c.name;
        EXPECT_EQ(RecordedBoxes()[0].text,
                  QStringLiteral(u"読込に失敗にしました\n波形ファイル %1 の %2 行目「%3」は数値ではありません。")
                      .arg(path, QString::number(c.line), QString::fromLatin1(c.shown)))
            << c.name;
        EXPECT_EQ(data.m_ResWave.m_Wave, wave) << c.name;
        EXPECT_EQ(data.m_ResWave.m_TimeStep, dt) << c.name;
        EXPECT_EQ(page->WaveTable()->GetMaxRows(), rows) << c.name;
    }
}
