#pragma once
// The base of every host-data section and the line operations its readers are
// built from. The host hands its data over as tagged sections in "temp.txt";
// every reader resets its object, seeks its tag, reads forward only and stops
// with false at the first missing or malformed line, keeping what it has read.
#include "TextFile.h"

#include <QString>
#include <QStringList>
#include <vector>

class clsOrvadData {
public:
    // The section tag, square brackets included.
    virtual QString GetTag() const = 0;
    // The format version the class writes and the highest its reader knows.
    virtual int GetVersion() const { return 0; }

protected:
    clsOrvadData() = default;
    clsOrvadData(const clsOrvadData&) {}
    clsOrvadData& operator=(const clsOrvadData&) { return *this; }
    // Sections live as members, locals or by value in collections; they are
    // never deleted through a base pointer.
    ~clsOrvadData() = default;

    // The first line at or after the current position that contains this
    // section's tag; false at the end of the file.
    bool SeekTag(CTextFile& file, QString& line) const;
    // Seeks the tag line and reads its count or its version.
    bool SeekCountHeader(CTextFile& file, int& count) const;
    bool SeekVersionHeader(CTextFile& file, int& version) const;
    // "[Tag] n": the count after the tag and a blank.
    static bool ReadCountHeader(const QString& tagLine, int& count);
    // "[Tag]v": the version glued to the tag.
    bool ReadVersionHeader(const QString& tagLine, int& version) const;

    static bool ReadIntLine(CTextFile& file, int& value);
    static bool ReadDoubleLine(CTextFile& file, double& value);
    // Exactly "True" or "False".
    static bool ReadBoolLine(CTextFile& file, bool& value);
    // Exactly onWord (true) or offWord (false).
    static bool ReadWordLine(CTextFile& file, const QString& onWord, const QString& offWord, bool& value);
    static bool ReadTextLine(CTextFile& file, QString& text);
    // A comment line: read, content and success ignored.
    static void SkipCommentLine(CTextFile& file);
    // A comment line, then the value line.
    static bool ReadCommentedInt(CTextFile& file, int& value);
    static bool ReadCommentedDouble(CTextFile& file, double& value);
    static bool ReadCommentedBool(CTextFile& file, bool& value);
    static bool ReadCommentedText(CTextFile& file, QString& text);
    // Up to n blank-separated numbers (6 decimals) into values; tokens that are
    // no number are skipped and places without a value keep theirs.
    static bool ReadBlankRow(CTextFile& file, double* values, int n);

    static QString BoolText(bool value);

    // This section's tag with a count (header form B), then that many blocks,
    // each read by its own Read and appended; the blocks before a failing
    // one stay in out.
    template <class T>
    bool ReadCountedBlocks(CTextFile& file, std::vector<T>& out) const
    {
        int n = 0;
        if (!SeekCountHeader(file, n))
            return false;
        for (int i = 0; i < n; ++i) {
            T item;
            if (!item.Read(file))
                return false;
            out.push_back(item);
        }
        return true;
    }
};

// Seeks the first line that contains tag, as clsOrvadData::SeekTag does.
bool SeekLineWithText(CTextFile& file, QString& line, const QString& tag);

// Fills list (already sized) from one comma row: exactly list.size() values,
// or the whole line as one number when the list has one element. An empty or
// blank field is no value.
bool ReadCommaRow(CTextFile& file, std::vector<double>& list);

// Exactly n comma-separated numbers, each rounded to 6 decimals; an empty or
// blank field is no value.
bool ReadRoundedCommaRow(CTextFile& file, int n, std::vector<double>& values);

// Joins the fields of a written row with ",". An unset field is written as a
// single blank: the splitter merges ",," into one delimiter, so an empty field
// would not read back.
QString JoinRowFields(const QStringList& fields);
// A row of doubles with the given decimals, unset values blank.
QString FormatFixedRow(const std::vector<double>& values, int decimals);
