#pragma once
// The names of an enumeration's values, read from the enumeration itself at compile time, so
// that authored data, logs and analytics spell a value as its declaration does and no list is
// typed twice. Values 0 to kMaxEnumValue are looked at; an engine-style `kName` is named "Name".
//
//   EnumName(NameItem::card)       "card"
//   EnumNameList<CameraClearFlags>()  {{"SolidColor", 0}, {"DepthOnly", 1}, {"Nothing", 2}}

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tollip {

inline constexpr int kMaxEnumValue = 63;

namespace detail {

// The compiler spells the template argument in the function's name: "... [with auto V =
// ns::Type::value; ...]" for a declared value, "(ns::Type)7" for a number that names none.
template <auto V>
constexpr std::string_view SpelledValue() {
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "V = ";
    constexpr size_t start = function.find(marker) + marker.size();
    constexpr size_t end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
}

constexpr std::string_view ValueNameOf(std::string_view spelled) {
    if (spelled.empty() || spelled.front() == '(' || (spelled.front() >= '0' && spelled.front() <= '9') ||
        spelled.front() == '-') {
        return {};
    }
    const size_t colons = spelled.rfind("::");
    std::string_view name = colons == std::string_view::npos ? spelled : spelled.substr(colons + 2);
    if (name.size() > 1 && name[0] == 'k' && name[1] >= 'A' && name[1] <= 'Z') {
        name.remove_prefix(1);
    }
    return name;
}

template <class E, int... I>
constexpr std::array<std::string_view, sizeof...(I)> ValueNames(std::integer_sequence<int, I...>) {
    return {ValueNameOf(SpelledValue<static_cast<E>(I)>())...};
}

template <class E>
inline constexpr std::array<std::string_view, kMaxEnumValue + 1> kValueNames =
    ValueNames<E>(std::make_integer_sequence<int, kMaxEnumValue + 1>{});

}  // namespace detail

// The declared name of `value`; empty for a number no value of E is declared with.
template <class E>
constexpr std::string_view EnumName(E value) {
    static_assert(std::is_enum_v<E>);
    const auto index = static_cast<long long>(value);
    if (index < 0 || index > kMaxEnumValue) {
        return {};
    }
    return detail::kValueNames<E>[static_cast<size_t>(index)];
}

// Every declared value of E with its name, in value order.
template <class E>
std::vector<std::pair<std::string, int>> EnumNameList() {
    std::vector<std::pair<std::string, int>> list;
    for (int value = 0; value <= kMaxEnumValue; ++value) {
        const std::string_view name = detail::kValueNames<E>[static_cast<size_t>(value)];
        if (!name.empty()) {
            list.emplace_back(std::string(name), value);
        }
    }
    return list;
}

}  // namespace tollip
