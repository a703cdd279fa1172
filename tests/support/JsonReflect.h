#pragma once

#include <nlohmann/json.hpp>
#include <vector>

// A minimal reading visitor for Reflect, standing in for the asset loader: it fills
// floats and lists of reflected records from JSON and leaves missing fields alone.
class JsonReflectReader {
public:
    explicit JsonReflectReader(const nlohmann::json& source) : json(source) {}

    void operator()(const char* name, float& field) {
        if (json.contains(name)) field = json[name].get<float>();
    }

    template <class T> void operator()(const char* name, T& record) {
        if (!json.contains(name)) return;
        JsonReflectReader inner(json[name]);
        record.Reflect(inner);
    }

    template <class T> void operator()(const char* name, std::vector<T>& records) {
        if (!json.contains(name)) return;
        records.clear();
        for (const nlohmann::json& item : json[name]) {
            T record;
            JsonReflectReader inner(item);
            record.Reflect(inner);
            records.push_back(record);
        }
    }

private:
    const nlohmann::json& json;
};

template <class T> T ReadReflected(const char* text) {
    T value;
    const nlohmann::json json = nlohmann::json::parse(text);
    JsonReflectReader reader(json);
    value.Reflect(reader);
    return value;
}
