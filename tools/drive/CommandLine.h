#pragma once

#include <string>

namespace mg {

class Harness;

/// The text commands of marrowgate-drive (docs/driver.md): one line in, one line of JSON out.
class CommandLine final {
public:
    explicit CommandLine(Harness& harness) : harness_(harness) {}

    /// A command that fails answers {"error": ...}.
    std::string run(const std::string& line);
    bool anyFailed() const { return anyFailed_; }

private:
    Harness& harness_;
    bool anyFailed_ = false;
};

}  // namespace mg
