#pragma once

#include "box/Box.h"
#include "box/BoxDB.h"
#include "platform/random/Random.h"
#include "platform/sdk/Sdk.h"
#include "save/SaveGameManager.h"
#include "support/EngineTest.h"
#include "support/ItemCatalogueFixture.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Testing {

// A box template with an archetype holding the given parts; without an archetype id
// the box carries none.
inline Json BoxNode(const std::string& name, const std::string& archetype = "",
                    const std::vector<std::string>& parts = {}) {
    Json box = {{"name", name}, {"components", Json::array({{{"type", "Box"}}})}};
    if (archetype.empty()) return box;
    Json children = Json::array();
    for (const std::string& part : parts)
        children.push_back(PartNode(part));
    Json content = {{"name", "Content"},
                    {"components", Json::array({{{"type", "Archetype"}, {"stringId", archetype}}})},
                    {"children", children}};
    box["children"] = Json::array({{{"name", "Styrofoam"}, {"children", Json::array({content})}}});
    return box;
}

// Small box catalogues made in a test, over a save game of its own (no data folder).
class BoxCatalogueTest : public Test::EngineTest {
protected:
    // The save reports that it writes no file and has no money value to follow; these
    // tests need neither.
    BoxCatalogueTest() {
        Make("SaveGameManager")->AddComponent<Zarel::SaveGameManager>();
        log.Clear();
    }

    void AddBox(const Json& node) {
        assets.AddRaw("prefabs/test/" + node["name"].get<std::string>(), node);
        added.push_back(node);
    }

    // The summary of every box added so far, as the box generator writes them, keyed by
    // reference; the catalogue then builds a box only when it hands it out.
    Json Summaries() const {
        Json summaries = Json::object();
        for (const Json& box : added) {
            Json summary = {{"id", box["name"]}, {"archetype", ""}, {"parts", Json::array()}};
            if (box.contains("children")) {
                const Json& content = box["children"][0]["children"][0];
                summary["archetype"] = content["components"][0]["stringId"];
                for (const Json& part : content["children"])
                    summary["parts"].push_back(part["name"]);
            }
            summaries["@prefabs/test/" + box["name"].get<std::string>()] = summary;
        }
        return summaries;
    }

    static Json Refs(const std::vector<std::string>& names) {
        Json refs = Json::array();
        for (const std::string& name : names)
            refs.push_back("@prefabs/test/" + name);
        return refs;
    }

    // The catalogue from size lists of box names (each key a field: "smallBoxes", ...),
    // initialised.
    Zarel::BoxDB& MakeCatalogue(const Json& fields, const std::string& name = "BoxDB") {
        Json asset = {{"type", "BoxDB"}};
        for (const auto& [field, value] : fields.items())
            asset[field] = value.is_array() && field != "levels"
                               ? Refs(value.get<std::vector<std::string>>())
                               : value;
        if (summarise) asset["summaries"] = Summaries();
        assets.AddRaw("data/test/" + name, asset);
        Zarel::BoxDB* catalogue = assets.Get<Zarel::BoxDB>("data/test/" + name);
        catalogue->Init();
        return *catalogue;
    }

    static Json SingleBoxes(const std::vector<int>& levels, int interval,
                            const std::vector<std::string>& boxes) {
        return {{"levels", levels}, {"interval", interval}, {"boxes", Refs(boxes)}};
    }

    Zarel::SaveGameManager& Save() { return *Zarel::SaveGameManager::Instance(); }
    void Solve(const std::string& archetype, int times) {
        for (int i = 0; i < times; ++i)
            Save().PuzzleSolved(Zarel::ArchetypeId(archetype));
    }

    static std::string NameOf(const Zarel::Box* box) { return box ? box->Id().Id() : "none"; }

    // How many numbers the engine's shared source gave since it was seeded with `seed`.
    static int SharedDrawsSince(std::uint32_t seed) {
        const std::uint32_t next = Engine::Random::Shared().NextUInt();
        Engine::RandomGenerator replay(seed);
        for (int draws = 0; draws < 1000; ++draws)
            if (replay.NextUInt() == next) return draws;
        return -1;
    }

    Engine::Sdk sdk;
    Engine::Sdk::Scope sdkScope{sdk};
    // MakeCatalogue writes the boxes' summaries into the catalogue.
    bool summarise = false;

private:
    std::vector<Json> added;
};

} // namespace Testing
