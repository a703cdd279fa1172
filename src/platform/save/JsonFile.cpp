#include "platform/save/JsonFile.h"

#include "platform/log/Log.h"

#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Builds the document as nlohmann's own parser does, and refuses to nest deeper than
// the limit while it reads, so the text is read once. Strings and keys are moved in.
class BoundedDomBuilder {
public:
    using Json = nlohmann::json;

    explicit BoundedDomBuilder(Json& document) : root(document) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool key(Json::string_t& name) {
        member = &(*open.back())[std::move(name)];
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        failure = std::string("not valid JSON: ") + error.what();
        return false;
    }

    // Why the text was refused; empty when it was read.
    const std::string& Failure() const { return failure; }

private:
    template <class Value> Json* Place(Value&& value) {
        if (open.empty()) {
            root = Json(std::forward<Value>(value));
            return &root;
        }
        if (open.back()->is_array()) {
            open.back()->emplace_back(std::forward<Value>(value));
            return &open.back()->back();
        }
        *member = Json(std::forward<Value>(value));
        return member;
    }
    template <class Value> bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Json::value_t type) {
        if (open.size() >= static_cast<std::size_t>(MaxJsonNesting)) {
            failure = "nested more than " + std::to_string(MaxJsonNesting) + " levels deep";
            return false;
        }
        open.push_back(Place(type));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Json& root;
    std::vector<Json*> open; // the arrays and objects not closed yet, innermost last
    Json* member = nullptr;  // the value the last key of the innermost object names
    std::string failure;
};

} // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& whyNot) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        whyNot = "missing";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        whyNot = "not a regular file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        whyNot = "size unknown: " + error.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        whyNot = std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                 " a data file may hold";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        whyNot = "could not be read";
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& whyNot) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        whyNot = "empty";
        return std::nullopt;
    }
    nlohmann::json document;
    BoundedDomBuilder builder(document);
    if (!nlohmann::json::sax_parse(text, &builder)) {
        whyNot = builder.Failure().empty() ? "not valid JSON" : builder.Failure();
        return std::nullopt;
    }
    if (!document.is_object()) {
        whyNot = std::string("a JSON ") + document.type_name() + " where an object belongs";
        return std::nullopt;
    }
    return document;
}

JsonObjectFile ReadJsonObjectFile(const std::filesystem::path& file, std::size_t maxBytes) {
    JsonObjectFile result;
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !std::filesystem::is_symlink(file, error))
        return result;
    result.status = JsonObjectFile::Status::Unreadable;
    const std::optional<std::string> text = ReadSmallFile(file, maxBytes, result.whyNot);
    if (!text) return result;
    std::optional<nlohmann::json> parsed = ParseJsonObject(*text, result.whyNot);
    if (!parsed) return result;
    result.status = JsonObjectFile::Status::Read;
    result.document = std::move(*parsed);
    return result;
}

std::string DumpJson(const nlohmann::json& document) {
    return document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJsonCompact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Shortened(const std::string& text) {
    constexpr std::size_t shown = 40;
    return text.size() <= shown ? text : text.substr(0, shown) + "...";
}

bool EnsureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("could not create the folder " + folder.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace Engine
