/*
 * Builds small effects from engine nodes. The shine only supplies an endless to-and-fro action to
 * the general clip. The text box has its text cut into lines, lays them out on a page of labels,
 * and paints that page into a picture on the coloured box.
 */
#include "spare/animations/MoreEffects.h"

#include <algorithm>
#include <bit>

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"

namespace mg::Effects {

NodePtr Clipping(const NodePtr& stencil, const NodePtr& content, Action action) {
    auto clip = std::make_shared<ClippingNode>(stencil->engine(), stencil, false);
    clip->setContentSize(stencil->contentSize());
    clip->addChild(stencil, 1);
    clip->addChild(content, 2);
    content->setPosition({-stencil->contentSize().width, 0});
    content->runAction(std::move(action));
    return clip;
}

NodePtr ClippingRepeat(const NodePtr& stencil, const NodePtr& content) {
    constexpr double kSweepSeconds = 2;
    const Vec2 right{stencil->contentSize().width, 0};
    return Clipping(
        stencil, content,
        act::repeatForever(act::sequence(act::moveTo(kSweepSeconds, right), act::moveTo(kSweepSeconds, -right))));
}

// Walks the text once and tracks the width used on the current line. With width 30 and font size
// 20 an ASCII character takes 10, so three fit and a fourth, at 30 + 10 > 30, opens a new line. An
// empty text still gives one empty line.
std::vector<std::string> breakLines(std::string_view text, double width, double fontSize) {
    std::vector<std::string> lines(1);
    double used = 0;
    while (!text.empty()) {
        // The leading ones of a character's first byte count its bytes.
        const int bytes = std::max(1, std::countl_one(static_cast<unsigned char>(text.front())));
        const std::string_view character = text.substr(0, bytes);
        // A character cut off by the end of the text is shorter than `bytes`, so its real size is
        // removed.
        text.remove_prefix(character.size());

        const double advance = bytes == 1 ? fontSize / 2 : fontSize;
        // Without `used > 0`, a character wider than the whole line would leave an empty line
        // before it.
        if (character == "&" || (used > 0 && used + advance > width)) {
            lines.emplace_back();
            used = 0;
        }
        if (character == "&") continue;
        lines.back() += character;
        used += advance;
    }
    return lines;
}

NodePtr drawStringCoLor(Engine& engine, std::string_view text, Vec2 center, Size size, double fontSize) {
    const auto page = std::make_shared<Node>(engine);
    double top = size.height;
    for (const std::string& line : breakLines(text, size.width, fontSize)) {
        Label& label = page->add<Label>(line, "", fontSize);
        label.setAnchor({0.5, 1});
        label.setPosition({size.width / 2, top});
        // With height 100 and font size 20 the tops of the lines are at 100, 80 and 60.
        top -= fontSize;
    }

    auto box = std::make_shared<ColorLayer>(engine, Color{255, 0, 0}, size);
    box->setPosition(center - size.center());
    RenderTexture& picture = box->add<RenderTexture>(size);
    picture.setPosition(size.center());
    picture.paint(page);
    return box;
}

std::shared_ptr<ParticleEmitter> GetParticleSwirl(Engine& engine, const std::string& texture, Color color, Vec2 at) {
    ParticleSettings settings = ParticleSettings::swirl(texture);
    settings.emissionRate = 500;
    settings.startColor.value = settings.endColor.value = color;
    settings.duration = 0.5;
    settings.speed = {100, 30};
    settings.life.value = 0.5;
    settings.startSize = {5, 5};
    settings.angle.value = 0;
    auto swirl = std::make_shared<ParticleEmitter>(engine, std::move(settings));
    swirl->setPosition(at);
    return swirl;
}

}  // namespace mg::Effects
