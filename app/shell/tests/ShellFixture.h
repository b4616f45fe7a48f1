/*
 * Gives each test a fresh temporary directory as its app folder, with the recorded boxes cleared,
 * and sets the folder to a null string afterwards.
 */
#pragma once
// A scratch program folder for the shell's tests.
#include "AppFolder.h"
#include "MessageBoxRecorder.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ShellFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        SetAppFolderForTesting(dir.path());
        ClearRecordedBoxes();
    }
    void TearDown() override { SetAppFolderForTesting(QString()); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    void WriteRaw(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        // A failed assertion returns from this helper only; the calling test runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray ReadRaw(const QString& name) const
    {
        QFile f(Path(name));
        // The marker tells a file that cannot be opened from an empty one.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }
};
