#pragma once

#include "data/Table.h"

namespace mg {

class Strings;

/// Every table and catalogue of the game. It is built once at start-up and handed out as a const reference; only its
/// owner changes it afterwards, by calling localize() when the language has been chosen.
class TotalData final {
public:
    /// Builds every table. The display texts stay empty until localize() has run.
    TotalData();

    /// Fills every display text from the string id in its `Language...` twin, in the current language.
    void localize(const Strings& strings);

    // The configuration tables.

    // The monster and raid catalogues.
};

}  // namespace mg
