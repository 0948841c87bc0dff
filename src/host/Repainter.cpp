#include "host/Repainter.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "host/Letterbox.h"

namespace mg {

std::optional<std::vector<Rect>> Repainter::draw(const Engine& engine, Log& log, Extent extent) {
    list_.begin(Letterbox(renderer_.surfaceSize()).density);
    log.guard([&] { engine.draw(); });
    std::vector<Rect> changed = list_.changedAreas();
    // A picture that the last frame left out may lie anywhere.
    if (extent == Extent::Whole || behind_) changed = {Rect::of(kScreen)};
    if (changed.empty()) return std::nullopt;
    if (extent == Extent::WholeIfChanged) changed = {Rect::of(kScreen)};
    std::vector<Rect> drawn{Rect::of(renderer_.surfaceSize())};
    log.guard([&] {
        drawn = renderer_.drawParts(
            kBlack, [&](const Rect& part) { list_.drawPart(part); }, changed);
        filledPixels_ = renderer_.filledPixels();
        behind_ = renderer_.isBehind();
        // A picture that has come to look different while the frame was drawn does so outside the parts too.
        const std::vector<Rect> restyled = list_.takeNewLooks();
        if (restyled.empty()) return;
        const std::vector<Rect> again = renderer_.drawParts(
            kBlack, [&](const Rect& part) { list_.drawPart(part); }, restyled);
        drawn.insert(drawn.end(), again.begin(), again.end());
        filledPixels_ += renderer_.filledPixels();
        behind_ = behind_ || renderer_.isBehind();
    });
    return drawn;
}

void Repainter::drawAfresh(Log& log) {
    log.guard([&] { renderer_.drawFrame(kBlack, [&] { list_.drawWhole(); }); });
    behind_ = renderer_.isBehind();
}

}  // namespace mg
