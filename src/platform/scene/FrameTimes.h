#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// Where a frame's time goes. Logic is the runtime's step without its physics; the
// window adds building the draw lists, handing them to GL, and presenting (where a
// software renderer does most of its drawing).
enum class FramePhase { Logic, Physics, DrawList, Submit, Present };

// The time of every frame of a run, phase by phase, recorded while a recorder is
// installed (`--stats`), and the spread of those times at the end. Without one the
// timers cost a branch.
class FrameTimes {
public:
    static constexpr std::size_t PhaseCount = 5;
    using Clock = std::chrono::steady_clock;

    // Milliseconds.
    struct Spread {
        double median = 0, p95 = 0, p99 = 0, worst = 0;
        std::size_t worstFrame = 0; // counted from 1
    };

    // The installed recorder, or null.
    static FrameTimes* Active() { return active; }
    // Installs `times` while the scope lives.
    class Scope {
    public:
        explicit Scope(FrameTimes& times);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameTimes* outer;
    };

    // Opens a new frame; time added before the first one is dropped.
    void BeginFrame();
    // Logic is timed around the whole step, physics inside it: a frame's logic is
    // kept without its physics.
    void Add(FramePhase phase, Clock::duration spent);

    std::size_t Frames() const;
    Spread Of(FramePhase phase) const;
    // The sum of the phases of each frame (sleeps that pace the frames left out).
    Spread Total() const;
    // A table of every phase that took time, and the whole frame.
    std::string Report() const;

private:
    using Sample = std::array<double, PhaseCount>; // milliseconds
    static Sample Exclusive(Sample sample);        // logic without physics
    void CloseFrame();
    static Spread SpreadOf(std::vector<double> values);
    std::vector<double> Column(FramePhase phase) const;

    static FrameTimes* active;
    std::vector<Sample> frames;
    Sample open{};
    bool frameOpen = false;
};

// Adds the time from its making to its end to a phase of the active recorder.
class PhaseTimer {
public:
    explicit PhaseTimer(FramePhase timed)
        : times(FrameTimes::Active()), phase(timed),
          start(times ? FrameTimes::Clock::now() : FrameTimes::Clock::time_point{}) {}
    ~PhaseTimer() {
        if (times) times->Add(phase, FrameTimes::Clock::now() - start);
    }
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    FrameTimes* times;
    FramePhase phase;
    FrameTimes::Clock::time_point start;
};

} // namespace Engine
