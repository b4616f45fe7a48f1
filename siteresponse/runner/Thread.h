#pragma once
// Q::Thread<T>: the small worker-thread template of the analysis runs. T, the
// derived class, supplies Run(), which the thread calls once. States:
// constructed (no thread) -> started (running) -> finished (not running) ->
// joined (no thread); Start is refused while a thread exists (started or
// finished but not joined).
//
// The stop flag is set by the user-interface thread and read by the work
// without a lock; the running flag is written by Start, by the thread's last
// act and by Join, and read by IsRunning, all under the lock, so a caller that
// has seen it false sees everything the thread wrote before.
//
// Start may be given a finish handler: the thread calls it after Run() and
// before the running flag falls, so whoever waits on the flag outlives the
// call; Join forgets it.
//
// A class derived from Thread must call StopAndJoin() in its own destructor
// when Run() uses its members: the base destructor runs after those members
// are gone.
#include <atomic>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace Q {

template <class T>
class Thread {
public:
    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    virtual ~Thread() { StopAndJoin(); }

    // Starts the thread. The stack size must be 0, the platform's default
    // (the standard thread has no other). False at once while a thread
    // exists, for another stack size, or when the thread cannot be created.
    bool Start(unsigned stackSize, std::function<void()> onFinish = {})
    {
        if (m_handle.joinable() || stackSize != 0)
            return false;
        m_stop.store(false);
        m_onFinish = std::move(onFinish);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_running = true;
        }
        try {
            m_handle = std::thread([this] { Entry(); });
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_running = false;
            m_onFinish = nullptr;
            return false;
        }
        return true;
    }

    void RequestStop() { m_stop.store(true, std::memory_order_relaxed); }

    bool IsRunning() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_running;
    }

    // Waits for the thread (without a time limit) and forgets it.
    void Join()
    {
        if (m_handle.joinable()) {
            m_handle.join();
            m_onFinish = nullptr;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        m_running = false;
    }

protected:
    // Asks a running thread to stop and waits for it.
    void StopAndJoin()
    {
        if (m_handle.joinable()) {
            RequestStop();
            Join();
        }
    }

    // The flag the work tests on every iteration and frequency.
    const std::atomic<bool>& StopFlag() const { return m_stop; }
    std::atomic<bool>* StopFlagAddress() { return &m_stop; }

private:
    void Entry()
    {
        static_cast<T*>(this)->Run();
        if (m_onFinish)
            m_onFinish();
        // The thread's last act.
        std::lock_guard<std::mutex> lock(m_lock);
        m_running = false;
    }

    std::thread m_handle;
    std::function<void()> m_onFinish;  // written only while no thread exists
    std::atomic<bool> m_stop{false};
    bool m_running = false;
    mutable std::mutex m_lock;
};

} // namespace Q
