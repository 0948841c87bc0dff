/*
 * Logs each incoming text before the console runs it, so a command's answer follows it in the log.
 */
#include "spare/console/AppMessages.h"

#include "engine/base/Log.h"
#include "spare/console/DeveloperConsole.h"

namespace mg {

void AppMessages::OnRemoteDebugger(const std::string& text) const {
    log_.debug(">" + text);
    if (!text.starts_with('@')) console_.run(text);
}

}  // namespace mg
