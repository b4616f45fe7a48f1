#pragma once
// Dalvesk answers one question for whoever starts it: does any process named in
// "Dalvesk.txt" (beside the program) run right now? The answer is a file in the
// same folder: "NG.txt" when one does, "OK.txt" when none does.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The folder of this program's own file, ending in '/'. Empty when it cannot be
// read, so the files are then taken from the current directory.
QString ProgramFolder();

// The lines of the CP932 list file exactly as they stand: no trimming, no case
// folding, empty lines kept; each line ends at its first NUL. A file that cannot
// be read gives an empty list.
QStringList ReadNameList(const QString& path);

// The two system calls the scan reads a process's entries with. A process may
// end at any moment of the scan; its entries then fail, even in the middle of a
// read, with ESRCH or ENOENT. A test replaces the calls to fail that way on demand.
class ProcReader {
public:
    virtual ~ProcReader() = default;
    // As read(2) and readlink(2).
    virtual long Read(int fd, char* buffer, unsigned long size) const;
    virtual long ReadLink(const char* path, char* buffer, unsigned long size) const;
};

// The names of the processes under procRoot (a /proc tree), in process-id order.
// A process is named after its executable's file name, as a Windows process
// snapshot names it: the last path part of its "exe" link, else of the first word
// of its command line, else its kernel name ("comm"). An entry that cannot be read
// whole counts as missing; processes with no name at all, or that end while the
// tree is read, are left out. Nothing when the tree cannot be read or holds no
// process, which a running system never shows.
std::optional<QStringList> ListRunningProcesses(const std::string& procRoot = "/proc");
std::optional<QStringList> ListRunningProcesses(const std::string& procRoot, const ProcReader& reader);

// How many entries of names equal name exactly (case matters).
int CountEqual(const QStringList& names, const QString& name);

// The whole run in folder: deletes the old answers, reads the list, scans the
// processes and writes the answer. Returns the exit code: 0, or 1 when the
// process list cannot be read, the answer cannot be written or an old answer
// cannot be deleted (a caller could read it for the new one).
int RunDalvesk(const QString& folder, const std::string& procRoot = "/proc");
int RunDalvesk(const QString& folder, const std::string& procRoot, const ProcReader& reader);
