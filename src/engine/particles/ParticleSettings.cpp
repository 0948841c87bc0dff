/*
 * Turns an XML property list into ParticleSettings, or builds a preset in code. PropertyList first
 * indexes the dictionary by key; `read` then takes each known key out of that index into its
 * field, so an absent key keeps the field's default. Whatever the index still holds at the end is
 * an error, which is why the check for leftovers must come after the last take.
 */
#include "engine/particles/ParticleSettings.h"

#include <charconv>
#include <map>

#include "engine/base/Error.h"
#include "engine/base/Xml.h"

namespace mg {
namespace {

/// The entries of a property list. Each is taken once, so those left over are misspelt.
class PropertyList final {
public:
    // The value of a key is the node that follows it. A key given twice keeps its last value. The
    // nodes are handles into `document_`, which must live as long as `entries_`.
    PropertyList(const AssetFolder& assets, const std::string& path) : path_(path), document_(readXml(assets, path)) {
        const pugi::xml_node dictionary = document_.child("plist").child("dict");
        if (!dictionary) throw AssetError(path, "plist", "has no dictionary");
        for (const pugi::xml_node key : dictionary.children("key")) entries_[key.child_value()] = key.next_sibling();
    }

    /// Leaves `field` alone when the key is absent.
    template <typename Field>
    void take(const std::string& key, Field& field) {
        // `extract` also removes the entry, which is what lets `rejectLeftovers` tell known keys
        // from unknown ones.
        const auto entry = entries_.extract(key);
        try {
            if (entry) parse(entry.mapped(), field);
        } catch (const Error& error) {
            // `parse` knows neither file nor key, so its message is wrapped here with both.
            throw AssetError(path_, key, error.what());
        }
    }

    // For "life" this takes "life" and "lifeVariance", and either may be absent without the other.
    void takeSpread(const std::string& key, auto& spread) {
        take(key, spread.value);
        take(key + "Variance", spread.variance);
    }

    // The map is sorted, so of two unknown keys "sped" and "gravty" the error names "gravty".
    void rejectLeftovers() const {
        if (!entries_.empty()) throw AssetError(path_, entries_.begin()->first, "is not a known key");
    }

private:
    static void parse(pugi::xml_node node, std::string& text) { text = node.child_value(); }
    // A flag is told by the element's name, not its text: one named "true" sets it, and any other
    // clears it.
    static void parse(pugi::xml_node node, bool& flag) { flag = std::string_view(node.name()) == "true"; }
    static void parse(pugi::xml_node node, Color& color) { color = Color::parse(node.child_value()); }
    // The overloads above win for their exact types, which leaves the double and int fields to
    // this one. Empty text and a number too large for the field are both errors.
    static void parse(pugi::xml_node node, auto& number) {
        const std::string_view text = node.child_value();
        if (std::from_chars(text.begin(), text.end(), number).ec != std::errc()) throw Error("is not a number");
    }

    std::string path_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> entries_;
};

}  // namespace

ParticleSettings ParticleSettings::read(const AssetFolder& assets, const std::string& path) {
    PropertyList list(assets, path);
    ParticleSettings settings;
    list.take("texture", settings.texture);
    list.take("additive", settings.additive);
    list.take("duration", settings.duration);
    list.take("emissionRate", settings.emissionRate);
    list.take("maxParticles", settings.maxParticles);
    list.take("gravityX", settings.gravity.x);
    list.take("gravityY", settings.gravity.y);
    list.take("drag", settings.drag);
    list.takeSpread("life", settings.life);
    list.takeSpread("x", settings.x);
    list.takeSpread("y", settings.y);
    list.takeSpread("angle", settings.angle);
    list.takeSpread("speed", settings.speed);
    list.takeSpread("radialAcceleration", settings.radialAcceleration);
    list.takeSpread("tangentialAcceleration", settings.tangentialAcceleration);
    list.takeSpread("startSize", settings.startSize);
    list.takeSpread("endSize", settings.endSize);
    list.takeSpread("startSpin", settings.startSpin);
    list.takeSpread("endSpin", settings.endSpin);
    list.takeSpread("startColor", settings.startColor);
    list.takeSpread("endColor", settings.endColor);
    list.rejectLeftovers();
    return settings;
}

// Designated initialisers must follow the order of the fields in the struct. Fields left out keep
// their defaults, so the duration stays `kForever`. An angle of 90 with a variance of 180 runs
// from -90 to 270, a whole turn, and a start size of 32 with 12 runs from 20 to 44.
ParticleSettings ParticleSettings::swirl(std::string texture) {
    return {.texture = std::move(texture),
            .additive = true,
            .emissionRate = 60,
            .maxParticles = 250,
            .life = {3, 0.25},
            .angle = {90, 180},
            .speed = {70, 15},
            .radialAcceleration = {-65},
            .tangentialAcceleration = {90},
            .startSize = {32, 12},
            .endSize = {10}};
}

}  // namespace mg
