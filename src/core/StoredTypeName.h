#pragma once
// The names object files record for the types they hold: our own, so a file
// reads back the same whatever compiler or standard library built the game.
// A stored record type names itself with
//     static constexpr std::string_view kStoredTypeName = "SongRecord";
// plain values and lists have theirs here. Renaming one makes older files of
// that type unreadable: names are part of the file format.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tunefall {

template <class T>
struct StoredTypeName {
    static std::string value() { return std::string(T::kStoredTypeName); }
};

template <>
struct StoredTypeName<bool> {
    static std::string value() { return "bool"; }
};
template <>
struct StoredTypeName<int> {
    static std::string value() { return "int"; }
};
template <>
struct StoredTypeName<long long> {
    static std::string value() { return "int64"; }
};
template <>
struct StoredTypeName<float> {
    static std::string value() { return "float"; }
};
template <>
struct StoredTypeName<double> {
    static std::string value() { return "double"; }
};
template <>
struct StoredTypeName<std::string> {
    static std::string value() { return "string"; }
};
template <>
struct StoredTypeName<nlohmann::json> {
    static std::string value() { return "json"; }
};

template <class E>
struct StoredTypeName<std::vector<E>> {
    static std::string value() { return "list<" + StoredTypeName<E>::value() + ">"; }
};

template <class K, class V>
struct StoredTypeName<std::map<K, V>> {
    static std::string value() { return "map<" + StoredTypeName<K>::value() + "," + StoredTypeName<V>::value() + ">"; }
};

}  // namespace tunefall
