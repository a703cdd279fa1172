#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <utility>

namespace Zarel::Base {

// A scripted sequence over a data record: Execute runs ExecuteCo and calls the
// callback once when it ends. Starting it again while it runs replaces the callback
// and runs a second sequence on the same instance; whichever ends first reports, and
// the other stops at its next step.
template <class T> class ZarelRoutine : public Engine::Component {
public:
    bool Running() const { return running; }

    void Execute(T data, std::function<void()> onFinished) {
        callback = std::move(onFinished);
        Engine::RoutineHandle handle = StartRoutine(Wrapper(std::move(data)));
        handle.SetKeepGoing([this] { return running; });
    }

protected:
    virtual Engine::Routine ExecuteCo(T data) = 0;

private:
    Engine::Routine Wrapper(T data) {
        running = true;
        co_await ExecuteCo(std::move(data));
        if (!running) co_return;
        running = false;
        if (callback) callback();
    }

    bool running = false;
    std::function<void()> callback;
};

} // namespace Zarel::Base
