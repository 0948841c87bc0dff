#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Armature.h"

namespace mg {

class Engine;

/// The registry that owns the world's armatures. A destroyed one leaves it at once but ends only with the step,
/// so an armature may destroy itself from its own call-backs.
class ArmatureManager final {
public:
    using Factory = std::function<std::shared_ptr<Armature>()>;
    using Registry = std::map<int, std::shared_ptr<Armature>>;

    explicit ArmatureManager(Engine& engine) : engine_(engine) {}

    /// Teaches the registry a kind, whose class lies in a higher folder.
    void addKind(const std::string& kind, Factory factory) { kinds_[kind] = std::move(factory); }

    /// Gives the new armature the next free id. An unknown kind is an Error, and uses the id up.
    int create_armature(const std::string& kind, const ArmatureRecord& record);
    /// Nothing when the id is taken.
    std::optional<int> create_armature_by_id(int id, const std::string& kind, const ArmatureRecord& record);
    /// Ignores an id that is not registered.
    void destroy_armature(int id);
    /// Also starts the ids again at 1.
    void destroy_allarmature();

    const Registry& armatures() const { return armatures_; }

private:
    Engine& engine_;
    std::map<std::string, Factory> kinds_;
    Registry armatures_;
    int armature_id_begin = 0;  ///< The last id issued.
};

}  // namespace mg
