#include "InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ProgramFolderLock::Status ProgramFolderLock::Acquire(const QString& folder)
{
    Release();
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QLatin1String(FILE_NAME);
    // Opened without O_TRUNC and never written: taking the lock changes no byte.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int ro = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (ro < 0)
            return Status::Unavailable;
        // An existing lock file in a folder we cannot write: it still tells
        // whether another instance runs.
        if (::flock(ro, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(ro);
            return busy ? Status::HeldElsewhere : Status::Unavailable;
        }
        m_fd = ro;
        return Status::Held;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Status::HeldElsewhere : Status::Unavailable;
    }
    m_fd = fd;
    return Status::Held;
}

void ProgramFolderLock::Release()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}
