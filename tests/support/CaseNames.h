#pragma once
// Names for the cases of parameterised tests. Without one, GoogleTest numbers
// the cases and test listings (ctest -N) show the parameter's bytes, pointers
// included, which change from build to build. With one, a listing says which
// case a test runs, the same in every build:
//
//   INSTANTIATE_TEST_SUITE_P(Table, Costs, ::testing::Values(...),
//                            halvane::test::NameCasesBy(&CostCase::what));
//
// GoogleTest refuses two cases of one name when the program starts, so a
// description that names two cases alike is found at once.

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

namespace halvane::test {

// A description as a test name, which may hold only letters, digits and '_':
// "bad/tags-mismatch.hcs" gives "bad_tags_mismatch_hcs". A sign before a
// number is spelt out, so "level -3" ("level_minus_3") stays apart from
// "level 3"; any other run of characters becomes one '_'.
inline std::string CaseName(std::string_view description) {
    const auto isWordCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
    };
    std::string name;
    bool separate = false;
    for (std::size_t i = 0; i < description.size(); ++i) {
        const char c = description[i];
        const bool sign = (c == '-' || c == '+') && (i == 0 || !isWordCharacter(description[i - 1])) &&
                          i + 1 < description.size() &&
                          std::isdigit(static_cast<unsigned char>(description[i + 1])) != 0;
        if (!sign && !isWordCharacter(c)) {
            separate = !name.empty();
            continue;
        }
        if (separate) name += '_';
        separate = false;
        if (sign) {
            name += c == '-' ? "minus" : "plus";
            separate = true;
        } else {
            name += c;
        }
    }
    return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: the case's description, given
// by a member (&TCase::What) or by a function of the case.
template <class Describe>
auto NameCasesBy(Describe describe) {
    return [describe](const auto& info) { return CaseName(std::invoke(describe, info.param)); };
}

} // namespace halvane::test
