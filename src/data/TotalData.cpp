#include "data/TotalData.h"

namespace mg {

TotalData::TotalData(const BuildFlags& buildFlags, Links buildLinks)
    : flags(buildFlags), links(std::move(buildLinks)) {}

}  // namespace mg
