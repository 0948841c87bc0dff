/*
 * Gives the checkout's paths from MG_SOURCE_DIR, fixed at compile time.
 */
#include "harness/SourceTree.h"

namespace mg {

std::string sourceRoot() {
    return MG_SOURCE_DIR;
}

std::string sourceAssets() {
    return sourceRoot() + "/assets";
}

}  // namespace mg
