#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/text/Language.h"

namespace mg {

/// Names the language in a failure's message.
inline std::ostream& operator<<(std::ostream& out, const CountryLanguage& row) {
    return out << row.code;
}

/// Names a case of a suite over `Text_Language` by its country.
inline std::string countryOf(const testing::TestParamInfo<CountryLanguage>& info) {
    return std::string(info.param.country);
}

}  // namespace mg
