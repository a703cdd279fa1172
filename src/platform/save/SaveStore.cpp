/*
 * Keeps named JSON values in memory and stores them as one object in a file. Open reads the file;
 * after that loading and saving touch only the document in memory, until Sync compares it with
 * what the file last held and replaces the file if they differ. The new text goes to a temporary
 * file that is flushed and then renamed over the old one, so a failed write leaves the old file
 * whole. An unreadable file is first moved aside, and if that fails, `writeBlocked` stops Replace
 * from overwriting it.
 */
#include "platform/save/SaveStore.h"

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

// Must be called straight after the failing call, before another one can change errno.
std::string LastSystemError() {
    return std::error_code(errno, std::generic_category()).message();
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than it was offered; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and flushes a whole new file; the error, if any, goes to `whyNot`.
bool WriteDurably(const std::filesystem::path& path, std::string_view bytes, std::string& whyNot) {
    // O_TRUNC clears whatever an earlier, interrupted write left under the temporary name.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        whyNot = LastSystemError();
        return false;
    }
    bool ok = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // Read before close, which could overwrite errno.
    if (!ok) whyNot = LastSystemError();
    // The descriptor is closed even after a failure, but an error from close counts only if
    // nothing failed earlier, so the first cause is kept.
    if (::close(descriptor) != 0 && ok) {
        whyNot = LastSystemError();
        ok = false;
    }
    return ok;
}

// Makes the rename itself durable: without it a power cut can bring the old name back.
bool FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool ok = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return ok;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which could be neither created nor opened.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

long long UnixTime() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

SaveStore::SaveStore(std::filesystem::path path)
    : file(std::move(path)), document(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Defaulted here, where nlohmann::json is a complete type, as unique_ptr needs in order to delete
// it. A moved-from store has no document left and may only be assigned to or destroyed.
SaveStore::SaveStore(SaveStore&& other) noexcept = default;
SaveStore& SaveStore::operator=(SaveStore&& other) noexcept = default;
SaveStore::~SaveStore() = default;

SaveStore SaveStore::Open(std::filesystem::path file) {
    SaveStore store(std::move(file));
    store.Read();
    return store;
}

void SaveStore::Read() {
    JsonObjectFile read = ReadJsonObjectFile(file, MaxFileBytes);
    if (read.status == JsonObjectFile::Status::Unreadable) SetAsideUnreadable(read.whyNot);
    // Otherwise the document stays an empty object and `onDisk` stays null, so the next Sync tries
    // to write.
    if (read.status != JsonObjectFile::Status::Read) return;
    *document = std::move(read.document);
    // A separate copy, because Save changes `document` while this one must keep showing what the
    // file holds.
    onDisk = std::make_unique<nlohmann::json>(*document);
}

void SaveStore::SetAsideUnreadable(const std::string& whyNot) {
    const std::string name = file.filename().string();
    const std::filesystem::path aside = FreeAsideName();
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        writeBlocked = true;
        Log::Error(name + " is unreadable (" + whyNot + ") and could not be moved aside (" +
                   error.message() + "); it will not be overwritten");
        return;
    }
    Log::Error(name + " is unreadable (" + whyNot + "); kept it as " + aside.filename().string() +
               " and started empty");
}

std::filesystem::path SaveStore::FreeAsideName() const {
    const std::string stem = file.string() + ".corrupt-" + std::to_string(UnixTime());
    std::filesystem::path candidate = stem;
    std::error_code error;
    // Names go by the second, so a second file within it gets a number: save.json.corrupt-1000,
    // then save.json.corrupt-1000-2.
    for (int n = 2; std::filesystem::exists(candidate, error); ++n)
        candidate = stem + "-" + std::to_string(n);
    return candidate;
}

std::optional<std::filesystem::path> SaveStore::KeepCopyAside() const {
    const std::filesystem::path aside = FreeAsideName();
    std::error_code error;
    // Copies the file on disk, without values not yet synced. With no options given, copy_file
    // refuses to overwrite an existing file.
    if (!std::filesystem::copy_file(file, aside, error)) {
        Log::Warning("could not keep a copy of " + file.filename().string() + ": " +
                     error.message());
        return std::nullopt;
    }
    return aside;
}

std::filesystem::path SaveStore::TempPath() const {
    // Beside the real file, so that the rename stays within one folder.
    return file.string() + ".tmp";
}

bool SaveStore::Has(std::string_view key) const {
    return document->contains(key);
}

std::optional<nlohmann::json> SaveStore::LoadJson(std::string_view key) const {
    const auto found = document->find(key);
    if (found == document->end()) return std::nullopt;
    return *found;
}

template <class T> T SaveStore::Load(std::string_view key, T fallback) const {
    const std::optional<nlohmann::json> value = LoadJson(key);
    if (!value) return fallback;
    // get throws when the kinds do not convert, such as text to int. Numbers do convert to one
    // another: a stored 2.7 loads as the int 2.
    try {
        return value->get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Error(file.filename().string() + ": the value of \"" + std::string(key) + "\" is a " +
                   value->type_name() + " of the wrong kind; using the default");
        return fallback;
    }
}

// The body of Load is in this source file, so a further type needs its own line here or its
// callers will not link.
template bool SaveStore::Load(std::string_view key, bool fallback) const;
template int SaveStore::Load(std::string_view key, int fallback) const;
template float SaveStore::Load(std::string_view key, float fallback) const;
template std::string SaveStore::Load(std::string_view key, std::string fallback) const;

// Changes memory only; nothing reaches the disk before Sync.
void SaveStore::Save(std::string_view key, nlohmann::json value) {
    (*document)[std::string(key)] = std::move(value);
}

bool SaveStore::Sync() {
    std::string whyNot;
    if (!FileHoldsTheValues()) {
        whyNot = Replace();
        // Updated only after a successful write, so a failed one is tried again at the next Sync.
        if (whyNot.empty()) onDisk = std::make_unique<nlohmann::json>(*document);
    }
    const std::string name = file.filename().string();
    // A folder that cannot be written stays so for a while: say it once, and again only
    // after a write has worked in between.
    if (!whyNot.empty() && !failing) Log::Error("could not save " + name + ": " + whyNot);
    if (whyNot.empty() && failing) Log::Info(name + " is saved again");
    failing = !whyNot.empty();
    return !failing;
}

bool SaveStore::FileHoldsTheValues() const {
    std::error_code error;
    // The existence check makes Sync write again when the file has been deleted, though the values
    // are unchanged.
    return onDisk && *onDisk == *document && std::filesystem::exists(file, error);
}

std::string SaveStore::Replace() const {
    if (writeBlocked) return "the unreadable file there was never moved aside";
    const std::filesystem::path folder = FolderOf(file);
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return "could not create the folder " + folder.string() + ": " + error.message();

    const std::filesystem::path temp = TempPath();
    std::string whyNot;
    if (!WriteDurably(temp, DumpJson(*document), whyNot)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return whyNot;
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        // A second error code, so that the clean-up does not wipe the rename's error before it is
        // reported.
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return "could not replace it: " + error.message();
    }
    // Only a warning: the rename has been done and the file holds the new values, so Sync counts
    // it as saved.
    if (!FlushFolder(folder))
        Log::Warning("could not flush the folder of " + file.filename().string());
    // An empty reason is how Sync recognises success.
    return {};
}

} // namespace Engine
