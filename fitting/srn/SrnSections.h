#pragma once
// The host's sections of the SR-N job and the laboratory-data file, as pure
// text codecs over SrnJobData.
//
// Host sections ("temp.txt" after the command lines, and .fit2 files):
//   [SrnParameter]1 <n>
//   n blocks: [SrnData]1, name, three start values, a,b,c, residual,
//             selected|not_selected, "[Table] <m>", m lines "N,SR", three
//             minima, three maxima
//   rand_ok|rand_ng, maximum trials, tolerance      (the SR-N fit)
//   (empty line)
//   "[DsParameter] ", "[Table] 9", nine rows of eight values (alpha start,
//   minimum, maximum, then beta, then C), the three function choices,
//   "[Table] 3", three rows "residual,p0,...,p7" (alpha, beta, C),
//   rand_ok|rand_ng, maximum trials, tolerance      (the liquefaction fits)
// Fixed numbers with 6 decimals, residuals and the SR-N tolerance in exponent
// form with 6 decimals; an unset value is an empty field. The liquefaction
// tolerance is written with as few mantissa decimals (0 to 3) as it needs to
// read back unchanged, so 1e-6 stays "1E-6" as the host writes it.
//
// Experiment-data file: "[ExpData]", the set count, then per set its name, its
// point count and one "N,SR" line a point.
#include "SrnJobData.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class SrnReadStatus {
    ok,
    fileNotOpened,
    noSrnParameter,   // not on one of the first 19 lines
    dataSetMissing,   // the file ends before all announced data sets
    noDsParameter,    // not on the current line or the 19 after it
    damagedCount,     // a count that is not a number, or names more lines than there are
};

// Reads the three sections from the lines of "temp.txt" into data (what was
// read before a failure stays). A data-set count that is not a number, or a
// table count ReadTableCount finds damaged, fails the read. On success the unchanged flag is set, the
// host-has-data-sets flag cleared for a count of 0 or less, and the SR-N
// not-optimised flag cleared when liquefaction equations were given.
SrnReadStatus ReadSrnSections(const QStringList& lines, SrnJobData& data);
SrnReadStatus ReadSrnSectionsFile(const QString& path, SrnJobData& data);

enum class SrnWriteCheck {
    ok,
    srnEquationsIncomplete,        // not one SR-N equation per data set
    liquefactionIncomplete,        // not exactly alpha, beta and C
};
SrnWriteCheck CheckSrnSectionsWritable(const SrnJobData& data);

// The sections' text, "\n" line ends, the last line ended too. Needs
// CheckSrnSectionsWritable to pass.
QString SrnSectionsText(const SrnJobData& data);

// The exponent text of the liquefaction tolerance (see above).
QString FormatToleranceShortest(double tolerance);

// The experiment-data file's lines. nullopt when the first line lacks "ExpData"
// (or there is none). The counts are bounded by what the file holds; a point
// line without two numbers is left out.
std::optional<std::vector<SrnDataSet>> ReadExpData(const QStringList& lines);
std::optional<std::vector<SrnDataSet>> ReadExpDataFile(const QString& path);
QString ExpDataText(const std::vector<SrnDataSet>& sets);
// False when the file could not be created or a write failed.
bool WriteExpDataFile(const QString& path, const std::vector<SrnDataSet>& sets);

// The lines of a host section read one by one; a line read past the end of
// the file is empty.
class SectionLineReader {
public:
    explicit SectionLineReader(const QStringList& lines) : m_lines(lines) {}
    QString Next();
    bool AtEnd() const { return m_pos >= m_lines.size(); }
    // The index, from 0, of the line Next gave last (-1 before the first).
    qsizetype LastIndex() const { return m_pos - 1; }
    // The lines not read yet before the next one that opens with "[" (a tag
    // or a table header), or before the end.
    qsizetype RowsBeforeHeader() const;

private:
    const QStringList& m_lines;
    qsizetype m_pos = 0;
};

// The index, from 0, of the stratum label in the fitting jobs' command file
// (its line 2): outside text of any length, never a section's tag line.
inline constexpr qsizetype kStratumLabelLine = 1;

// The tag search of the host sections of "temp.txt": the current line (when
// currentIsLine), then the next lines, up to 20 lines in all; true when one
// of them contains tag, which is then current. The stratum label is passed
// over unsearched: a label holding the tag's name is no tag, and a label of
// megabytes costs the search nothing.
bool FindSectionTag(SectionLineReader& reader, QString& current, bool currentIsLine, const QString& tag);

// The values of a row of a section: a row holding a comma is split at its
// commas with its empty fields kept (an unset value written between commas
// stays in its place), any other at blank, colon and tab.
QStringList SectionFields(const QString& line);

// Reads a table's header line ("[Table] " and a count; the keyword itself is
// not compared) and gives its count. False for a damaged table: a count that
// is not a number of 0 or more, or one that names more rows than stand before
// the next header. A header line missing at the end of the file reads as a
// count of 0.
bool ReadTableCount(SectionLineReader& reader, int& count);

// The lines of a text file (CP932), nullopt when it does not open.
std::optional<QStringList> ReadTextLines(const QString& path);
// Writes text to a file anew (CP932, CR LF); false when anything failed.
bool WriteTextFile(const QString& path, const QString& text);
