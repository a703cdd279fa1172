/*
 * Links the page's visibility and unload events to the pause handler and to saving the data
 * folder. Changes are found by comparing a sorted list of file names, sizes and write times with
 * the list from the last persist. EndFrame, OnVisibility and OnLeave all end in that comparison,
 * and an unchanged folder costs only the scan. Outside Emscripten no event handler is registered.
 */
#include "platform/app/BrowserPage.h"

#include <algorithm>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace Engine {
namespace {

#ifdef __EMSCRIPTEN__
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* page) {
    static_cast<BrowserPage*>(page)->OnVisibility(event->hidden);
    return EM_FALSE;
}

const char* OnBeforeUnload(int, const void*, void* page) {
    static_cast<BrowserPage*>(page)->OnLeave();
    return nullptr; // leave without asking
}
#endif

} // namespace

BrowserPage::BrowserPage(std::filesystem::path dataFolder, PauseHandler pause)
    : folder(std::move(dataFolder)), onPause(std::move(pause)) {
#ifdef __EMSCRIPTEN__
    // The files present at the start form the baseline, so they do not count as a change.
    persisted = Stamps();
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    emscripten_set_beforeunload_callback(this, OnBeforeUnload);
#endif
}

BrowserPage::~BrowserPage() {
#ifdef __EMSCRIPTEN__
    // The handlers hold a raw pointer to this object, so they must be gone before it is.
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_beforeunload_callback(nullptr, nullptr);
#endif
}

void BrowserPage::EndFrame() {
#ifdef __EMSCRIPTEN__
    PersistIfChanged();
#endif
}

void BrowserPage::OnVisibility(bool hidden) {
    // Pausing comes first, so that files written by the handler are caught by the check that
    // follows.
    if (onPause) onPause(hidden);
    PersistIfChanged();
}

void BrowserPage::OnLeave() {
    if (onPause) onPause(true);
    PersistIfChanged();
}

std::vector<BrowserPage::FileStamp> BrowserPage::Stamps() const {
    std::vector<FileStamp> stamps;
    std::error_code error;
    if (folder.empty()) return stamps;
    // If the folder cannot be opened, the error overload gives an end iterator and the list stays
    // empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError)) continue;
        const auto modified = entry.last_write_time(fileError).time_since_epoch().count();
        stamps.push_back({entry.path().string(), entry.file_size(fileError),
                          static_cast<std::int64_t>(modified)});
    }
    // Directory order is unspecified and the lists are compared position by position, so unsorted
    // lists could differ without any change.
    std::sort(stamps.begin(), stamps.end(),
              [](const FileStamp& a, const FileStamp& b) { return a.name < b.name; });
    return stamps;
}

void BrowserPage::PersistIfChanged() {
    std::vector<FileStamp> now = Stamps();
    if (now == persisted) return;
    persisted = std::move(now);
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module.boxwrightPersist(); });
#endif
}

} // namespace Engine
