/*
 * Collects the milliseconds each frame spends per phase and reduces them to a median, percentiles
 * and the worst frame. BeginFrame stores the frame before and opens a new one, Add sums into the
 * open one, and the queries read the stored frames plus the open one, so the last frame counts
 * without a closing call. Timers reach the recorder through a static pointer that a Scope sets.
 */
#include "platform/scene/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

constexpr std::array<const char*, FrameTimes::PhaseCount> PhaseNames{
    "logic", "physics", "draw list", "submission", "present"};

std::size_t Index(FramePhase phase) {
    return static_cast<std::size_t>(phase);
}

// The nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double percent) {
    // With 10 values, 50 percent gives rank 5 (index 4) and 95 percent gives 9.5, rounded up to
    // rank 10, the largest. The values must not be empty, which SpreadOf ensures.
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string Row(const char* name, const FrameTimes::Spread& s) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-11s %8.2f %8.2f %8.2f %8.2f  (frame %zu)\n", name,
                  s.median, s.p95, s.p99, s.worst, s.worstFrame);
    return line;
}

} // namespace

FrameTimes* FrameTimes::active = nullptr;

// Scopes nest: each restores the recorder it replaced, so they must end in the reverse order of
// their making.
FrameTimes::Scope::Scope(FrameTimes& times) : outer(active) {
    active = &times;
}

FrameTimes::Scope::~Scope() {
    active = outer;
}

void FrameTimes::BeginFrame() {
    if (frameOpen) CloseFrame();
    open = {};
    frameOpen = true;
}

void FrameTimes::Add(FramePhase phase, Clock::duration spent) {
    if (frameOpen) open[Index(phase)] += std::chrono::duration<double, std::milli>(spent).count();
}

// Works on a copy, so the open frame stays raw and can be queried while time is still added. Logic
// 5 with physics 2 becomes 3; physics without logic gives 0, not a negative time.
FrameTimes::Sample FrameTimes::Exclusive(Sample sample) {
    double& logic = sample[Index(FramePhase::Logic)];
    logic = std::max(0.0, logic - sample[Index(FramePhase::Physics)]);
    return sample;
}

void FrameTimes::CloseFrame() {
    frames.push_back(Exclusive(open));
    frameOpen = false;
}

std::size_t FrameTimes::Frames() const {
    return frames.size() + (frameOpen ? 1 : 0);
}

std::vector<double> FrameTimes::Column(FramePhase phase) const {
    std::vector<double> values;
    values.reserve(Frames());
    for (const Sample& s : frames)
        values.push_back(s[Index(phase)]);
    if (frameOpen) values.push_back(Exclusive(open)[Index(phase)]);
    return values;
}

FrameTimes::Spread FrameTimes::SpreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    // Found before sorting, which loses the frame positions; among equal times the earliest frame
    // is named.
    const auto worst = std::max_element(values.begin(), values.end());
    s.worst = *worst;
    s.worstFrame = static_cast<std::size_t>(worst - values.begin()) + 1;
    std::sort(values.begin(), values.end());
    s.median = Percentile(values, 50);
    s.p95 = Percentile(values, 95);
    s.p99 = Percentile(values, 99);
    return s;
}

FrameTimes::Spread FrameTimes::Of(FramePhase phase) const {
    return SpreadOf(Column(phase));
}

FrameTimes::Spread FrameTimes::Total() const {
    // Summed frame by frame, because the spreads of phases do not add up: phases of 1 and 9 ms,
    // then 9 and 1, make two frames of 10, not a worst of 18.
    std::vector<double> totals(Frames(), 0.0);
    for (std::size_t p = 0; p < PhaseCount; ++p) {
        const std::vector<double> column = Column(static_cast<FramePhase>(p));
        for (std::size_t f = 0; f < totals.size(); ++f)
            totals[f] += column[f];
    }
    return SpreadOf(std::move(totals));
}

std::string FrameTimes::Report() const {
    std::string text = "frame times: " + std::to_string(Frames()) +
                       " frames, in ms (pacing sleeps left out)\n" +
                       "  phase         median      95%      99%    worst\n";
    for (std::size_t p = 0; p < PhaseCount; ++p) {
        const Spread s = Of(static_cast<FramePhase>(p));
        if (s.worst > 0) text += Row(PhaseNames[p], s);
    }
    return text + Row("frame", Total());
}

} // namespace Engine
