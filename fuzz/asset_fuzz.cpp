// Feeds arbitrary bytes to the asset database as a data asset and as a template, with
// every type of the game registered. It must never crash, and it must never fail
// silently: an input that does not load is logged.

#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "support/FuzzFile.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    const std::filesystem::path root = Fuzz::ScratchFolder() / "assets";
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "prefabs");
    const std::string_view text = Fuzz::AsText(data, size);
    Fuzz::WriteFile(root / "data" / "Fuzzed.json", text);
    Fuzz::WriteFile(root / "prefabs" / "Fuzzed.json", text);

    Engine::Runtime runtime;
    Engine::AssetDatabase assets(root);
    runtime.SetAssets(&assets);
    Engine::LogCapture log;
    const bool asset = assets.FindAsset("data/Fuzzed") != nullptr;
    const bool errorsAfterAsset = !log.Errors().empty();
    const bool templ = assets.Template("prefabs/Fuzzed") != nullptr;
    if (!asset && !errorsAfterAsset) {
        std::fprintf(stderr, "asset: a data asset failed to load without an error\n");
        std::abort();
    }
    if (!templ && log.Errors().empty()) {
        std::fprintf(stderr, "asset: a template failed to build without an error\n");
        std::abort();
    }
    return 0;
}
