// Drives the real SR-N window and its pages on the offscreen platform, with
// the real fitting library in a scratch program folder.
#include "AppFolder.h"
#include "ElidedLabel.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "FolderFaults.h"
#include "GridCells.h"
#include "LiquidOptimizeDlg.h"
#include "ResizeGraphDlg.h"
#include "SetColorDlg.h"
#include "MessageBoxRecorder.h"
#include "Spread7.h"
#include "SrnFormDlg.h"
#include "SrnInputDataDlg.h"
#include "SrnOptimizeDlg.h"
#include "SrnSections.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray SampleBytes() { return ReadBytes(QStringLiteral(VANTREL_SRN_SAMPLE)); }

// The sample's sections: everything after its four command lines.
QByteArray SampleSections()
{
    QByteArray b = SampleBytes();
    for (int i = 0; i < 4; ++i)
        b = b.mid(b.indexOf("\r\n") + 2);
    return b;
}

// A host file with no data set and no liquefaction result.
const QByteArray kEmptyHost = "ToSrnForm\r\n1 clay\r\n0\r\n0\r\n[SrnParameter]1 0\r\nrand_ok\r\n5\r\n1.000000E-6\r\n\r\n"
                              "[DsParameter] \r\n[Table] 0\r\n1,1,1\r\n[Table] 0\r\nrand_ok\r\n5\r\n1E-6\r\n";

void SaveScreenshot(QWidget* w, const QString& name) { ::SaveScreenshot(w, QStringLiteral("srnwindow"), name); }

// The sample with its results blank, as the host writes them before anything
// was fitted: no a, b, c and no residual in any data set, no values in the
// three liquefaction equations.
QByteArray BlankResults(const QByteArray& host)
{
    QList<QByteArray> lines = host.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == "[SrnData]1\r") {
            lines[i + 3] = ",,\r";  // a, b, c
            lines[i + 4] = "\r";    // residual
        } else if (lines[i] == "[Table] 3\r") {
            for (int k = 1; k <= 3; ++k)
                lines[i + k] = ",,,,,,,,\r";
        }
    }
    return lines.join('\n');
}

QByteArray SectionsOf(const QByteArray& host)
{
    QByteArray b = host;
    for (int i = 0; i < 4; ++i)
        b = b.mid(b.indexOf("\r\n") + 2);
    return b;
}

class SrnWindow : public ProgramFolderTest {
protected:
    // Opens the window on the host file as the start-up does.
    std::unique_ptr<CSrnFormDlg> Open(const QByteArray& host, int mode = 1)
    {
        WriteBytes(File("temp.txt"), host);
        auto dlg = std::make_unique<CSrnFormDlg>();
        dlg->SetHostInput(QStringLiteral("3 砂質土"), mode);
        if (!dlg->InitWindow())
            return nullptr;
        dlg->show();
        dlg->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 5000));
        return dlg;
    }

    // Opens the window on command lines as the start-up hands them on: line
    // 2 as the stratum label, the sections from the lines.
    static std::unique_ptr<CSrnFormDlg> OpenOnLines(const QStringList& lines)
    {
        auto dlg = std::make_unique<CSrnFormDlg>();
        dlg->SetHostInput(lines.value(1), 1);
        dlg->SetCommandLines(lines);
        if (!dlg->InitWindow())
            return nullptr;
        dlg->show();
        QApplication::processEvents();
        return dlg;
    }

    static void TypeIntoCell(CSpread7* grid, int col, int row, const QString& text)
    {
        if (!grid->window()->isActiveWindow()) {
            grid->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window(), 5000));
        }
        ASSERT_TRUE(grid->isEnabled());
        ::TypeIntoCell(grid, col, row, text);
    }
};

TEST_F(SrnWindow, HostResultsGoBackUnchangedWithTheColours)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    SaveScreenshot(dlg.get(), QStringLiteral("page1-input-host.png"));
    dlg->OnSrnPage();
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page2-srn-host.png"));
    dlg->OnLiquefactionPage();  // host results nobody changed: no new SR-N fit needed
    ASSERT_EQ(dlg->CurrentPage(), 2);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page3-constants-host.png"));
    dlg->LiquefactionPage()->SelectChart(1);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page3-srn-interpolated-host.png"));
    dlg->OnOK();
    EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
    EXPECT_EQ(ReadBytes(File("temp.txt")), QByteArray("ToOrvad\r\nOK\r\n") + SampleSections());
    EXPECT_EQ(ReadBytes(File("writed")), QByteArray());
    // The default colours, in the layout of "color.txt", no line end at the end.
    EXPECT_EQ(ReadBytes(File("color.txt")),
              QByteArray("[ColorData]\r\n7895160\r\n16435200\r\n3328150\r\n3289855\r\n10000384\r\n6737151\r\n"
                         "204\r\n8464964\r\n32506\r\n11184628\r\n13107400,0,16711680\r\n12490460\r\n"
                         "5066239,47872,16744448\r\n10000384,6566600"));
}

TEST_F(SrnWindow, TruncatedHostFileFailsTheRead)
{
    QByteArray host = SampleBytes();
    host.truncate(host.indexOf("[SrnData]1\r\n2\r\n"));  // four sets announced, one present
    EXPECT_EQ(Open(host), nullptr);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("近似曲線データの読み込みに失敗しました。"));
}

TEST_F(SrnWindow, OkChecksRefuseWhatIsNotFitted)
{
    auto dlg = Open(kEmptyHost);
    ASSERT_TRUE(dlg);
    dlg->OnLiquefactionPage();  // no data set from the host: an SR-N fit first
    EXPECT_EQ(dlg->CurrentPage(), 0);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("先にSR-N関係の最適化を行ってください。"));
    dlg->OnOK();
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    EXPECT_TRUE(RecordedBoxes()[1].text.startsWith(QStringLiteral("SR-N関係の最適化が終了していません。")));
    EXPECT_EQ(ReadBytes(File("writed")), QByteArray("<missing>"));
    EXPECT_TRUE(dlg->isVisible());
    // The .fit2 save skips the fit checks but not the choice of a data set.
    dlg->OnSaveFit2();
    ASSERT_EQ(RecordedBoxes().size(), 3u);
    EXPECT_TRUE(RecordedBoxes()[2].text.startsWith(QStringLiteral("利用データが選択されていません。")));
}

TEST_F(SrnWindow, UnfittedSetRefusesOkAndKeysNeverCloseTheWindow)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QTest::keyClick(dlg.get(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(ReadBytes(File("writed")), QByteArray("<missing>"));
    // A data set whose fit in the window gave no answer is not fitted: OK asks
    // for the fit.
    dlg->Data().srnEquations[3] = std::make_unique<CEq1Param>();
    dlg->Data().srnFromHost = false;
    dlg->OnOK();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_TRUE(RecordedBoxes()[0].text.startsWith(QStringLiteral("SR-N関係の最適化が終了していません。")));
    EXPECT_EQ(ReadBytes(File("writed")), QByteArray("<missing>"));
}

TEST_F(SrnWindow, Fit2NeedsEveryResult)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    dlg->Data().liquefactionEquations.pop_back();  // only alpha and beta
    const QString path = File("result.fit2");
    CSrnFormDlg::SetNextFit2PathForTesting(path);
    dlg->OnSaveFit2();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(ReadBytes(path), QByteArray("<missing>"));
    ClearRecordedBoxes();
    // OK with two equations is refused as not fitted, never written.
    dlg->OnOK();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_TRUE(RecordedBoxes()[0].text.startsWith(QStringLiteral("液状化強度曲線の最適化が終了していません。")));
}

TEST_F(SrnWindow, Fit2HoldsTheSectionsAndAFailedTempWriteIsReported)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    CSrnFormDlg::SetNextFit2PathForTesting(File("result.fit2"));
    dlg->OnSaveFit2();
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(ReadBytes(File("result.fit2")), SampleSections());
    // "temp.txt" cannot be replaced (a folder of that name): the message, the
    // window stays, and no "writed" tells the host to read.
    QFile::remove(File("temp.txt"));
    QDir().mkdir(File("temp.txt"));
    dlg->OnOK();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("結果を temp.txt に書き込めませんでした。"));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(QFile::exists(File("writed")));
}

// Every write-back fault keeps the window open after its message, leaves
// "temp.txt" holding the host's command and creates no "writed"; once the
// fault is gone, OK again answers and closes. A folder that cannot be written
// says so, and that the host keeps waiting.
TEST_F(SrnWindow, AFailedWriteBackKeepsTheWindowOpenUntilOkCanAnswer)
{
    enum Fault { fullDisk, tempIsFolder, readOnlyFolder };
    for (Fault fault : {fullDisk, tempIsFolder, readOnlyFolder}) {
        SCOPED_TRACE(fault);
        ClearRecordedBoxes();
        const QString folder = m_folder + QStringLiteral("f%1/").arg(int(fault));
        ASSERT_TRUE(QDir().mkpath(folder));
        SetAppFolderForTesting(folder);
        std::unique_ptr<ScopedReadOnlyFolder> readOnly;
        if (fault == readOnlyFolder) {
            readOnly = std::make_unique<ScopedReadOnlyFolder>(
                folder, std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("temp.txt"), SampleBytes()}});
            if (!readOnly->Active())
                GTEST_SKIP() << "no read-only folder can be made here";
        } else {
            WriteBytes(folder + "temp.txt", SampleBytes());
        }
        auto dlg = std::make_unique<CSrnFormDlg>();
        dlg->SetHostInput(QStringLiteral("3 砂質土"), 1);
        ASSERT_TRUE(dlg->InitWindow());
        dlg->show();
        if (fault == tempIsFolder) {
            QFile::remove(folder + "temp.txt");
            QDir().mkdir(folder + "temp.txt");
        }
        {
            std::unique_ptr<ScopedFullDisk> full;
            if (fault == fullDisk) {
                full = std::make_unique<ScopedFullDisk>();
                ASSERT_TRUE(full->Active());
            }
            dlg->OnOK();
        }
        ASSERT_EQ(RecordedBoxes().size(), 1u);
        if (fault == readOnlyFolder) {
            EXPECT_TRUE(RecordedBoxes()[0].text.contains(QStringLiteral("書き込みできない")));
            EXPECT_TRUE(RecordedBoxes()[0].text.contains(QStringLiteral("writed")));
            EXPECT_TRUE(RecordedBoxes()[0].text.contains(QStringLiteral("待ち続けます")));
        } else {
            EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("結果を temp.txt に書き込めませんでした。"));
        }
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(QFile::exists(folder + "writed"));
        if (fault != tempIsFolder) {
            EXPECT_EQ(ReadBytes(folder + "temp.txt"), SampleBytes());
        }
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.part*")}, QDir::Files | QDir::Dirs), QStringList());

        // The fault mended, OK answers.
        readOnly.reset();
        if (fault == tempIsFolder)
            QDir().rmdir(folder + "temp.txt");
        ClearRecordedBoxes();
        dlg->OnOK();
        EXPECT_TRUE(RecordedBoxes().empty());
        EXPECT_FALSE(dlg->isVisible());
        if (fault != readOnlyFolder) {
            EXPECT_EQ(ReadBytes(folder + "temp.txt"), QByteArray("ToOrvad\r\nOK\r\n") + SampleSections());
            EXPECT_EQ(ReadBytes(folder + "writed"), QByteArray());
        }
    }
}

// The host's stratum label shows what fits its place, the rest elided: a
// label of a megabyte opens the window at the size a short one gives, on one
// line, and the window's answer is the same.
TEST_F(SrnWindow, AHugeStratumLabelIsElidedToItsPlace)
{
    QSize shortSize;
    for (int length : {3, 1 << 20}) {
        WriteBytes(File("temp.txt"), SampleBytes());
        auto dlg = std::make_unique<CSrnFormDlg>();
        const QString name(length, QLatin1Char('a'));
        dlg->SetHostInput(QStringLiteral("3 ") + name, 1);
        ASSERT_TRUE(dlg->InitWindow());
        dlg->show();
        QApplication::processEvents();
        CElidedLabel* label = nullptr;
        for (CElidedLabel* l : dlg->findChildren<CElidedLabel*>())
            if (l->FullText() == name)
                label = l;
        ASSERT_NE(label, nullptr);
        const QFontMetrics fm(label->font());
        EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_EQ(label->height(), label->sizeHint().height()) << "one line";
        if (length == 3) {
            shortSize = dlg->size();
            EXPECT_EQ(label->text(), name);
        } else {
            EXPECT_EQ(dlg->size(), shortSize);
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
            SaveScreenshot(dlg.get(), QStringLiteral("huge-stratum-label.png"));
        }
        dlg->OnOK();
        EXPECT_EQ(ReadBytes(File("temp.txt")), QByteArray("ToOrvad\r\nOK\r\n") + SampleSections());
    }
}

// A label of megabytes in CP932 with double-byte characters, half-width
// katakana and undecodable bytes ("土" 93 79, "ｶ" B6, "①" 87 40; 85 and FC FC
// undecodable), read as the start-up reads it: the number and the name are
// the host's own text (the name encodes back to its very bytes), and the
// answer is the sections alone, the host's command file untouched until OK.
TEST_F(SrnWindow, AHugeCp932StratumLabelKeepsItsBytes)
{
    const QByteArray piece("\x93\x79\x85\x40\xB6" "abc\x87\x40\xFC\xFC", 12);
    const QString pieceText = QStringLiteral("土") + QChar(0xDC85) + QStringLiteral("@ｶabc①") + QChar(0xDCFC) +
                              QChar(0xDCFC);
    QByteArray name;
    QString nameText;
    while (name.size() < (2 << 20)) {
        name += piece;
        nameText += pieceText;
    }
    QList<QByteArray> host = SampleBytes().split('\n');
    host[1] = "12 " + name + " \x93\x79\r";  // a second word after the name is not part of it
    const QByteArray hostBytes = host.join('\n');
    WriteBytes(File("temp.txt"), hostBytes);
    const auto lines = ReadTextLines(File("temp.txt"));
    ASSERT_TRUE(lines);
    auto dlg = OpenOnLines(*lines);
    ASSERT_TRUE(dlg);
    QStringList shown;
    CElidedLabel* nameLabel = nullptr;
    for (CElidedLabel* l : dlg->findChildren<CElidedLabel*>()) {
        shown << l->FullText().left(8).toString();
        if (l->FullText().size() == nameText.size())
            nameLabel = l;
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("12"))) << shown.join('|').toStdString();
    ASSERT_NE(nameLabel, nullptr) << shown.join('|').toStdString();
    EXPECT_TRUE(nameLabel->FullText() == nameText);
    EXPECT_TRUE(EncodeCp932(nameLabel->FullText().toString()) == name);
    EXPECT_TRUE(nameLabel->text().startsWith(QStringLiteral("土")));
    SaveScreenshot(dlg.get(), QStringLiteral("huge-cp932-stratum-label.png"));
    EXPECT_TRUE(ReadBytes(File("temp.txt")) == hostBytes);
    dlg->OnOK();
    EXPECT_EQ(ReadBytes(File("temp.txt")), QByteArray("ToOrvad\r\nOK\r\n") + SampleSections());
}

// The start-up reads "temp.txt" once and hands its lines on: the window takes
// its sections from them, not from a second read of the file (here replaced
// by a command without sections after the lines were read).
TEST_F(SrnWindow, SectionsComeFromTheLinesHandedOn)
{
    WriteBytes(File("temp.txt"), SampleBytes());
    const auto lines = ReadTextLines(File("temp.txt"));
    ASSERT_TRUE(lines);
    WriteBytes(File("temp.txt"), QByteArray("ToSrnForm\r\n3 a\r\n0\r\n1\r\n"));
    auto dlg = OpenOnLines(*lines);
    ASSERT_TRUE(dlg);
    dlg->OnOK();
    EXPECT_EQ(ReadBytes(File("temp.txt")), QByteArray("ToOrvad\r\nOK\r\n") + SampleSections());
}

TEST_F(SrnWindow, AddTypeStartAndOkWithTheFittingLibrary)
{
    auto dlg = Open(kEmptyHost);
    ASSERT_TRUE(dlg);
    CSrnInputDataDlg* input = dlg->InputPage();
    // Two strain levels; the points follow SR = a N^-b + c closely.
    const struct {
        int level;
        double a, b, c;
    } sets[] = {{2, 0.36, 0.22, 0.09}, {5, 0.45, 0.25, 0.10}};
    for (const auto& s : sets) {
        QTimer::singleShot(0, [&s] {
            auto* add = qobject_cast<CAddDataDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(add, nullptr);
            add->Edit()->setText(QString::number(s.level));
            add->OnOK();
        });
        input->OnAdd();
        int row = 1;
        for (double n : {2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0}) {
            TypeIntoCell(input->Grid(), 1, row, QString::number(n));
            TypeIntoCell(input->Grid(), 2, row, QString::number(s.a * std::pow(n, -s.b) + s.c, 'f', 4));
            ++row;
        }
    }
    // Eleven points: the grid grew beyond its ten rows and kept them all.
    ASSERT_EQ(dlg->Data().dataSets.size(), 2u);
    EXPECT_EQ(dlg->Data().dataSets[1].points.size(), 11u);
    SaveScreenshot(dlg.get(), QStringLiteral("page1-input-typed.png"));

    dlg->OnSrnPage();
    CSrnOptimizeDlg* srn = dlg->SrnPage();
    ASSERT_TRUE(srn->StartButton()->isEnabled());
    srn->RandomBox()->setChecked(false);
    QTest::mouseClick(srn->StartButton(), Qt::LeftButton);
    ASSERT_TRUE(dlg->Data().AllSrnFitted());
    EXPECT_NEAR(dlg->Data().srnEquations[1]->Param(0), 0.45, 0.01);
    EXPECT_NEAR(dlg->Data().srnEquations[1]->Param(1), 0.25, 0.01);
    EXPECT_TRUE(dlg->Data().srnEquations[1]->selected);  // the set named 5
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page2-srn-fitted.png"));

    dlg->OnLiquefactionPage();
    ASSERT_EQ(dlg->CurrentPage(), 2);
    CLiquidOptimizeDlg* liq = dlg->LiquefactionPage();
    // Two points a curve: a straight line (polynomial with its other terms held at 0).
    for (int c = 0; c < 3; ++c) {
        SetCellComboIndex(liq->InitialGrid(), 9, 3 * c + 1, 0);
        for (int col = 3; col <= 8; ++col)
            for (int r = 1; r <= 3; ++r)
                SetCellText(liq->InitialGrid(), col, 3 * c + r, QStringLiteral("0"));
        SetCellText(liq->InitialGrid(), 1, 3 * c + 2, QStringLiteral("-1"));
        SetCellText(liq->InitialGrid(), 2, 3 * c + 2, QStringLiteral("-1"));
    }
    liq->CheckInitialGrid();
    QTest::mouseClick(liq->StartButton(), Qt::LeftButton);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page3-constants-fitted.png"));
    liq->SelectChart(1);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page3-srn-interpolated-fitted.png"));
    ASSERT_EQ(dlg->Data().liquefactionEquations.size(), 3u);
    // alpha(DA) through (2, a2) and (5, a5): alpha(5) is the fitted a of set 5.
    EXPECT_NEAR(dlg->Data().liquefactionEquations[0]->Evaluate(5), dlg->Data().srnEquations[1]->Param(0), 1e-3);

    ClearRecordedBoxes();
    QueuedAnswers().push_back(IDYES);  // a residual above the tolerance asks first
    dlg->OnOK();
    const QByteArray answer = ReadBytes(File("temp.txt"));
    ASSERT_TRUE(answer.startsWith("ToOrvad\r\nOK\r\n[SrnParameter]1 2\r\n[SrnData]1\r\n2\r\n")) << answer.constData();
    EXPECT_EQ(ReadBytes(File("writed")), QByteArray());
    SrnJobData back;
    const auto lines = ReadTextLines(File("temp.txt"));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(ReadSrnSections(*lines, back), SrnReadStatus::ok);
    EXPECT_EQ(back.dataSets[1].points.size(), 11u);
    EXPECT_TRUE(back.srnEquations[1]->selected);
}

TEST_F(SrnWindow, EnglishTexts)
{
    SetUiLocale(LOCALE_ENGLISH);
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(GetCellText(dlg->InputPage()->Grid(), 2, CSpread7::SpreadHeader),
              QStringLiteral("Cyclic shear stress\namplitude ratio"));
    EXPECT_TRUE(dlg->InputPage()->TableText().contains(QStringLiteral("Number of cycles\tCyclic shear stressamplitude ratio\t")));
    SaveScreenshot(dlg.get(), QStringLiteral("page1-input-english.png"));
    dlg->OnLiquefactionPage();
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page3-constants-english.png"));
}

TEST_F(SrnWindow, InputPageLoadDeleteAndDuplicates)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    CSrnInputDataDlg* input = dlg->InputPage();
    // A file without "ExpData": the message; nothing changes.
    WriteBytes(File("bad.txt"), "[Data]\r\n1\r\n5\r\n1\r\n10,0.3\r\n");
    CSrnInputDataDlg::SetNextFilePathForTesting(File("bad.txt"));
    input->OnLoad();
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("ファイルの読込みに失敗しました。"));
    EXPECT_EQ(dlg->Data().dataSets.size(), 4u);
    EXPECT_EQ(dlg->Data().srnEquations.size(), 4u);

    // Deleting the first of the sets: the next one is shown, every fit result is gone.
    QueuedAnswers().push_back(IDOK);
    input->SetList()->setCurrentIndex(0);
    input->OnDelete();
    EXPECT_EQ(dlg->Data().dataSets.size(), 3u);
    EXPECT_EQ(input->SetList()->currentText(), QStringLiteral("2%データ"));
    EXPECT_EQ(GetCellText(input->Grid(), 2, 1), QStringLiteral("0.399"));
    EXPECT_TRUE(dlg->Data().srnEquations.empty());
    EXPECT_TRUE(dlg->Data().liquefactionEquations.empty());

    // A name already used: the message, no new set, the data still marked changed.
    dlg->Data().dataChanged = false;
    QTimer::singleShot(0, [] {
        auto* add = qobject_cast<CAddDataDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(add, nullptr);
        add->Edit()->setText(QStringLiteral("5"));
        add->OnOK();
    });
    input->OnAdd();
    EXPECT_EQ(RecordedBoxes().back().text, QStringLiteral("同一の名前があります。"));
    EXPECT_EQ(dlg->Data().dataSets.size(), 3u);
    EXPECT_TRUE(dlg->Data().dataChanged);

    // The table: a heading line of names, one of column titles, then the
    // points side by side (sets of 7 points each; the first points of the
    // sample file: 0.399, 0.478, 0.541).
    const QStringList lines = input->TableText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], QStringLiteral("2%\t\t5%\t\t10%\t\t"));
    EXPECT_EQ(lines[1].count(QStringLiteral("繰返し載荷回数\t繰返しせん断応力振幅比\t")), 3);
    EXPECT_EQ(lines[2], QStringLiteral("2.0\t0.399\t2.0\t0.478\t2.0\t0.541\t"));
    EXPECT_EQ(lines.size(), 2 + 7 + 1);

    // A save that cannot be written says so.
    EXPECT_FALSE(input->SaveExpData(File("no/such/folder.txt")));
    EXPECT_EQ(RecordedBoxes().back().text, QStringLiteral("ファイルの書込みに失敗しました。"));

    // A file with no set: the sets are gone, the grid disabled.
    WriteBytes(File("none.txt"), "[ExpData]\r\n0\r\n");
    CSrnInputDataDlg::SetNextFilePathForTesting(File("none.txt"));
    input->OnLoad();
    EXPECT_TRUE(dlg->Data().dataSets.empty());
    EXPECT_FALSE(input->Grid()->isEnabled());
    // And the moving to the SR-N page drops nothing more; Start stays off.
    dlg->OnSrnPage();
    EXPECT_FALSE(dlg->SrnPage()->StartButton()->isEnabled());
}

TEST_F(SrnWindow, FunctionChoiceLocksTheColumnsItDoesNotUse)
{
    for (int mode : {1, 3}) {
        auto dlg = Open(SampleBytes(), mode);
        ASSERT_TRUE(dlg);
        dlg->OnLiquefactionPage();
        CSpread7* grid = dlg->LiquefactionPage()->InitialGrid();
        CSpread7* result = dlg->LiquefactionPage()->ResultGrid();
        // alpha from ExpGrow (5 parameters) to ExpPower (4): column 5 locks too.
        EXPECT_FALSE(GetCellLock(grid, 5, 1));
        SetCellComboIndex(grid, 9, 1, 3);
        dlg->LiquefactionPage()->CheckInitialGrid();
        for (int row = 1; row <= 3; ++row)
            for (int col = 5; col <= 8; ++col) {
                EXPECT_TRUE(GetCellLock(grid, col, row)) << col << " " << row;
                EXPECT_EQ(GetCellBackColor(grid, col, row), 0xDCDCDCu);
            }
        EXPECT_FALSE(GetCellLock(grid, 4, 1));
        EXPECT_EQ(GetCellText(result, 5, 1), QStringLiteral("0.0000"));
        EXPECT_FALSE(GetCellLock(grid, 5, 4));  // beta keeps ExpGrow
        // Mode 3 locks the function cells, light yellow.
        EXPECT_EQ(GetCellLock(grid, 9, 1) != FALSE, mode == 3) << mode;
        if (mode == 3) {
            EXPECT_EQ(GetCellBackColor(grid, 9, 7), 0xCFFFFFu);
        }
    }
}

TEST_F(SrnWindow, DrawingSettingsAndEnlargedChartOfThePageShown)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    dlg->OnLiquefactionPage();
    QString seen;
    auto closeModal = [&seen] {
        QWidget* w = QApplication::activeModalWidget();
        seen = w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("none");
        if (auto* large = qobject_cast<CResizeGraphDlg*>(w))
            SaveScreenshot(large, QStringLiteral("page3-enlarged.png"));
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    };
    QTimer::singleShot(0, closeModal);
    dlg->OnDrawingSettings();
    EXPECT_EQ(seen, QStringLiteral("CSetColorSrnLiquidDlg"));
    dlg->LiquefactionPage()->SelectChart(1);
    QTimer::singleShot(0, closeModal);
    dlg->OnDrawingSettings();
    EXPECT_EQ(seen, QStringLiteral("CSetColorSrnDlg"));
    QTimer::singleShot(0, closeModal);
    dlg->OnEnlargeChart();
    EXPECT_EQ(seen, QStringLiteral("CResizeGraphDlg"));
    // The formula picture of the page, and the chart explanation of the input page.
    QTimer::singleShot(0, closeModal);
    qobject_cast<QPushButton*>(GetDlgItem(dlg->LiquefactionPage(), 1047))->click();
    EXPECT_EQ(seen, QStringLiteral("CRefFuncDlg"));
    QTimer::singleShot(0, closeModal);
    qobject_cast<QPushButton*>(GetDlgItem(dlg->InputPage(), 1047))->click();
    EXPECT_EQ(seen, QStringLiteral("CRefGraphDlg"));
}

} // namespace

TEST_F(SrnWindow, HostResultsWithoutResidualAreHandedBackAtOnce)
{
    // The host's a, b, c with an empty residual line: the data set is fitted
    // as far as OK is concerned, its a, b, c are shown and the residual goes
    // back empty.
    QByteArray host = SampleBytes();
    host.replace("0.300000,0.200000,0.080000\r\n1.234567E-3\r\n", "0.300000,0.200000,0.080000\r\n\r\n");
    {
        auto dlg = Open(host);
        ASSERT_TRUE(dlg);
        dlg->OnOK();
        EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
        EXPECT_EQ(ReadBytes(File("temp.txt")), "ToOrvad\r\nOK\r\n" + SectionsOf(host));
    }
    auto dlg = Open(host);
    ASSERT_TRUE(dlg);
    dlg->OnSrnPage();
    CSpread7* result = dlg->SrnPage()->ResultGrid();
    EXPECT_EQ(GetCellText(result, 1, 1), "0.3");
    EXPECT_EQ(GetCellText(result, 2, 1), "0.2");
    EXPECT_EQ(GetCellText(result, 3, 1), "0.08");
    EXPECT_EQ(GetCellText(result, 4, 1), "");
    EXPECT_EQ(GetCellText(result, 4, 2), "1.234567E-3");
}

TEST_F(SrnWindow, BlankHostResultsComeBackBlankAfterAVisit)
{
    const QByteArray host = BlankResults(SampleBytes());
    auto dlg = Open(host);
    ASSERT_TRUE(dlg);
    dlg->OnSrnPage();
    QApplication::processEvents();
    dlg->OnInputDataPage();
    dlg->OnOK();
    EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
    EXPECT_EQ(ReadBytes(File("temp.txt")), "ToOrvad\r\nOK\r\n" + SectionsOf(host));
}

TEST_F(SrnWindow, UndecodableNameBytesComeBackExactly)
{
    // 0x85 0x40 and 0xFC 0xFC are no CP932 characters; the data set's name is
    // text the window does not edit.
    QByteArray host = SampleBytes();
    host.replace("[SrnData]1\r\n1\r\n", QByteArray("[SrnData]1\r\n\x85\x40\xFC\xFC\r\n", 18));
    auto dlg = Open(host);
    ASSERT_TRUE(dlg);
    dlg->OnOK();
    EXPECT_TRUE(RecordedBoxes().empty());
    EXPECT_EQ(ReadBytes(File("temp.txt")), "ToOrvad\r\nOK\r\n" + SectionsOf(host));
}

TEST_F(SrnWindow, LiquefactionPageNeedsTheSrnPagesFittedCurvesOnceChanged)
{
    // Host results, a change (OK in the drawing settings) before the SR-N
    // page has built its fitted curves: the liquefaction page asks for the
    // SR-N fit. Once the SR-N page has shown the host's curves it opens.
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    QTimer::singleShot(0, [] {
        if (auto* settings = qobject_cast<CSetColorDlgBase*>(QApplication::activeModalWidget()))
            settings->OnOK();
    });
    dlg->OnDrawingSettings();
    ASSERT_FALSE(dlg->Data().unchanged);
    dlg->OnLiquefactionPage();
    EXPECT_EQ(dlg->CurrentPage(), 0);
    ASSERT_EQ(RecordedBoxes().size(), 1u);
    EXPECT_EQ(RecordedBoxes()[0].text, QStringLiteral("先にSR-N関係の最適化を行ってください。"));
    dlg->OnSrnPage();
    dlg->OnLiquefactionPage();
    EXPECT_EQ(dlg->CurrentPage(), 2);
    EXPECT_EQ(RecordedBoxes().size(), 1u);
}

TEST_F(SrnWindow, PageButtonColoursFollowTheHostMode)
{
    // Face colour and second pushed face colour of the three page buttons, by
    // the host's mode: 1 pink, 2 blue, any other green.
    const struct {
        int mode;
        COLORREF face, pushed;
    } cases[] = {{1, RGB(255, 235, 255), RGB(255, 245, 255)},
                 {2, RGB(215, 240, 255), RGB(225, 245, 255)},
                 {3, RGB(220, 240, 220), RGB(235, 255, 235)},
                 {0, RGB(220, 240, 220), RGB(235, 255, 235)}};
    for (const auto& c : cases) {
        auto dlg = Open(SampleBytes(), c.mode);
        ASSERT_TRUE(dlg);
        for (int id : {1001, 1002, 1003}) {
            auto* button = qobject_cast<CExpButton*>(GetDlgItem(dlg.get(), id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->FaceColor(), c.face) << "mode " << c.mode << " button " << id;
            EXPECT_EQ(button->PushedFaceColor2(), c.pushed) << "mode " << c.mode << " button " << id;
            EXPECT_EQ(button->FaceColor2(), RGB(50, 100, 255));
        }
    }
}

TEST_F(SrnWindow, EnglishEnlargedGraphKeepsItsLegendInTheFrame)
{
    // The English legend names are long ("fitting curve of the 10%",
    // "40,60,80,100%(Estimation)"): no text may run to the frame's right edge.
    SetUiLocale(LOCALE_ENGLISH);
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    dlg->OnLiquefactionPage();
    ASSERT_EQ(dlg->CurrentPage(), 2);
    for (int chart : {0, 1}) {
        dlg->LiquefactionPage()->SelectChart(chart);
        QImage image;
        QTimer::singleShot(0, [&image, chart] {
            if (auto* large = qobject_cast<CResizeGraphDlg*>(QApplication::activeModalWidget())) {
                image = large->RenderFrame();
                SaveScreenshot(large, QStringLiteral("page3-enlarged-english-%1.png").arg(chart));
                large->reject();
            }
        });
        dlg->OnEnlargeChart();
        ASSERT_FALSE(image.isNull()) << chart;
        auto inkInColumns = [&image](int from, int to) {
            int ink = 0;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    ink += image.pixelColor(x, y) != QColor(Qt::white);
            return ink;
        };
        EXPECT_EQ(inkInColumns(image.width() - 4, image.width()), 0) << "chart " << chart << ": legend cut off";
        EXPECT_GT(inkInColumns(image.width() * 3 / 4, image.width() - 4), 0) << "chart " << chart << ": no legend";
    }
}

TEST_F(SrnWindow, LiquefactionResidualEqualToTheToleranceAsksNothing)
{
    // The sample's liquefaction tolerance is 1E-2: alpha's residual exactly
    // that goes back at once, one digit above it asks the question.
    const QByteArray alpha = "\r\n[Table] 3\r\n";
    QByteArray sample = SampleBytes();
    const qsizetype at = sample.indexOf(alpha) + alpha.size();
    const qsizetype comma = sample.indexOf(',', at);
    const struct {
        const char* residual;
        size_t questions;
    } cases[] = {{"1.000000E-2", 0}, {"1.000001E-2", 1}};
    for (const auto& c : cases) {
        ClearRecordedBoxes();
        QByteArray host = sample;
        host.replace(at, comma - at, c.residual);
        auto dlg = Open(host);
        ASSERT_TRUE(dlg);
        QueuedAnswers().push_back(IDYES);
        dlg->OnOK();
        EXPECT_EQ(RecordedBoxes().size(), c.questions) << c.residual;
        EXPECT_EQ(ReadBytes(File("temp.txt")), "ToOrvad\r\nOK\r\n" + SectionsOf(host)) << c.residual;
        QueuedAnswers().clear();
    }
}

// The small buttons show pictures painted at run time (the magnifiers, the
// two sheets, the palette, the table, the question mark), not their texts,
// and tell what they are in their tooltips.
TEST_F(SrnWindow, SmallButtonsArePicturesWithTooltips)
{
    auto dlg = Open(SampleBytes());
    ASSERT_TRUE(dlg);
    dlg->OnLiquefactionPage();
    QApplication::processEvents();
    const struct {
        QWidget* owner;
        int id;
        const char* tip;
    } cases[] = {
        {dlg.get(), 1078, "拡大"},          {dlg.get(), 1090, "縮小"},
        {dlg.get(), 1076, "グラフのコピー"}, {dlg.get(), 1048, "描画設定"},
        {dlg->InputPage(), 1040, "コピー"},  {dlg->InputPage(), 1047, "グラフの説明"},
        {dlg->LiquefactionPage(), 1047, "式"},
    };
    std::vector<QWidget*> buttons;
    for (const auto& c : cases) {
        auto* b = qobject_cast<CExpButton*>(GetDlgItem(c.owner, c.id));
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->DrawStyle(), 7) << c.id;  // the picture centred, no text drawn
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip)) << c.id;
        EXPECT_GT(DarkPixels(b, 4), 10) << c.id;
        buttons.push_back(b);
    }
    EXPECT_NE(buttons[0]->grab().toImage(), buttons[1]->grab().toImage());  // plus and minus
    SaveEnlargedScreenshot(buttons, QStringLiteral("srnwindow"), QStringLiteral("small-buttons.png"), 4);
}
