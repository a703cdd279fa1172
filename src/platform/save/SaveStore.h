#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A key-value store kept in one JSON file. Values live in memory between Open and Sync;
// Sync replaces the file atomically (temporary file, flush, rename, flush the folder), so
// a crash at any moment leaves either the previous file or the new one on disk.
//
// A file that cannot be read as a JSON object is never overwritten: it is moved aside
// as "<name>.corrupt-<unix time>" with one logged error, and the store starts empty.
class SaveStore {
public:
    // Far above any real save; a larger file is treated as damaged.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    static SaveStore Open(std::filesystem::path file);
    // A store moved from may only be destroyed or assigned to.
    SaveStore(SaveStore&& other) noexcept;
    SaveStore& operator=(SaveStore&& other) noexcept;
    ~SaveStore();

    bool Has(std::string_view key) const;
    std::optional<nlohmann::json> LoadJson(std::string_view key) const;

    // The stored value converted to T (bool, int, float or std::string), or `fallback` when
    // the key is absent or holds another type (logged).
    template <class T> T Load(std::string_view key, T fallback) const;

    void Save(std::string_view key, nlohmann::json value);

    // Writes every key to storage; false when the file could not be replaced. The first
    // failure of a run of failures is logged, and the first success after them. When the
    // file already holds every value, it is left as it is: a flush to storage can take a
    // tenth of a second, and a quit without progress has nothing to keep.
    bool Sync();

    // Copies the file as it is on disk next to itself under a fresh corrupt-name, for a
    // caller that had to mend what it read and must not lose the original on the next Sync.
    std::optional<std::filesystem::path> KeepCopyAside() const;

    const std::filesystem::path& Path() const { return file; }
    std::filesystem::path TempPath() const;

private:
    explicit SaveStore(std::filesystem::path path);
    void Read();
    void SetAsideUnreadable(const std::string& whyNot);
    std::filesystem::path FreeAsideName() const;
    // Replaces the file; why it could not, or empty.
    std::string Replace() const;
    bool FileHoldsTheValues() const;

    std::filesystem::path file;
    // Held apart so that this header needs only json_fwd.hpp.
    std::unique_ptr<nlohmann::json> document;
    // What the file holds, as last read or written; none when that is unknown.
    std::unique_ptr<nlohmann::json> onDisk;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    bool writeBlocked = false;
    bool failing = false; // the last Sync failed
};

} // namespace Engine
