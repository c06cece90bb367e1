#pragma once
// How a name sounds where the words around it depend on it: French writes
// "Chant d'Attraction" and "Ange d'Eli" but "Chant de Lumière". The game's
// names stay as they are in every language, so a message that puts one after
// such a word is marked twice, once for names starting with a vowel, and a
// language picks its words for each.

#include <string_view>

namespace halvane {

// Whether name starts with a vowel (A, E, I, O, U, Y, with or without an
// accent, in either case), after any spaces. An "h" does not count: many
// names starting with one take no elision.
bool StartsWithVowel(std::string_view name);

} // namespace halvane
