#pragma once
// One running instance per program folder. The host starts one job at a time
// and every job exchanges the same files in the program folder ("temp.txt",
// "data.txt", "output.txt", "writed"), so a second instance in a folder where
// one runs must not start.
//
// The lock is an advisory lock (flock) on the open file "vantrel.lock" in the
// folder, held as long as the object lives. The kernel drops it when the
// process ends in any way, so a crashed instance never leaves it stuck; the
// file itself stays, empty, and means nothing without the lock.
#include <QString>

class ProgramFolderLock {
public:
    enum class Status {
        Held,          // this process holds the folder
        HeldElsewhere, // another process holds it: refuse to start
        Unavailable,   // the lock file cannot be opened (a read-only folder)
    };

    static constexpr const char* FILE_NAME = "vantrel.lock";

    ProgramFolderLock() = default;
    ~ProgramFolderLock() { Release(); }
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Tries once, without waiting.
    Status Acquire(const QString& folder);
    void Release();

private:
    int m_fd = -1;
};
