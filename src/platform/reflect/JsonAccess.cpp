/*
 * Gives templates plain functions over JSON values, so the JSON library's own calls are compiled
 * here. The readers test the value's kind before converting, so a mismatch is answered with false
 * instead of an exception. The builders change the tree in place, and Append and Member hand back
 * references through which a caller fills in nested values.
 */
#include "platform/reflect/JsonAccess.h"

#include <nlohmann/json.hpp>

namespace Engine::JsonAccess {

bool IsNull(const nlohmann::json& value) {
    return value.is_null();
}
bool IsArray(const nlohmann::json& value) {
    return value.is_array();
}
bool IsObject(const nlohmann::json& value) {
    return value.is_object();
}

bool ReadBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadInteger(const nlohmann::json& value, int& out) {
    // The test is on how the number is stored, so 2 passes but 2.0 is refused.
    if (!value.is_number_integer()) return false;
    out = value.get<int>();
    return true;
}

template <class F> bool ReadNumber(const nlohmann::json& value, F& out) {
    if (!value.is_number()) return false;
    // Reading into an integer type drops the fraction: 2.7 read as int gives 2.
    out = value.get<F>();
    return true;
}

// The template's body is visible only in this source, so a type left out of this list compiles in
// a caller but fails to link.
template bool ReadNumber(const nlohmann::json&, char&);
template bool ReadNumber(const nlohmann::json&, signed char&);
template bool ReadNumber(const nlohmann::json&, unsigned char&);
template bool ReadNumber(const nlohmann::json&, short&);
template bool ReadNumber(const nlohmann::json&, unsigned short&);
template bool ReadNumber(const nlohmann::json&, int&);
template bool ReadNumber(const nlohmann::json&, unsigned int&);
template bool ReadNumber(const nlohmann::json&, long&);
template bool ReadNumber(const nlohmann::json&, unsigned long&);
template bool ReadNumber(const nlohmann::json&, long long&);
template bool ReadNumber(const nlohmann::json&, unsigned long long&);
template bool ReadNumber(const nlohmann::json&, float&);
template bool ReadNumber(const nlohmann::json&, double&);
template bool ReadNumber(const nlohmann::json&, long double&);

bool ReadString(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::string Dump(const nlohmann::json& value) {
    return value.dump();
}

std::size_t ArraySize(const nlohmann::json& array) {
    return array.size();
}

const nlohmann::json& ArrayElement(const nlohmann::json& array, std::size_t index) {
    // The index is not checked here; it must be below ArraySize.
    return array[index];
}

const nlohmann::json* FindMember(const nlohmann::json& value, std::string_view key) {
    // On a value that is no object, find gives end(), which becomes null here. The pointer
    // returned refers into `value` and lasts no longer than that member.
    const auto found = value.find(key);
    return found != value.end() ? &*found : nullptr;
}

void ForEachMember(const nlohmann::json& object, const MemberVisitor& visit) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!visit(it.key(), it.value())) return;
}

void SetNull(nlohmann::json& value) {
    value = nullptr;
}
void SetBool(nlohmann::json& value, bool flag) {
    value = flag;
}
void SetInt(nlohmann::json& value, int number) {
    value = number;
}
void SetString(nlohmann::json& value, const std::string& text) {
    value = text;
}
void SetEmptyArray(nlohmann::json& value) {
    value = nlohmann::json::array();
}
void SetEmptyObject(nlohmann::json& value) {
    value = nlohmann::json::object();
}

nlohmann::json& Append(nlohmann::json& array) {
    // A null value turns into an array on the first push. Growing the array may move its elements,
    // so a reference from an earlier Append must not be used after the next one.
    array.push_back(nullptr);
    return array.back();
}

nlohmann::json& Member(nlohmann::json& object, const std::string& key) {
    // A null value becomes an object here, and a member that already exists is returned with its
    // contents kept.
    return object[key];
}

std::string TypeNameOf(const nlohmann::json& node) {
    const nlohmann::json* type = FindMember(node, "type");
    std::string name;
    if (type) ReadString(*type, name);
    return name;
}

} // namespace Engine::JsonAccess
