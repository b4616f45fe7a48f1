#pragma once
// Helpers of the widget tests that drive real dialogs and windows: files read
// and written as bytes, typing into a grid cell as a user does, screenshots
// under the build folder, and a fixture that runs each test in a scratch
// program folder.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

class CSpread7;
class QWidget;

// The file's bytes, "<missing>" when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Writes the bytes over the file; a failure to open it fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);

// The user types into the cell: the first key opens the grid's editor, the
// rest goes into it, Enter commits. No editor opening fails the test.
void TypeIntoCell(CSpread7* grid, int col, int row, const QString& text);

// Saves the widget's picture as name under screenshots/<subfolder> of the
// build folder (VANTREL_BUILD_DIR).
void SaveScreenshot(QWidget* w, const QString& subfolder, const QString& name);
// Saves the widgets' pictures side by side, each enlarged factor times
// (small buttons, to be looked at), as SaveScreenshot does.
void SaveEnlargedScreenshot(const std::vector<QWidget*>& widgets, const QString& subfolder, const QString& name,
                            int factor);
// The pixels of the widget's picture darker than mid grey, margin pixels in
// from its edges: the strokes of a drawing or picture inside a button's
// frame, not its grey or light face.
int DarkPixels(QWidget* w, int margin);

// Each test in a scratch program folder of its own, with the Japanese
// interface and no recorded message boxes; afterwards the program folder is
// unset and the interface Japanese again.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A file of the program folder.
    QString File(const char* name) const { return m_folder + QLatin1String(name); }

    QTemporaryDir m_dir;
    QString m_folder;
};
