#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// JSON values reached through a reference. The templates that read reflected fields and
// read and write saved records call these instead of the value's own methods, so that
// their headers need only json_fwd.hpp; the full JSON header is parsed by JsonAccess.cpp
// and by the sources that really work with JSON.
namespace Engine::JsonAccess {

bool IsNull(const nlohmann::json& value);
bool IsArray(const nlohmann::json& value);
bool IsObject(const nlohmann::json& value);

// Each reader answers false, leaving `out` alone, when the value holds another kind.
bool ReadBool(const nlohmann::json& value, bool& out);
// Integers only; a fractional number is refused.
bool ReadInteger(const nlohmann::json& value, int& out);
// Any number, converted to F; defined for char, the standard signed and unsigned integer
// types, float, double and long double.
template <class F> bool ReadNumber(const nlohmann::json& value, F& out);
bool ReadString(const nlohmann::json& value, std::string& out);

// The value as JSON text, for messages.
std::string Dump(const nlohmann::json& value);

std::size_t ArraySize(const nlohmann::json& array);
const nlohmann::json& ArrayElement(const nlohmann::json& array, std::size_t index);
// The member named `key`; null when there is none or when `value` is no object.
const nlohmann::json* FindMember(const nlohmann::json& value, std::string_view key);
// The "type" name of an object node; empty when it is not an object or the name is not a
// string (a broken file must be reported, not thrown at).
std::string TypeNameOf(const nlohmann::json& node);
// Visits an object's members in key order while `visit` answers true.
using MemberVisitor = std::function<bool(const std::string& key, const nlohmann::json& value)>;
void ForEachMember(const nlohmann::json& object, const MemberVisitor& visit);

// Building: each replaces what `value` held.
void SetNull(nlohmann::json& value);
void SetBool(nlohmann::json& value, bool flag);
void SetInt(nlohmann::json& value, int number);
void SetString(nlohmann::json& value, const std::string& text);
void SetEmptyArray(nlohmann::json& value);
void SetEmptyObject(nlohmann::json& value);
// A new null element at the end of an array, to be filled in.
nlohmann::json& Append(nlohmann::json& array);
// The member named `key` of an object, made null when it is new.
nlohmann::json& Member(nlohmann::json& object, const std::string& key);

} // namespace Engine::JsonAccess
