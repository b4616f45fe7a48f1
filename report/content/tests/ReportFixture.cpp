#include "ReportFixture.h"

#include "AppFolder.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

void RecordingLayout::SetStart(QStringList* fields, const QString& f)
{
    m_fields = fields;
    folder = f;
    calls << "SetStart";
}

void RecordingLayout::SetPage(const QString& form, int count, const QString& key)
{
    EXPECT_EQ(count, 1);
    if (!m_open) {
        ++m_pages;
        m_open = true;
        m_page.items.clear();
    }
    blocks.push_back({form, key, m_pages, m_fields ? *m_fields : QStringList()});
    calls << QStringLiteral("SetPage %1 %2").arg(form, key);
}

void RecordingLayout::SetReturn()
{
    m_open = false;
    calls << "SetReturn";
}

void RecordingLayout::SetEnd()
{
    m_open = false;
    calls << "SetEnd";
}

void RecordingLayout::MovePageBefore(int page, int before)
{
    calls << QStringLiteral("Move %1 %2").arg(page).arg(before);
}

std::vector<RecordedBlock> RecordingLayout::Of(const QString& form, const QString& key) const
{
    std::vector<RecordedBlock> out;
    for (const RecordedBlock& b : blocks) {
        if (b.form == form && (key.isEmpty() || b.key == key))
            out.push_back(b);
    }
    return out;
}

QStringList RecordingLayout::Keys() const
{
    QStringList out;
    for (const RecordedBlock& b : blocks)
        out << b.form + " " + b.key;
    return out;
}

QStringList RecordingLayout::Sequence(const QString& form) const
{
    QStringList out;
    QString last;
    int n = 0;
    const auto flush = [&] {
        if (n > 0)
            out << (n == 1 ? last : QStringLiteral("%1*%2").arg(last).arg(n));
    };
    const QString page = QStringLiteral("SetPage ") + form + QLatin1Char(' ');
    const QString gyokan = QStringLiteral("SetPage Gyokan.gfm ");
    for (const QString& call : calls) {
        QString key;
        if (call == QLatin1String("SetReturn"))
            key = QStringLiteral("|");
        else if (call.startsWith(gyokan))
            key = call.endsWith(QLatin1String(" 0")) ? QStringLiteral("_") : QStringLiteral("~");
        else if (call.startsWith(page))
            key = call.mid(page.size());
        if (key.isEmpty())
            continue;
        if (key != last) {
            flush();
            last = key;
            n = 0;
        }
        ++n;
    }
    flush();
    return out;
}

void ReportTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    SetAppFolderForTesting(ProgramFolder());
    const QDir source(QStringLiteral(VANTREL_PRNFILES_DIR));
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + "PrnFiles"));
    for (const QString& name : source.entryList({"*.gfm"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), ProgramFolder() + "PrnFiles/" + name));
    m_report.SetMessageHandler([this](const QString& text) { m_messages << text; });
    Attach(m_layout);
}

void ReportTest::TearDown() { SetAppFolderForTesting(QString()); }

void ReportTest::UseExample(const QString& name, const QByteArray& method)
{
    const QString from = QStringLiteral(VANTREL_EXAMPLES_DIR "/") + name + "/temp.txt";
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << from.toStdString();
    QByteArray bytes = in.readAll();
    // The response data's project folder (the analysis settings files) in the
    // scratch folder, with the method asked for.
    const QByteArray project = "[ResData]\r\n# \x94\x67\x8C\x60\x8D\xEC\x90\xAC\x95\xFB\x96\x40\r\n0\r\n";
    const qsizetype at = bytes.indexOf(project);
    if (at >= 0) {
        const qsizetype folderLine = bytes.indexOf("\r\n", at + project.size()) + 2;
        const qsizetype folderEnd = bytes.indexOf("\r\n", folderLine);
        bytes.replace(folderLine, folderEnd - folderLine, (ProgramFolder() + "project/").toLocal8Bit());
        bytes.replace(at, project.size(), QByteArray(project).replace("\r\n0\r\n", "\r\n" + method + "\r\n"));
    }
    // The result files it names, from the example's folder.
    const QByteArray results = "[AnalysisResult]\r\n";
    qsizetype line = bytes.indexOf(results);
    if (line >= 0) {
        line += results.size();
        const QByteArray folder = (QStringLiteral(VANTREL_EXAMPLES_DIR "/") + name + "/").toLocal8Bit();
        for (int i = 0; i < clsKoProject::kResultTextCount; ++i) {
            const qsizetype end = bytes.indexOf("\r\n", line);
            const QByteArray path = bytes.mid(line, end - line);
            if (!path.isEmpty() && !path.contains('/') && !path.contains('\\')) {
                bytes.insert(line, folder);
                line += folder.size();
            }
            line = bytes.indexOf("\r\n", line) + 2;
        }
    }
    QFile out(ProgramFolder() + "temp.txt");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

void ReportTest::WriteTemp(const QString& text)
{
    CTextFile file;
    ASSERT_TRUE(file.Open(ProgramFolder() + "temp.txt", CTextFile::modeWrite));
    file.WriteString(text);
    ASSERT_TRUE(file.Close());
}

void ReportTest::StartBuild(std::initializer_list<int> items)
{
    m_report.m_PrintSwitches.m_switches.assign(82, false);
    for (int i : items)
        m_report.m_PrintSwitches.m_switches[size_t(i)] = true;
    m_report.m_Project.m_Print = m_report.m_PrintSwitches;
    m_report.m_PageCounter = 0;
    m_report.m_PictureCounter = 0;
    m_report.m_PageUsed = false;
    m_report.m_Contents.clear();
}

QString ReportTest::WriteResultFile(const QString& name, const QString& text)
{
    const QString path = ProgramFolder() + name;
    CTextFile file;
    EXPECT_TRUE(file.Open(path, CTextFile::modeWrite));
    file.WriteString(text);
    EXPECT_TRUE(file.Close());
    return path;
}

void ReportTest::RemoveForm(const QString& name) { ASSERT_TRUE(QFile::remove(ProgramFolder() + "PrnFiles/" + name)); }

QString ScreenshotFolder()
{
    const char* build = std::getenv("VANTREL_BUILD_DIR");
    const QString dir = QString::fromUtf8(build ? build : ".") + "/screenshots/report";
    QDir().mkpath(dir);
    return dir;
}
