#pragma once

#include <string>

namespace mg {

/// The folder that holds the running program, ending in a slash.
std::string programFolder();

/// The game's folder among the user's data, which is made if need be. Having none is an Error.
std::string userDataFolder();

/// The user's first choice of language, such as "pt_BR"; empty when there is none.
std::string systemLocale();

}  // namespace mg
