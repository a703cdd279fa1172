#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class RemoteVariables;

// The store's in-app review. A review flow is requested first and, when the request
// succeeds, launched with the information it returned; whether the store then asks the
// player, and what they answer, the game never learns. Here both steps finish at once;
// "SDK_REVIEW_FAILS" in the remote configuration makes the request fail.
class Review {
public:
    struct Info {
        int flow = 0;
    };
    struct Task {
        bool done = false;
        // Empty when the step succeeded.
        std::string error;
        std::optional<Info> info;
    };

    explicit Review(const RemoteVariables& remoteSettings) : settings(remoteSettings) {}

    std::shared_ptr<const Task> RequestReviewFlow();
    std::shared_ptr<const Task> LaunchReviewFlow(const Info& info);

    int RequestCount() const { return requests; }
    // The flows launched with the information of a successful request.
    int LaunchCount() const { return launches; }

private:
    const RemoteVariables& settings;
    int requests = 0;
    int launches = 0;
};

} // namespace Engine
