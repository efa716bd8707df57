#pragma once

#include <exception>
#include <utility>
#include "host/Coroutine.h"

namespace host {

// A timed routine owned by a controller: a coroutine that awaits Wait(seconds) or NextFrame().
// Awaiting only records how long to wait; the runtime's frame loop resumes the routine when the
// time has come, so routines never resume one another (trampolined, no symmetric transfer).
class Routine {
public:
    struct promise_type {
        float waitSeconds = 0;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !m_handle || m_handle.done(); }
    // Runs until the next wait; returns the seconds it asked to wait.
    float Resume() {
        m_handle.promise().waitSeconds = 0;
        m_handle.resume();
        return m_handle.promise().waitSeconds;
    }

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle{};
};

struct Wait {
    constexpr explicit Wait(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
inline Wait NextFrame() { return Wait{0}; }

}  // namespace host
