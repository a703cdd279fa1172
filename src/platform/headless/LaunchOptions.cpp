/*
 * Turns the command line into a ParsedOptions in one pass from left to right. ParseLaunchOptions
 * matches each argument against the known options, and small helpers check the values that must be
 * numbers, taps, sizes or plain names. The first bad argument ends the pass with a message in the
 * error field. Options read before it stay set, and a rejected value may be stored too, so a
 * caller has to look at the error before using the options.
 */
#include "platform/headless/LaunchOptions.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace Engine {
namespace {

// Succeeds only if the whole text is one number that fits T: "12x" stops early, "" has no digits,
// and "+5" or " 5" is refused. For "12x" the result is false although `out` already holds 12, so
// callers must go by the return value.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The browser build's standard library has no floating-point from_chars; strtod reads
// the same plain decimals (the game never changes the C locale). Leading blanks, which
// strtod would skip, are refused as from_chars refuses them.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* stop = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &stop);
    // Overflow such as "1e999" sets errno, which is why it is cleared before the call. The end
    // check refuses trailing text.
    return errno == 0 && stop == text.c_str() + text.size();
}

// For "120,300@45" the comma is at 3 and the @ at 7, so x is "120", y is the 3 characters from 4,
// and the frame is "45". An @ before the comma is refused first, as the length of y would
// otherwise wrap around to a huge value.
bool ParseTap(const std::string& text, ScriptedTap& tap) {
    const auto comma = text.find(',');
    const auto at = text.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
    return ParseNumber(text.substr(0, comma), tap.x) &&
           ParseNumber(text.substr(comma + 1, at - comma - 1), tap.y) &&
           ParseNumber(text.substr(at + 1), tap.frame) && tap.x >= 0 && tap.y >= 0 &&
           tap.frame >= 0;
}

// Sizes from 100 to 4000 pixels a side.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "540x960" gives 540 and 960; a second x stays in the height text
    // and makes it fail.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width >= 100 && height >= 100 && width <= 4000 && height <= 4000;
}

// A template's file name and nothing more: no folder, no way out of the boxes' folder.
bool IsPlainName(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

} // namespace

// The option lists here and in LaunchHelp are plain text, separate from the branches in
// ParseLaunchOptions: a new option has to be added in all three places. This text has no final
// newline, while the help ends with one.
const char* LaunchUsage() {
    return "usage: boxwright [--headless] [--fast] [--frames N] [--autoplay N] [--mistakes P]\n"
           "                 [--seed S] [--save-dir DIR] [--assets DIR] [--screenshot FILE]\n"
           "                 [--tap X,Y@FRAME] [--window WxH] [--box NAME] [--level N]\n"
           "                 [--stats] [--help] [--version]";
}

const char* LaunchHelp() {
    return "Boxwright: open cardboard boxes, build furniture, furnish a house.\n"
           "\n"
           "options:\n"
           "  --headless         run without a window, at a fixed step of 1/60 s\n"
           "  --fast             do not pace frames to the clock\n"
           "  --frames N         run N frames, then quit as the player would\n"
           "  --autoplay N       let the bot play N levels, then quit\n"
           "  --mistakes P       before each right tap the bot taps a wrong part with\n"
           "                     probability P (0 to 1), drawn from --seed\n"
           "  --seed S           seed of the game's random source\n"
           "  --save-dir DIR     folder of the save, analytics, store and remote configuration\n"
           "  --assets DIR       folder of the game's assets (default: found beside the game)\n"
           "  --screenshot FILE  write the last frame of a windowed run as PNG\n"
           "  --tap X,Y@FRAME    click at window pixel X,Y at that frame (repeatable)\n"
           "  --window WxH       size of the window in pixels (default 540x960)\n"
           "  --box NAME         open the box template NAME first (prefabs/boxes/NAME)\n"
           "  --level N          start on level N\n"
           "                     (either one plays on a fresh save unless --save-dir is given)\n"
           "  --stats            print frame times at exit (median, 95th, 99th percentile,\n"
           "                     worst), split into logic, physics, drawing and presenting\n"
           "  --help             print this help and exit\n"
           "  --version          print the version and exit\n";
}

ParsedOptions ParseLaunchOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    LaunchOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // Steps `i` onto the next argument, so each branch may call it only once and only after
        // testing hasValue. The argument is taken as the value whatever it starts with. A value
        // option that comes last fails its hasValue test and falls through to the final else,
        // which reports it as incomplete.
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (a == "--help")
            parsed.help = true;
        else if (a == "--version")
            parsed.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--fast")
            o.fast = true;
        else if (a == "--stats")
            o.stats = true;
        else if (a == "--frames" && hasValue) {
            // Zero is accepted here, although a negative count is not.
            if (!ParseNumber(value(), o.frames) || o.frames < 0)
                parsed.error = "--frames needs a whole number";
        } else if (a == "--autoplay" && hasValue) {
            if (!ParseNumber(value(), o.autoplay) || o.autoplay < 0)
                parsed.error = "--autoplay needs a whole number";
        } else if (a == "--mistakes" && hasValue) {
            // Written as a negated range so that "nan", which strtod accepts, is refused too: its
            // comparisons are all false.
            if (!ParseNumber(value(), o.mistakes) || !(o.mistakes >= 0 && o.mistakes <= 1))
                parsed.error = "--mistakes needs a probability from 0 to 1";
        } else if (a == "--seed" && hasValue) {
            // Parsed into a local first, so a bad seed leaves o.seed untouched. Being unsigned
            // 32-bit, it refuses "-1" and 4294967296.
            std::uint32_t seed = 0;
            if (ParseNumber(value(), seed))
                o.seed = seed;
            else
                parsed.error = "--seed needs a whole number";
        } else if (a == "--save-dir" && hasValue)
            o.saveDir = value();
        else if (a == "--assets" && hasValue)
            o.assetsDir = value();
        else if (a == "--screenshot" && hasValue)
            o.screenshot = value();
        else if (a == "--window" && hasValue) {
            if (!ParseSize(value(), o.windowWidth, o.windowHeight))
                parsed.error = "--window needs WxH, from 100 to 4000 pixels a side";
        } else if (a == "--box" && hasValue) {
            o.box = value();
            if (!IsPlainName(o.box))
                parsed.error =
                    "--box needs the plain name of a box template (letters, digits, _ and -)";
        } else if (a == "--level" && hasValue) {
            if (!ParseNumber(value(), o.level) || o.level < 1 || o.level > 100000)
                parsed.error = "--level needs a whole number from 1 to 100000";
        } else if (a == "--tap" && hasValue) {
            // Taps add up in the order given, while repeating a single-value option keeps the last
            // one.
            ScriptedTap tap;
            if (ParseTap(value(), tap))
                o.taps.push_back(tap);
            else
                parsed.error = "--tap needs X,Y@FRAME in whole numbers";
        } else
            parsed.error = "unknown or incomplete option: " + a;
        // Stopping here keeps the first error from being overwritten by a later one. --help and
        // --version do not stop the pass, so either can be set together with an error.
        if (!parsed.error.empty()) break;
    }
    return parsed;
}

} // namespace Engine
