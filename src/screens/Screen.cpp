/*
 * Records an exception in the log before its one-line reason goes to fail.
 */
#include "screens/Screen.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace mg {

void ScreenContext::failToOpen(const std::exception& exception) const {
    engine.log().explain(exception);
    fail(std::string("the game cannot open its windows: ") + exception.what());
}

}  // namespace mg
