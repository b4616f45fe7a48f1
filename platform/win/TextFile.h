#pragma once
// A text-mode file in code page 932 with CR LF line ends, the way the host's
// exchange files are written. Text inside the program is QString; the bytes on
// disk are converted here and nowhere else.
#include <QByteArray>
#include <QString>
#include <cstdio>

// CP932 <-> UTF-16. Characters that CP932 cannot hold become '?', as the
// Windows conversion does with its default char. A byte that does not decode
// becomes the unpaired surrogate U+DC00 + byte, which encodes back to that
// byte: text read and written unedited keeps its bytes.
QByteArray EncodeCp932(const QString& text);
QString DecodeCp932(const QByteArray& bytes);

class CTextFile {
public:
    enum OpenMode {
        modeRead,     // read only
        modeWrite,    // create or truncate, write in place
        modeRecreate, // remove the old file (not a folder), then create and write:
                      // on ext4 a truncating rewrite forces the data to disk, a new file does not
        modeAppend,   // create or append
        modeReplace,  // write a sibling file; Close() renames it over the target
    };

    CTextFile() = default;
    ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    bool Open(const QString& path, OpenMode mode);
    bool IsOpen() const { return m_file != nullptr; }

    // Reads the next line without its line end (LF or CR LF). False at end of
    // file when nothing was read. A last line without a line end is a line.
    bool ReadString(QString& line);

    // Writes the text; every "\n" becomes CR LF.
    void WriteString(const QString& text);

    // Closes the file. For modeReplace the new content replaces the target only
    // now, and only when every write succeeded. Returns false when anything failed.
    bool Close();

    // True when a write has failed since Open.
    bool Failed() const { return m_failed; }

    const QString& Path() const { return m_path; }
    // The lines ReadString has given since Open: the line number, from 1, of
    // the line read last (0 before the first), for messages that name it.
    int LinesRead() const { return m_linesRead; }

private:
    std::FILE* m_file = nullptr;
    OpenMode m_mode = modeRead;
    QString m_path;
    QString m_tempPath;
    bool m_failed = false;
    int m_linesRead = 0;
};

bool FileExists(const QString& path);
