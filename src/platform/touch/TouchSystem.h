#pragma once

#include "platform/event/Event.h"
#include "platform/input/InputSink.h"
#include "platform/scene/Runtime.h"
#include "platform/touch/Finger.h"
#include "platform/touch/FingerSelector.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// The fingers of one runtime. Backends (the SDL window, the TouchSimulator of tests
// and the bot) inject presses, moves and releases at any time; the system applies
// them in order at the start of the next frame (EarlyUpdate), then raise the
// downs (each after the selector picked what lies under the finger), the updates
// (every frame a finger is held, the down frame included), and the ups and taps
// (each before the selector lets go). A released finger stays listed until the
// frame after its release, so that whoever hears of the release can still find it.
// The newest touch system is the window's input sink, so the window's fingers reach it.
class TouchSystem final : public EngineSystem, public InputSink {
public:
    using InterfaceTest = std::function<bool(const Vector2& screen)>;

    explicit TouchSystem(Runtime& runtime);
    ~TouchSystem() override;

    // The touch system of the current runtime, made on first use.
    static TouchSystem& Current();

    void InjectDown(int fingerId, const Vector2& screen);
    void InjectMove(int fingerId, const Vector2& screen);
    void InjectUp(int fingerId, const Vector2& screen);

    void FingerDown(int fingerId, const Vector2& screen) override { InjectDown(fingerId, screen); }
    void FingerMove(int fingerId, const Vector2& screen) override { InjectMove(fingerId, screen); }
    void FingerUp(int fingerId, const Vector2& screen) override { InjectUp(fingerId, screen); }

    // Held fingers and those released this frame, in the order they went down.
    const std::vector<Finger*>& Fingers() const { return fingers; }
    // The held finger with this index, or null.
    Finger* FindFinger(int index) const;

    // Screen pixels times this are scaled pixels: 200 dpi over the screen's density
    // (1 when the density is unknown, as headless).
    float ScalingFactor() const { return scalingFactor; }
    void SetScreenDpi(float dpi);
    // A release is a tap within this many seconds of the press...
    float TapThreshold() const { return tapThreshold; }
    void SetTapThreshold(float seconds) { tapThreshold = seconds; }
    // ... and less than this many scaled pixels from where it went down.
    float SwipeThreshold() const { return swipeThreshold; }
    void SetSwipeThreshold(float scaledPixels) { swipeThreshold = scaledPixels; }

    // Whether a screen point lies over the user interface: the interface's own hit test
    // (UiHitTest) unless another is set here, as tests do.
    void SetInterfaceTest(InterfaceTest test) { interfaceTest = std::move(test); }
    bool IsOverInterface(const Vector2& screen) const {
        return interfaceTest && interfaceTest(screen);
    }

    FingerSelector& Selector() { return selector; }

    Event<Finger*> onFingerDown;
    Event<Finger*> onFingerUpdate;
    Event<Finger*> onFingerUp;
    Event<Finger*> onFingerTap;

    void EarlyUpdate() override;

private:
    enum class InputKind { Press, Move, Release };
    struct Input {
        InputKind kind;
        int fingerId;
        Vector2 screen;
    };

    void Apply(const Input& input);
    bool IsQuick(const Finger& finger) const;
    void Press(int fingerId, const Vector2& screen);
    void Raise();
    void Rebuild();

    Runtime* runtime;
    std::vector<Input> queued;
    std::vector<std::unique_ptr<Finger>> owned;
    std::vector<Finger*> fingers;
    FingerSelector selector;
    InterfaceTest interfaceTest;
    float scalingFactor = 1;
    float tapThreshold = 0.2f;
    float swipeThreshold = 12;
    std::uint64_t nextSerial = 1;
};

} // namespace Engine
