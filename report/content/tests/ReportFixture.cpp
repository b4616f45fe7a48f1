/*
 * Stands in for the printer in the report tests and prepares the program folder and data that the
 * report reads. The recording layout takes the calls the report makes while it places pages and
 * keeps them twice: as text in calls, and as blocks that hold a copy of the fields. Of, Keys and
 * Sequence turn these records into lists a test can compare. The fixture's SetUp fills a scratch
 * program folder with forms and attaches the recording layout; a test then puts a temp.txt there
 * before the report reads it. Helpers that change the one-dimensional column work on data already
 * read.
 */
#include "ReportFixture.h"

#include "AppFolder.h"
#include "TextFile.h"
#include "ZelkGHEModel.h"
#include "ZelkLaboDataModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <boost/make_shared.hpp>

#include <cstdlib>

void RecordingLayout::SetStart(QStringList* fields, const QString& f)
{
    // Only the pointer is kept, so the caller's list must stay alive while pages are placed;
    // SetPage reads its current content.
    m_fields = fields;
    folder = f;
    calls << "SetStart";
}

void RecordingLayout::SetPage(const QString& form, int count, const QString& key)
{
    EXPECT_EQ(count, 1);
    // A page starts with the first block after a SetReturn or SetEnd, not with the return itself.
    // Two blocks, a SetReturn and a third block get page numbers n, n and n+1, and a second
    // SetReturn in a row adds no page.
    if (!m_open) {
        ++m_pages;
        m_open = true;
        m_page.items.clear();
    }
    // The fields are copied here because the report refills the same list for later blocks.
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
    // The move is only logged; blocks already recorded keep the page number they were placed with.
    calls << QStringLiteral("Move %1 %2").arg(page).arg(before);
}

std::vector<RecordedBlock> RecordingLayout::Of(const QString& form, const QString& key) const
{
    std::vector<RecordedBlock> out;
    for (const RecordedBlock& b : blocks) {
        // An empty key selects all blocks of the form.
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

// Shortens the call log to runs: two blocks with key A, then a SetReturn, give "A*2" and "|".
// Blocks of Gyokan.gfm show as "_" for key 0 and "~" for other keys.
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
        // Calls that give no key, such as SetStart or blocks of other forms, are passed over and
        // do not break a run.
        if (key.isEmpty())
            continue;
        if (key != last) {
            flush();
            last = key;
            n = 0;
        }
        ++n;
    }
    // The last run has no following key to close it.
    flush();
    return out;
}

void CopyPageForms(const QString& programFolder)
{
    const QDir source(QStringLiteral(VANTREL_PRNFILES_DIR));
    ASSERT_TRUE(QDir().mkpath(programFolder + "PrnFiles"));
    // QFile::copy does not overwrite, so the target must not hold these forms yet.
    for (const QString& name : source.entryList({"*.gfm"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), programFolder + "PrnFiles/" + name));
}

void ReportTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    SetAppFolderForTesting(ProgramFolder());
    // An ASSERT in a helper leaves only that helper; this wrapper makes SetUp stop as well.
    ASSERT_NO_FATAL_FAILURE(CopyPageForms(ProgramFolder()));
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
    // A sample without this block, or with a method other than 0, is written unchanged.
    if (at >= 0) {
        // The search starts behind the method's line, so one more line is skipped and the folder
        // is the line after it.
        const qsizetype folderLine = bytes.indexOf("\r\n", at + project.size()) + 2;
        const qsizetype folderEnd = bytes.indexOf("\r\n", folderLine);
        // Named relative: the host's relative paths lie in the program folder.
        bytes.replace(folderLine, folderEnd - folderLine, "project/");
        // The folder is replaced first because it lies further back: a change in its length leaves
        // the position at valid.
        bytes.replace(at, project.size(), QByteArray(project).replace("\r\n0\r\n", "\r\n" + method + "\r\n"));
    }
    // The result files it names bare lie beside it, as the host leaves them in
    // the program folder; the names are kept as they stand.
    const QDir sample(QStringLiteral(VANTREL_EXAMPLES_DIR "/") + name);
    for (const QString& file : sample.entryList(QDir::Files)) {
        if (file == u"temp.txt")
            continue;
        // Removing an earlier copy lets a test call this more than once, since the copy would fail
        // on an existing file.
        QFile::remove(ProgramFolder() + file);
        ASSERT_TRUE(QFile::copy(sample.filePath(file), ProgramFolder() + file)) << file.toStdString();
    }
    QFile out(ProgramFolder() + "temp.txt");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

void ReportTest::AttachPrinterLayout(CInsAll3& layout)
{
    layout.SetSpace(0, 0);
    layout.SetSoejiFlag(1);
    layout.SetPrintPageNum(0);
    // If printing cannot begin, the function returns here and the report keeps its previous
    // layout.
    ASSERT_TRUE(layout.BeginPrinting());
    m_report.AttachPrinter(&layout);
}

// Needs a column of three materials, as read from the sample with method 1. The first two are
// replaced; the last, the analysis base, stays and only gets a new shear wave velocity.
void ReportTest::UseOneDimColumn(const std::vector<LabPoint>& hdPoints, double hdG0, const std::vector<LabPoint>& labPoints,
                                 double start, double end)
{
    clsKoProject& project = m_report.m_Project;
    ResponseAnalysisSetting& settings = m_report.m_ResponseSettings;
    ASSERT_EQ(settings.m_materials.size(), 3u);
    auto hd = boost::make_shared<CZelkGHEModel>();
    hd->SetName(QStringLiteral(u"盛土"));
    hd->SetHDModel();
    hd->SetUnitWeight(18);
    hd->SetSaturatedUnitWeight(19);
    hd->SetPoissonRatio(0.33);
    hd->SetFrictionAngle(30);
    hd->SetCohesion(10);
    hd->SetStrengthAdjust(1);
    hd->SetHmax(22);
    hd->SetBetaH(1);
    hd->SetLabPoints(hdPoints);
    hd->SetShearWaveVelocity(150);
    // Without a value for hdG0 the model keeps the G0 it has at this point.
    if (!IsNoValue(hdG0))
        hd->SetG0(hdG0);
    auto lab = boost::make_shared<CZelkLaboDataModel>();
    lab->SetName(QStringLiteral(u"基礎地盤"));
    lab->SetLabPoints(labPoints);
    lab->SetUnitWeight(19);
    lab->SetSaturatedUnitWeight(20);
    lab->SetPoissonRatio(0.45);
    lab->SetShearWaveVelocity(300);
    settings.m_materials[0] = hd;
    settings.m_materials[1] = lab;
    settings.m_materials[2]->SetShearWaveVelocity(400);
    ASSERT_TRUE(settings.Recompute(RecomputeKind::Materials));
    settings.m_pullBack = true;
    settings.m_observationY = 5;
    const std::vector<double> wave = project.m_ResData.m_ResWave.m_Wave;
    settings.m_pulledBackWave.clear();
    // The pulled-back wave is the input wave at 0.8 times its size: 300 becomes 240 and -250
    // becomes -200.
    for (double a : wave)
        settings.m_pulledBackWave.push_back(0.8 * a);
    settings.m_useStartTime = start;
    settings.m_useEndTime = end;
    ASSERT_TRUE(QDir().mkpath(project.m_ResData.m_ProjectFolder));
    CTextFile f;
    ASSERT_TRUE(f.Open(project.m_ResData.GetInputWavePath(), CTextFile::modeWrite));
    // The wave file holds the number of values first, then one value a line with five decimals.
    f.WriteString(QString::number(wave.size()) + "\n");
    for (double a : wave)
        f.WriteString(QString::number(a, 'f', 5) + "\n");
    ASSERT_TRUE(f.Close());
    project.m_ResData.m_ResWave.m_Ratios = {clsKoRatio(1.5, 5, 1.6), clsKoRatio(1.2, 1.667, 1.25), clsKoRatio(1.0, 0, 1.0),
                                            clsKoRatio(0.9, -10, 0.9)};
}

void ReportTest::WriteTemp(const QString& text)
{
    CTextFile file;
    ASSERT_TRUE(file.Open(ProgramFolder() + "temp.txt", CTextFile::modeWrite));
    file.WriteString(text);
    ASSERT_TRUE(file.Close());
}

// Sets the state a build starts from, so a test can run a single part of it. Items are indexes
// from 0 to 81 and are not range checked; switches left on by an earlier call are cleared.
void ReportTest::StartBuild(std::initializer_list<int> items)
{
    m_report.m_PrintSwitches.m_switches.assign(82, false);
    for (int i : items)
        m_report.m_PrintSwitches.m_switches[size_t(i)] = true;
    // Copied after the switches are set, so both places agree.
    m_report.m_Project.m_Print = m_report.m_PrintSwitches;
    // Zero, not the 1 of a fresh report: the first new page then counts as page 1.
    m_report.m_PageCounter = 0;
    m_report.m_PictureCounter = 0;
    m_report.m_PageUsed = false;
    m_report.m_Contents.clear();
}

QString ReportTest::WriteResultFile(const QString& name, const QString& text)
{
    const QString path = ProgramFolder() + name;
    CTextFile file;
    // EXPECT is used because ASSERT cannot leave a function that returns a value; the path comes
    // back even after a failure.
    EXPECT_TRUE(file.Open(path, CTextFile::modeWrite));
    file.WriteString(text);
    EXPECT_TRUE(file.Close());
    return path;
}

void ReportTest::RemoveForm(const QString& name) { ASSERT_TRUE(QFile::remove(ProgramFolder() + "PrnFiles/" + name)); }

// True means that the program started and ended within the time limits; its exit code is not
// looked at. On false, out is left untouched.
bool RunPoppler(const QString& program, const QStringList& args, QString* out, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(timeoutMs))
        return false;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}
