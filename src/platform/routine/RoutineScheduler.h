#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/ObjectLife.h"

#include <memory>
#include <vector>

namespace Engine {

// Runs every started step routine. A routine belongs to the object that started it
// (usually a component) and ends when that owner is destroyed or stops it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Routine routine, const void* owner, LifeToken ownerLife);
    void StopAllOf(const void* owner);
    void Resume(WaitCondition::Phase phase, std::int64_t frame);
    std::size_t RunningCount() const;

    // The task of the routine being resumed right now: awaitables write their wait here.
    static RoutineTask* CurrentTask();

private:
    struct Entry {
        std::shared_ptr<RoutineTask> task;
        Routine::Handle root;
        const void* owner;
        LifeToken ownerLife;
    };
    void Step(Entry& entry);
    void Sweep();
    static void Destroy(Entry& entry);

    std::vector<Entry> entries;
};

} // namespace Engine
