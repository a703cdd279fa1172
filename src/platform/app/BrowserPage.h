#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The web page around the browser build. It pauses the game while the tab is hidden and
// when the page is left (the browser stops drawing a hidden page, so this cannot wait for
// a frame), and writes the player's data folder out to the browser's storage whenever a
// file in it changed: after every save, at a pause and on leaving. Outside a browser
// there is no page, and every call does nothing.
class BrowserPage {
public:
    using PauseHandler = std::function<void(bool paused)>;

    BrowserPage(std::filesystem::path dataFolder, PauseHandler onPause);
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // After each frame: persists the data folder when a file in it changed.
    void EndFrame();

    // Called by the page's event handlers.
    void OnVisibility(bool hidden);
    void OnLeave();

private:
    struct FileStamp {
        std::string name;
        std::uintmax_t size;
        std::int64_t modified;
        bool operator==(const FileStamp&) const = default;
    };
    std::vector<FileStamp> Stamps() const;
    void PersistIfChanged();

    std::filesystem::path folder;
    PauseHandler onPause;
    std::vector<FileStamp> persisted;
};

} // namespace Engine
