/*
 * Turns field positions into message text and reads the compact array and string forms of vectors,
 * rotations and colours. ReadQuat and ReadColor choose the form by trying ReadVec with each
 * length.
 */
#include "platform/reflect/JsonFields.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace Engine {

std::string FieldName::Text() const {
    // Recursion ends at the field without a parent, so parents must still be alive when the text
    // is built.
    if (!outer) return std::string(key);
    if (isElement) return outer->Text() + "[" + std::to_string(index) + "]";
    return outer->Text() + "." + std::string(key);
}

std::function<Object*()> LoadContext::Defer(const std::string& path, const FieldName& name) {
    // The slot is shared with the returned function, so it outlives this call and can still be
    // filled by a Resolve that waits for its tree.
    auto target = std::make_shared<Ref<Object>>();
    Resolve(path, RefSlot(*target), name);
    return [target] { return target->Get(); };
}

void LoadContext::ReportWrongType(const std::string& path, const std::string& field) {
    Error(field, "reference " + path + " has the wrong type");
}

} // namespace Engine

namespace Engine::detail {

bool ReadVec(const Json& node, float* out, int count) {
    if (!node.is_array() || static_cast<int>(node.size()) != count) return false;
    // All elements are checked before the first write, so a refused array leaves `out` untouched.
    for (int i = 0; i < count; ++i)
        if (!node[static_cast<std::size_t>(i)].is_number()) return false;
    for (int i = 0; i < count; ++i)
        out[i] = node[static_cast<std::size_t>(i)].get<float>();
    return true;
}

bool ReadQuat(const Json& node, Quaternion& out) {
    float v[4];
    if (ReadVec(node, v, 3)) {
        out = QuatFromEuler({v[0], v[1], v[2]});
        return true;
    }
    if (!ReadVec(node, v, 4)) return false;
    // JSON puts w last, the constructor takes it first: [0, 0, 0, 1] becomes (1, 0, 0, 0), no
    // rotation.
    out = glm::normalize(Quaternion(v[3], v[0], v[1], v[2]));
    return true;
}

bool ReadColor(const Json& node, Color& out) {
    if (node.is_string()) return Color::TryFromHex(node.get<std::string>(), out);
    float v[4];
    if (ReadVec(node, v, 4)) {
        out = Color{v[0], v[1], v[2], v[3]};
        return true;
    }
    if (!ReadVec(node, v, 3)) return false;
    out = Color{v[0], v[1], v[2], 1.0f};
    return true;
}

} // namespace Engine::detail
