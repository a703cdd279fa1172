/*
 * Owns the started coroutines and resumes the leaf of each once its wait is over. Start runs the
 * first step immediately and keeps an entry only if the routine is still unfinished. Resume goes
 * through the entries for one phase and frame, then Sweep destroys those that ended. Stopping
 * merely sets a flag, so a routine can stop itself while its frame is still executing.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

namespace Engine {
namespace {
RoutineTask* currentTask = nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries)
        Destroy(e);
}

RoutineTask* RoutineScheduler::CurrentTask() {
    return currentTask;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, LifeToken ownerLife) {
    if (!routine.Valid()) return {};
    Entry entry{std::make_shared<RoutineTask>(), routine.Release(), owner, std::move(ownerLife)};
    // The promise holds a plain pointer; the entry's shared pointer keeps the task alive behind
    // it.
    entry.root.promise().task = entry.task.get();
    entry.task->leaf = entry.root;
    RoutineHandle handle(entry.task);
    Step(entry);
    if (entry.task->done || entry.task->stopped) {
        entry.task->stopped = entry.task->stopped || !entry.task->done;
        Destroy(entry);
    } else {
        entries.push_back(std::move(entry));
    }
    return handle;
}

void RoutineScheduler::Step(Entry& entry) {
    // The entry may move while the routine runs (it can start others): hold the task.
    const std::shared_ptr<RoutineTask> task = entry.task;
    // A routine may start another, which nests one Step in another, so the outer task is put back
    // afterwards.
    RoutineTask* previous = currentTask;
    currentTask = task.get();
    task->running = true;
    task->leaf.resume();
    task->running = false;
    currentTask = previous;
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (Entry& e : entries)
        if (e.owner == owner) e.task->stopped = true;
}

void RoutineScheduler::Resume(WaitCondition::Phase phase, std::int64_t frame) {
    // Routines started while resuming wait for their own first step: only the
    // entries present now are considered.
    const std::size_t count = entries.size();
    // Indexing is deliberate: a resumed routine may add entries and reallocate the vector. `t`
    // stays valid because it refers to the task, not to the entry.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *entries[i].task;
        if (t.done || t.stopped || t.running) continue;
        // An entry without a life token skips this check.
        if (entries[i].ownerLife && !entries[i].ownerLife->alive) {
            t.stopped = true;
            continue;
        }
        if (t.wait.phase != phase || frame < t.wait.notBeforeFrame) continue;
        if (t.wait.ready && !t.wait.ready()) continue;
        // Asked only once the wait is over, just before resuming.
        if (t.keepGoing && !t.keepGoing()) {
            t.stopped = true;
            continue;
        }
        Step(entries[i]);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    auto finished = [](const Entry& e) {
        // A coroutine that is still executing must not be destroyed, so running entries stay.
        return !e.task->running && (e.task->done || e.task->stopped);
    };
    for (Entry& e : entries)
        if (finished(e)) Destroy(e);
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.root; }),
        entries.end());
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [](const Entry& e) { return !e.task->done && !e.task->stopped; }));
}

void RoutineScheduler::Destroy(Entry& entry) {
    // Nested routines held in the root's frame are destroyed along with it.
    if (entry.root) entry.root.destroy();
    entry.root = {};
}

} // namespace Engine
