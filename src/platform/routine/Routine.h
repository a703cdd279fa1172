#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// When a suspended step routine may go on.
struct WaitCondition {
    enum class Phase { AfterUpdate, EndOfFrame };
    Phase phase = Phase::AfterUpdate;
    std::int64_t notBeforeFrame = 0;
    std::function<bool()> ready; // empty: ready as soon as the phase and frame allow
};

// Shared by all nested routines of one started routine: the innermost running
// coroutine and what it waits for.
struct RoutineTask {
    std::coroutine_handle<> leaf;
    WaitCondition wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
    // Checked before every resumption; when it answers false the routine ends there.
    std::function<bool()> keepGoing;
};

// A step routine: a C++20 coroutine that the engine resumes frame by frame.
// Write `Routine SomeCo() { co_await WaitSeconds(0.4f); ... }` and start it with
// Component::StartRoutine. Inside a routine, `co_await OtherCo()` runs a nested
// routine to its end.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

// A started routine, as seen by whoever started it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> t) : task(std::move(t)) {}
    bool IsRunning() const { return task && !task->done && !task->stopped; }
    void Stop() {
        if (task) task->stopped = true;
    }
    void SetKeepGoing(std::function<bool()> predicate) {
        if (task) task->keepGoing = std::move(predicate);
    }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a.task == b.task;
    }

private:
    std::shared_ptr<RoutineTask> task;
};

// Awaitables. A routine never goes on in the frame it suspended in, except after
// EndOfFrame, which resumes at the end of the same frame.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    static void Suspend(Routine::Handle h, WaitCondition::Phase phase, std::function<bool()> ready);
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        Suspend(h, WaitCondition::Phase::AfterUpdate, {});
    }
};

struct EndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const {
        Suspend(h, WaitCondition::Phase::EndOfFrame, {});
    }
};

// Scaled game time.
struct WaitSeconds : WaitBase {
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

// Real time, unaffected by the time scale.
struct WaitUnscaled : WaitBase {
    explicit WaitUnscaled(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

struct WaitUntil : WaitBase {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const {
        Suspend(h, WaitCondition::Phase::AfterUpdate, predicate);
    }
    std::function<bool()> predicate;
};

struct WaitWhile : WaitBase {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
    std::function<bool()> predicate;
};

struct WaitRoutine : WaitBase {
    explicit WaitRoutine(RoutineHandle r) : routine(std::move(r)) {}
    void await_suspend(Routine::Handle h) const;
    RoutineHandle routine;
};

} // namespace Engine
