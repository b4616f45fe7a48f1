#pragma once
// Faults of the program folder for the write-back tests.
//
// ScopedFullDisk: a full disk for the process, without a mount: the soft limit of the file size
// (RLIMIT_FSIZE) is set to 0, so every write that would add a byte to a file
// fails with EFBIG, as on a disk with no space left. Opening, creating,
// renaming and removing files still work, as they do on a full disk. SIGXFSZ
// is ignored meanwhile, so a failed write is an error return, not the end of
// the process. The limit and the signal are put back when the object goes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <utility>
#include <vector>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class ScopedFullDisk {
public:
    ScopedFullDisk()
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (m_ok) {
            rlimit full = m_saved;
            full.rlim_cur = 0;
            m_ok = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
        }
    }
    ~ScopedFullDisk()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

    // False when the limit could not be set (the test cannot run).
    bool Active() const { return m_ok; }

private:
    rlimit m_saved{};
    bool m_ok = false;
    void (*m_oldHandler)(int) = SIG_DFL;
};

// ScopedReadOnlyFolder: a program folder that cannot be written, holding the
// given files. Root writes through the mode bits, so for root the folder is a
// small tmpfs mounted read-only (unmounted again at the end); for anyone else
// a folder whose mode is 0555 (made writable again at the end). Active() is
// false when neither could be made (the test is then skipped).
class ScopedReadOnlyFolder {
public:
    // path: an empty folder that exists.
    ScopedReadOnlyFolder(const QString& path, const std::vector<std::pair<QString, QByteArray>>& files)
        : m_path(path)
    {
        const QByteArray native = QFile::encodeName(path);
        if (::geteuid() == 0) {
            m_mounted = ::mount("tmpfs", native.constData(), "tmpfs", 0, "size=4m") == 0;
            if (!m_mounted)
                return;
        }
        for (const auto& [name, bytes] : files) {
            QFile f(QDir(path).filePath(name));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
                return;
        }
        if (m_mounted)
            m_ok = ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        else
            m_ok = ::chmod(native.constData(), 0555) == 0;
        // The fault must hold for this process, whoever it runs as.
        m_ok = m_ok && ::access(native.constData(), W_OK) != 0;
    }
    ~ScopedReadOnlyFolder()
    {
        const QByteArray native = QFile::encodeName(m_path);
        if (m_mounted)
            ::umount2(native.constData(), MNT_DETACH);
        else
            ::chmod(native.constData(), 0755);
    }
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

    bool Active() const { return m_ok; }

private:
    QString m_path;
    bool m_mounted = false;
    bool m_ok = false;
};
