#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

inline namespace platform
{

class RunningRoutine;

/// Work that runs across frames, written as a coroutine:
///
///     Routine Banner::Flash()
///     {
///         Show();
///         co_await WaitForSeconds(2);
///         co_await FadeOut();
///     }
///
/// It does nothing until a `RoutineOwner` starts it or another routine awaits it. Take its parameters by value.
/// Name a lambda before passing it inside a `co_await` expression: GCC 12 destroys its captures twice otherwise.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        RunningRoutine* root = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    ~Routine();

    // Awaiting a routine runs it at once and goes on as soon as it ends. Its exception passes to the caller.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend RunningRoutine;
    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait
{
public:
    enum class Kind
    {
        /// Tested once a frame from the next frame on.
        LaterFrame,
        /// As `LaterFrame`, but no wait at all when the condition already holds.
        UnlessMet,
        EndOfFrame,
    };

    Wait(Kind kind, std::function<bool()> condition) : mKind(kind), mCondition(std::move(condition)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}

private:
    friend RunningRoutine;

    Kind mKind;
    std::function<bool()> mCondition;
};

Wait NextFrame();
/// The end of this frame, after the late phase.
Wait EndOfFrame();
/// Game time, which follows the time scale.
Wait WaitForSeconds(float seconds);
Wait WaitForRealSeconds(float seconds);

/// Goes on at once when the condition holds, and otherwise tests it once a frame.
template <std::predicate Condition>
Wait WaitUntil(Condition condition)
{
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine outlives its wait");
    return {Wait::Kind::UnlessMet, condition};
}

/// A routine that has been started, with the routines that it is awaiting.
class RunningRoutine
{
public:
    explicit RunningRoutine(Routine routine);

    bool IsRunning() const { return !mStack.empty() && !mIsStopped; }
    void Resume();
    void ResumeIfDue(bool atEndOfFrame);
    /// One that stops itself still runs on to its next wait.
    void Stop();

private:
    friend Routine;
    friend Wait;

    void Push(Routine::Handle handle);
    void Release();

    std::unique_ptr<Routine> mRoutine;
    std::vector<Routine::Handle> mStack;
    const Wait* mWait = nullptr;
    int64_t mWaitingSinceFrame = 0;
    bool mIsExecuting = false;
    bool mIsStopped = false;
};

/// Refers to a started routine without keeping it alive.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : mRoutine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> mRoutine;
};

/// A member that runs its object's routines, which stop when it is destroyed. Declare it after what they use.
class RoutineOwner
{
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() { StopAll(); }

    /// Runs the routine to its first wait before returning. An exception that escapes it is logged.
    RoutineHandle Start(Routine routine);
    /// Runs an action once the wait is over.
    RoutineHandle After(Wait wait, std::function<void()> action);
    void StopAll();

private:
    std::vector<std::shared_ptr<RunningRoutine>> mRoutines;
};

}
