#include "Dalvesk.h"

#include "TextFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

bool ReadLink(const ProcReader& reader, const std::string& path, std::string& target)
{
    std::string buf(256, '\0');
    for (;;) {
        const long n = reader.ReadLink(path.c_str(), buf.data(), buf.size());
        if (n < 0)
            return false;
        if (static_cast<size_t>(n) < buf.size()) {
            buf.resize(static_cast<size_t>(n));
            target = std::move(buf);
            return true;
        }
        if (buf.size() >= (1u << 20))
            return false;
        buf.resize(buf.size() * 2);
    }
}

// The content of a /proc file, up to its first NUL when toFirstNul is set (a
// command line can be long; its first word is all that is needed), or nothing
// when it cannot be opened or a read fails on the way (the process has ended).
// No exceptions: a stream buffer would throw on such a failure mid-read.
std::optional<std::string> ReadProcEntry(const ProcReader& reader, const std::string& path, bool toFirstNul)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string content;
    char chunk[4096];
    bool failed = false;
    for (;;) {
        const long n = reader.Read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        content.append(chunk, static_cast<size_t>(n));
        if (toFirstNul && std::memchr(chunk, '\0', static_cast<size_t>(n)))
            break;
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    return content;
}

std::string LastPathPart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NameFromExeLink(const ProcReader& reader, const std::string& processDir)
{
    const std::string link = processDir + "/exe";
    std::string target;
    if (!ReadLink(reader, link, target))
        return {};
    // The kernel marks an executable that was removed or replaced after the
    // process started (a package upgrade, say); the process still runs that
    // program, so the mark goes, unless the file truly bears that name.
    static const std::string deleted = " (deleted)";
    if (target.size() > deleted.size() && target.ends_with(deleted)) {
        struct stat running {}, named {};
        const bool sameFile = ::stat(link.c_str(), &running) == 0 &&
                              ::stat(target.c_str(), &named) == 0 &&
                              running.st_dev == named.st_dev && running.st_ino == named.st_ino;
        if (!sameFile)
            target.resize(target.size() - deleted.size());
    }
    return LastPathPart(target);
}

std::string NameFromCommandLine(const ProcReader& reader, const std::string& processDir)
{
    const std::optional<std::string> line = ReadProcEntry(reader, processDir + "/cmdline", true);
    if (!line)
        return {};
    return LastPathPart(line->substr(0, line->find('\0')));
}

// The kernel's name is no path: "kworker/0:1" stays whole.
std::string NameFromComm(const ProcReader& reader, const std::string& processDir)
{
    std::optional<std::string> comm = ReadProcEntry(reader, processDir + "/comm", false);
    if (!comm)
        return {};
    if (!comm->empty() && comm->back() == '\n')
        comm->pop_back();
    return *comm;
}

// Empty when the process has no name or has ended: every read then fails.
QString ProcessName(const ProcReader& reader, const std::string& processDir)
{
    std::string name = NameFromExeLink(reader, processDir);
    if (name.empty())
        name = NameFromCommandLine(reader, processDir);
    if (name.empty())
        name = NameFromComm(reader, processDir);
    return QFile::decodeName(QByteArray::fromStdString(name));
}

const ProcReader& SystemReader()
{
    static const ProcReader reader;
    return reader;
}

bool IsProcessId(const char* name)
{
    if (*name == '\0')
        return false;
    for (const char* p = name; *p; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return true;
}

// A missing file is no failure; any other leaves an old answer in place.
bool RemoveOldAnswer(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

} // namespace

long ProcReader::Read(int fd, char* buffer, unsigned long size) const
{
    return ::read(fd, buffer, size);
}

long ProcReader::ReadLink(const char* path, char* buffer, unsigned long size) const
{
    return ::readlink(path, buffer, size);
}

QString ProgramFolder()
{
    std::string exe;
    if (!ReadLink(SystemReader(), "/proc/self/exe", exe))
        return {};
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return {};
    return QFile::decodeName(QByteArray::fromStdString(exe.substr(0, slash + 1)));
}

QStringList ReadNameList(const QString& path)
{
    QStringList names;
    CTextFile file;
    if (!file.Open(path, CTextFile::modeRead))
        return names;
    QString line;
    while (file.ReadString(line)) {
        const qsizetype nul = line.indexOf(QChar(u'\0'));
        if (nul >= 0)
            line.truncate(nul);
        names.append(line);
    }
    return names;
}

std::optional<QStringList> ListRunningProcesses(const std::string& procRoot)
{
    return ListRunningProcesses(procRoot, SystemReader());
}

std::optional<QStringList> ListRunningProcesses(const std::string& procRoot, const ProcReader& reader)
{
    DIR* dir = ::opendir(procRoot.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<std::pair<unsigned long, std::string>> ids;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsProcessId(entry->d_name))
            ids.emplace_back(std::strtoul(entry->d_name, nullptr, 10), entry->d_name);
        errno = 0;
    }
    const bool readFailed = errno != 0;
    ::closedir(dir);
    // Without a single process (not even this one) the tree is no process list:
    // /proc is not mounted, say.
    if (readFailed || ids.empty())
        return std::nullopt;

    std::sort(ids.begin(), ids.end());
    QStringList processes;
    for (const auto& id : ids) {
        QString name = ProcessName(reader, procRoot + "/" + id.second);
        if (!name.isEmpty())
            processes.append(std::move(name));
    }
    return processes;
}

int CountEqual(const QStringList& names, const QString& name)
{
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

int RunDalvesk(const QString& folder, const std::string& procRoot)
{
    return RunDalvesk(folder, procRoot, SystemReader());
}

int RunDalvesk(const QString& folder, const std::string& procRoot, const ProcReader& reader)
{
    int exitCode = 0;
    const QString okPath = folder + QStringLiteral("OK.txt");
    const QString ngPath = folder + QStringLiteral("NG.txt");
    for (const QString& path : {okPath, ngPath}) {
        if (!RemoveOldAnswer(path)) {
            std::fprintf(stderr, "エラー: 前回の結果ファイル %s を削除できませんでした。\n",
                         QFile::encodeName(path).constData());
            exitCode = 1;
        }
    }

    const QStringList names = ReadNameList(folder + QStringLiteral("Dalvesk.txt"));
    const std::optional<QStringList> processes = ListRunningProcesses(procRoot, reader);
    if (!processes) {
        std::fputs("致命的なエラー: 実行中のプロセスの一覧を取得できませんでした。\n", stderr);
        return 1;
    }

    const bool found = std::any_of(processes->begin(), processes->end(),
                                   [&](const QString& process) { return CountEqual(names, process) > 0; });

    const QString answerPath = found ? ngPath : okPath;
    // Written beside and renamed: the answer file holds its answer or does not exist.
    CTextFile answer;
    bool written = answer.Open(answerPath, CTextFile::modeReplace);
    if (written) {
        answer.WriteString(found ? QStringLiteral("NG\n") : QStringLiteral("OK\n"));
        written = answer.Close();
    }
    if (!written) {
        std::fprintf(stderr, "致命的なエラー: 結果ファイル %s を書き込めませんでした。\n",
                     QFile::encodeName(answerPath).constData());
        exitCode = 1;
    }
    return exitCode;
}
