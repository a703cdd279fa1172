#pragma once

namespace Engine {

// The size of the game's view in pixels. The window sets it; headless runs keep
// the default portrait phone size.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static float Aspect() { return static_cast<float>(width) / static_cast<float>(height); }
    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }

private:
    static inline int width = 540;
    static inline int height = 960;
};

} // namespace Engine
