/*
 * Makes armatures from the factories of their kinds, files them by id and takes them out again.
 * Creation fills in the record before on_enter_world, and destruction unregisters before
 * on_leave_world, so both call-backs see the registry already up to date.
 */
#include "core/ArmatureManager.h"

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace mg {

// Ids taken through create_armature_by_id are skipped: after 1, with 2 and 3 taken, the next is 4.
// The id is therefore free, and the result below holds a value.
int ArmatureManager::create_armature(const std::string& kind, const ArmatureRecord& record) {
    while (armatures_.contains(armature_id_begin + 1)) ++armature_id_begin;
    return *create_armature_by_id(++armature_id_begin, kind, record);
}

std::optional<int> ArmatureManager::create_armature_by_id(int id, const std::string& kind,
                                                          const ArmatureRecord& record) {
    if (armatures_.contains(id)) return std::nullopt;
    const auto factory = kinds_.find(kind);
    if (factory == kinds_.end()) throw Error("there is no armature kind \"" + kind + "\"");

    const std::shared_ptr<Armature> armature = factory->second();
    armature->m_id = id;
    armature->m_armature_type = kind;
    armature->armaturefile = record.armaturefile;
    if (record.parent != nullptr) armature->set_parent(record.parent);
    armatures_[id] = armature;
    armature->on_enter_world();
    return id;
}

void ArmatureManager::destroy_armature(int id) {
    engine_.log().debug("1:" + std::to_string(id));
    // Extracting first means that a nested call for the same id finds nothing and returns.
    const auto entry = armatures_.extract(id);
    if (entry.empty()) return;
    engine_.log().debug("2:" + std::to_string(id));
    // The engine takes a share before the call-back, so the object outlives this call even if it
    // is destroying itself.
    engine_.releaseLater(entry.mapped());
    entry.mapped()->on_leave_world();
}

void ArmatureManager::destroy_allarmature() {
    while (!armatures_.empty()) destroy_armature(armatures_.begin()->first);
    armature_id_begin = 0;
}

}  // namespace mg
