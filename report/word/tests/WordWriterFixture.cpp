/*
 * Puts a test's text on disk for a reader; a failed open or close is recorded, yet the path still
 * comes back.
 */
#include "WordWriterFixture.h"

#include "TextFile.h"

QString WordWriterTest::WriteFile(const QString& name, const QString& text)
{
    const QString path = m_dir.filePath(name);
    CTextFile file;
    EXPECT_TRUE(file.Open(path, CTextFile::modeWrite));
    file.WriteString(text);
    EXPECT_TRUE(file.Close());
    return path;
}
