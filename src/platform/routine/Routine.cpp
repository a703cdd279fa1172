/*
 * Links nested coroutines into one task and records what a suspended one waits for. Awaiting a
 * routine makes it the task's leaf and switches into it; when it ends, its parent becomes the leaf
 * again and continues at once. The timed and conditional waits all pass through Suspend, which
 * fills in the task's wait condition for the scheduler to test.
 */
#include "platform/routine/Routine.h"

#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"

#include <exception>
#include <string>

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // Only a nested routine has a continuation. The outermost one marks the task done and hands
    // control back to whoever resumed it.
    if (p.continuation) {
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so that the handlers can tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
    if (task) task->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    // The child shares the parent's task, so waits inside it are recorded where the scheduler
    // looks.
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task) child.task->leaf = handle;
    return handle;
}

void WaitBase::Suspend(Routine::Handle h, WaitCondition::Phase phase, std::function<bool()> ready) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    const std::int64_t frame = Runtime::Current().GetTime().FrameCount();
    task->wait.phase = phase;
    // After suspending in frame 10, an end-of-frame wait may resume in frame 10, the others from
    // frame 11 on.
    task->wait.notBeforeFrame = phase == WaitCondition::Phase::EndOfFrame ? frame : frame + 1;
    task->wait.ready = std::move(ready);
    task->leaf = h;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    // The deadline is fixed once, at suspension, and the test only compares the clock with it.
    const double until = Runtime::Current().GetTime().Now() + seconds;
    Suspend(h, WaitCondition::Phase::AfterUpdate,
            [until] { return Runtime::Current().GetTime().Now() >= until; });
}

void WaitUnscaled::await_suspend(Routine::Handle h) const {
    const double until = Runtime::Current().GetTime().UnscaledNow() + seconds;
    Suspend(h, WaitCondition::Phase::AfterUpdate,
            [until] { return Runtime::Current().GetTime().UnscaledNow() >= until; });
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitCondition::Phase::AfterUpdate, [p = predicate] { return !p(); });
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
    // An empty handle counts as not running, so waiting on it lasts only until the next frame.
    Suspend(h, WaitCondition::Phase::AfterUpdate, [r = routine] { return !r.IsRunning(); });
}

} // namespace Engine
