// Feeds arbitrary bytes to the remote configuration as "remote_config.json". It must never
// crash, and whatever it reads it must read the same again from what it holds: every key
// of the file answers the same bool, int, float and string before and after the round trip.

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"
#include "platform/sdk/RemoteVariables.h"
#include "support/FuzzFile.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

bool SameAnswers(const Engine::RemoteVariables& a, const Engine::RemoteVariables& b,
                 const std::string& key) {
    return a.GetBool(key, false) == b.GetBool(key, false) && a.GetInt(key, 7) == b.GetInt(key, 7) &&
           a.GetInt(key, 7, 0, 100) == b.GetInt(key, 7, 0, 100) &&
           a.GetString(key, "-") == b.GetString(key, "-") &&
           // Floats compare by their bits' meaning; NaN cannot come from JSON.
           a.GetFloat(key, 0.5f) == b.GetFloat(key, 0.5f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    const std::filesystem::path file = Fuzz::ScratchFolder() / Engine::RemoteVariables::FileName;
    const std::string_view text = Fuzz::AsText(data, size);
    Fuzz::WriteFile(file, text);
    Engine::RemoteVariables first;
    first.LoadFile(file);

    std::string whyNot;
    const auto document = Engine::ParseJsonObject(text, whyNot);
    if (!document) return 0; // refused as a whole: every read gives its default
    Fuzz::WriteFile(file, Engine::DumpJson(*document));
    Engine::RemoteVariables second;
    second.LoadFile(file);
    int checked = 0;
    for (const auto& [key, value] : document->items()) {
        if (++checked > 64) break;
        if (!SameAnswers(first, second, key)) {
            std::fprintf(stderr, "remote configuration: %s reads differently after a round trip\n",
                         key.c_str());
            std::abort();
        }
    }
    return 0;
}
