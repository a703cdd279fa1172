#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A click the windowed run makes by itself at a frame, in window pixels from the
// top-left, so that scripted screenshots show the game after real input.
struct ScriptedTap {
    int x = 0;
    int y = 0;
    int frame = 0;
};

// The desktop build's development options (the game on a phone has none).
struct LaunchOptions {
    bool headless = false;
    bool fast = false;
    bool stats = false; // print frame-time figures at exit
    int frames = -1;    // run this many frames, then quit as the player would
    int autoplay = -1;  // levels for the bot to play
    // --mistakes P: the bot taps a wrong part with probability P before each right tap.
    double mistakes = 0;
    std::optional<std::uint32_t> seed;
    std::string saveDir;
    std::string assetsDir; // empty: found as installed games find theirs
    std::string screenshot;
    // --window WxH: the window's size in pixels (a phone's shape); 0 keeps the default.
    int windowWidth = 0;
    int windowHeight = 0;
    std::vector<ScriptedTap> taps; // --tap X,Y@FRAME, any number of times
    // --box NAME: open that box template first (a plain name: letters, digits, '_', '-').
    std::string box;
    // --level N: start on level N; 0 keeps the save's level.
    int level = 0;
};

struct ParsedOptions {
    LaunchOptions options;
    std::string error;    // empty when the command line is fine
    bool help = false;    // --help: print the usage and stop
    bool version = false; // --version: print the version and stop
};

ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args);
// One line of synopsis.
const char* LaunchUsage();
// The synopsis and every option with one line, for --help.
const char* LaunchHelp();

} // namespace Engine
