// Feeds arbitrary bytes to the save loader as the text of "savegame.json". The loader must
// never crash, and whatever it loads it must write back as a record that reads the same
// without mending.

#include "platform/log/Log.h"
#include "support/SaveLoaderCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto failure = Testing::CheckSaveLoader(text)) {
        std::fprintf(stderr, "save loader: %s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
