#pragma once

#include <string>

namespace mg {

/// The root of the checkout that this program was built from.
std::string sourceRoot();

/// The checkout's assets folder.
std::string sourceAssets();

}  // namespace mg
