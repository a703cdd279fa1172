/*
 * Plays the two review steps with tasks that are already done when returned. Each request takes
 * the next flow number, even one that is set to fail.
 */
#include "platform/sdk/Review.h"

#include "platform/log/Log.h"
#include "platform/sdk/RemoteVariables.h"

namespace Engine {

std::shared_ptr<const Review::Task> Review::RequestReviewFlow() {
    ++requests;
    auto task = std::make_shared<Task>();
    task->done = true;
    if (settings.GetBool("SDK_REVIEW_FAILS", false))
        task->error = "the review service is unavailable";
    else
        task->info = Info{requests};
    return task;
}

std::shared_ptr<const Review::Task> Review::LaunchReviewFlow(const Info& info) {
    auto task = std::make_shared<Task>();
    task->done = true;
    // A default Info has flow 0 and is refused; after two requests 1 and 2 pass, 3 does not.
    if (info.flow <= 0 || info.flow > requests) {
        task->error = "no such review flow";
        return task;
    }
    ++launches;
    Log::Info("review flow " + std::to_string(info.flow) + " launched");
    return task;
}

} // namespace Engine
