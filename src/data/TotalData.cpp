#include "data/TotalData.h"

namespace mg {

TotalData::TotalData() = default;

void TotalData::localize(const Strings& /*strings*/) {}

}  // namespace mg
