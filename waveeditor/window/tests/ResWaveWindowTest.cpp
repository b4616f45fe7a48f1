// Drives the real waveform editor window and its pages on the offscreen
// platform, in a scratch program folder with the bundled sample.
#include "AppFolder.h"
#include "ExpButton.h"
#include "ExpEdit.h"
#include "GridCells.h"
#include "MessageBoxRecorder.h"
#include "ResWaveDlg.h"
#include "ResWaveInputWaveDlg.h"
#include "ResWaveSetSelDlg.h"
#include "ResWaveWaveDlg.h"
#include "SetColorWaveDlg.h"
#include "Spread7.h"
#include "TextFile.h"
#include "UiLocale.h"
#include "WaveGraphFrame.h"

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

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void SaveScreenshot(QWidget* w, const QString& name)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("VANTREL_BUILD_DIR")) + QStringLiteral("/screenshots/reswavewindow");
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name);
}

class ResWaveWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QDir(m_dir.path()).canonicalPath() + QLatin1Char('/');
        SetAppFolderForTesting(m_folder);
        SetUiLocale(LOCALE_JAPANESE);
        ClearRecordedBoxes();
        QueuedAnswers().clear();
    }
    void TearDown() override { SetAppFolderForTesting(QString()); }
    QString File(const QString& name) const { return m_folder + name; }
    QString Project(const QString& name) const { return m_folder + QStringLiteral("project/") + name; }

    // The bundled sample with its project folder inside the scratch folder;
    // method 1 when asked.
    QByteArray Sample(int method = 0) const
    {
        QByteArray b = ReadBytes(QStringLiteral(VANTREL_RESWAVE_SAMPLE));
        b.replace("@PROGRAM_FOLDER@", m_folder.toUtf8());
        if (method == 1)
            b.replace("# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n0\r\n",
                      "# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n1\r\n");
        return b;
    }

    std::unique_ptr<ResWaveDlg> Open(const QByteArray& host)
    {
        WriteBytes(File(QStringLiteral("temp.txt")), host);
        auto dlg = std::make_unique<ResWaveDlg>();
        if (!dlg->InitWindow())
            return nullptr;
        dlg->show();
        QApplication::processEvents();
        return dlg;
    }

    QTemporaryDir m_dir;
    QString m_folder;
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
    SaveScreenshot(dlg.get(), QStringLiteral("page0-method.png"));
    dlg->OnStep(1);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page1-wave.png"));
    dlg->OnStep(5);
    QApplication::processEvents();
    SaveScreenshot(dlg.get(), QStringLiteral("page5-check.png"));
    dlg->OnClickedOk();
    EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().text.toStdString();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    const QByteArray temp = ReadBytes(File(QStringLiteral("temp.txt")));
    EXPECT_TRUE(temp.startsWith("ToOrvad\r\nOK\r\n[SoilCol]")) << temp.left(60).constData();
}
