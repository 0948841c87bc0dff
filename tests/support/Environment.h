#pragma once

#include <cstdlib>
#include <string>

namespace mg {

/// A number from the environment, for tests that are short by default and can be told to try harder.
inline int numberFromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text == nullptr ? usual : std::stoi(text);
}

}  // namespace mg
