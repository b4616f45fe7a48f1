#pragma once
// The fixture of the waveform editor's window tests: a scratch program folder
// (Japanese texts, no recorded or queued message boxes), the bundled sample
// written into it as the host's temp.txt, and the window opened on it.
#include "AppFolder.h"
#include "MessageBoxRecorder.h"
#include "ResWaveDlg.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class ResWaveFixture : public ::testing::Test {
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

    // The bundled sample with its project folder inside the scratch folder;
    // the one-dimensional method (1) when asked.
    QByteArray Sample(int method = 0) const
    {
        QByteArray b = ReadBytes(QStringLiteral(VANTREL_RESWAVE_SAMPLE));
        b.replace("@PROGRAM_FOLDER@", m_folder.toUtf8());
        if (method == 1) // "# 波形作成方法" 0 -> 1
            b.replace("# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n0\r\n",
                      "# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n1\r\n");
        return b;
    }

    // Writes host as temp.txt and opens the window on it, shown (prepare runs
    // on it first); null when it does not open.
    std::unique_ptr<ResWaveDlg> OpenOn(const QByteArray& host, const std::function<void(ResWaveDlg&)>& prepare = {})
    {
        WriteBytes(m_folder + QStringLiteral("temp.txt"), host);
        auto dlg = std::make_unique<ResWaveDlg>();
        if (!dlg->InitWindow())
            return nullptr;
        if (prepare)
            prepare(*dlg);
        dlg->show();
        QApplication::processEvents();
        return dlg;
    }

    QTemporaryDir m_dir;
    QString m_folder;
};
