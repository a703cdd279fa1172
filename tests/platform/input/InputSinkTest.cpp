/*
 * Feeds finger events through the dispatcher and checks both receivers: the installed sink gets
 * them all, while the shared pointer follows the first finger alone. The recording sink turns each
 * call into text, so one comparison at the end covers kind, finger, position and order.
 */
#include "platform/input/InputSink.h"

#include "platform/input/Pointer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RecordingSink : public Engine::InputSink {
public:
    void FingerDown(int id, const Engine::Vector2& p) override { Note("down", id, p); }
    void FingerMove(int id, const Engine::Vector2& p) override { Note("move", id, p); }
    void FingerUp(int id, const Engine::Vector2& p) override { Note("up", id, p); }
    std::vector<std::string> calls;

private:
    void Note(const char* what, int id, const Engine::Vector2& p) {
        // The casts drop fractions, which keeps the text short; the test uses whole coordinates.
        calls.push_back(std::string(what) + " " + std::to_string(id) + " " +
                        std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
};

TEST(InputSink, FingersReachTheInstalledSinkAndTheFirstOneMovesThePointer) {
    RecordingSink sink;
    Engine::SetInputSink(&sink);
    Engine::DispatchFingerDown(0, {10, 20});
    EXPECT_TRUE(Engine::Pointer::PrimaryHeld());
    Engine::DispatchFingerDown(3, {50, 60});
    Engine::DispatchFingerMove(0, {11, 21});
    Engine::DispatchFingerUp(3, {51, 61});
    EXPECT_EQ(Engine::Pointer::Position(), Engine::Vector2(11, 21))
        << "a second finger leaves the pointer alone";
    Engine::DispatchFingerUp(0, {12, 22});
    EXPECT_FALSE(Engine::Pointer::PrimaryHeld());
    // The sink lives on this test's stack, so it must be uninstalled before the test returns. The
    // two events after this must not appear in its list.
    Engine::SetInputSink(nullptr);
    Engine::DispatchFingerDown(0, {1, 1}); // dropped without a sink
    Engine::DispatchFingerUp(0, {1, 1});
    const std::vector<std::string> expected{"down 0 10,20", "down 3 50,60", "move 0 11,21",
                                            "up 3 51,61", "up 0 12,22"};
    EXPECT_EQ(sink.calls, expected);
}

} // namespace
