#pragma once

#include <functional>
#include <string>

namespace mg {

/// The way to the device's own services: its country, its shop, adverts and social networks. A host may have
/// no bridge at all.
class Bridge {
public:
    /// Takes a status ("1" success, "0" failure, "3" left to the game) and data.
    using Reply = std::function<void(const std::string& status, const std::string& data)>;

    virtual ~Bridge() = default;

    /// Sends a request of any kind, not only a payment. The reply may come inside this call, later or never.
    virtual void pay(const std::string& kind, const std::string& action, const std::string& first,
                     const std::string& second, const std::string& third, Reply reply) = 0;
};

}  // namespace mg
