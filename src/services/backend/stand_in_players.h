#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace services {

/// The players that the game's own backend puts beside the real ones, in the leagues and on the coin boards, so that
/// a lone player does not rank alone. Their draws are repeatable: the same board or league shows the same names.
namespace stand_ins {

inline constexpr std::array<std::string_view, 40> names{
    "Aarav",     "Meera", "Kabir",   "Ishita", "Rohan",  "Ananya", "Vikram", "Priya",   "Arjun",  "Kavya",
    "Siddharth", "Diya",  "Karthik", "Nila",   "Farhan", "Zoya",   "Dev",    "Lakshmi", "Aditya", "Sana",
    "Rahul",     "Pooja", "Vivek",   "Tara",   "Imran",  "Aisha",  "Naveen", "Revathi", "Manav",  "Sneha",
    "Harish",    "Divya", "Yusuf",   "Gauri",  "Suresh", "Bhavna", "Omkar",  "Meenal",  "Tenzin", "Esha"};
/// Coprime with the number of names, so that one table never names a player twice.
inline constexpr std::size_t nameStride = 7;
/// The number of default pictures that every device carries.
inline constexpr int defaultPictures = 15;

/// A well-spread 64-bit draw from any value.
constexpr std::uint64_t mixed(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

/// The name of the i-th stand-in of a table drawn from `seed`.
constexpr std::string_view nameOf(std::uint64_t seed, int i) {
    return names[(seed % names.size() + static_cast<std::size_t>(i) * nameStride) % names.size()];
}

} // namespace stand_ins

} // namespace services
