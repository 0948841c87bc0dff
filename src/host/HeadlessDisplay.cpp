/*
 * Draws an engine's frames on an offscreen GL window and reads the pixels back. Frames go either
 * straight to the renderer or through a repainter that redraws only what changed; whether the
 * repainter exists decides this for good at construction. A frame may leave pictures out for want
 * of time, so the captures draw again until nothing is behind, while a plain draw does not.
 */
#include "host/HeadlessDisplay.h"

#include <GLES2/gl2.h>

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "host/Repainter.h"
#include "host/gl/GlRenderer.h"
#include "host/gl/GlWindow.h"

namespace mg {

// The order of the members matters: the renderer is built on the window and the repainter on the
// renderer, and they are destroyed in reverse.
struct HeadlessDisplay::Parts {
    Parts(const AssetFolder& assets, Log& log, Size pixels, Drawing drawing)
        : log(log), window(GlWindow::Mode::Headless, pixels), renderer(window, assets, log) {
        if (drawing == Drawing::Changes) repainter.emplace(renderer);
    }

    Log& log;
    GlWindow window;
    GlRenderer renderer;
    std::optional<Repainter> repainter;
    bool fresh = true;
};

HeadlessDisplay::HeadlessDisplay(const AssetFolder& assets, Log& log, Size pixels, Drawing drawing)
    : parts_(std::make_unique<Parts>(assets, log, pixels, drawing)) {}

HeadlessDisplay::~HeadlessDisplay() = default;

Renderer& HeadlessDisplay::renderer() {
    if (parts_->repainter) return parts_->repainter->renderer();
    return parts_->renderer;
}

void HeadlessDisplay::draw(const Engine& engine, Color background) {
    if (parts_->repainter) {
        // What the surface held before its first frame is nobody's.
        using enum Repainter::Extent;
        // The exchange answers the old flag and clears it, so the first draw is Whole and later
        // ones are Changes. The background is not used on this path.
        parts_->repainter->draw(engine, parts_->log, std::exchange(parts_->fresh, false) ? Whole : Changes);
    } else {
        parts_->renderer.drawFrame(background, [&] { engine.draw(); });
    }
    glFinish();
}

// Without a repainter this is a plain capture on the default black, whatever background an earlier
// draw had. With one, the engine is not asked to draw.
Bitmap HeadlessDisplay::captureAfresh(const Engine& engine) {
    if (!parts_->repainter) return capture(engine);
    do {
        parts_->repainter->drawAfresh(parts_->log);
        glFinish();
    } while (parts_->repainter->isBehind());
    return parts_->renderer.readPixels();
}

Bitmap HeadlessDisplay::pixels() const {
    return parts_->renderer.readPixels();
}

bool HeadlessDisplay::isBehind() const {
    return parts_->repainter ? parts_->repainter->isBehind() : parts_->renderer.isBehind();
}

// In Changes mode the rounds after the first repaint only what still differs, such as pictures
// decoded since.
Bitmap HeadlessDisplay::capture(const Engine& engine, Color background) {
    do {
        draw(engine, background);
    } while (isBehind());
    return parts_->renderer.readPixels();
}

void HeadlessDisplay::freeEnded() {
    parts_->renderer.freeEnded();
}

int HeadlessDisplay::drawCalls() const {
    return parts_->renderer.drawCalls();
}

double HeadlessDisplay::filledPixels() const {
    return parts_->renderer.filledPixels();
}

double HeadlessDisplay::clearedPixels() const {
    return parts_->renderer.clearedPixels();
}

double HeadlessDisplay::depthPixels() const {
    return parts_->renderer.depthPixels();
}

double HeadlessDisplay::fieldDensity() const {
    return parts_->renderer.fieldDensity();
}

}  // namespace mg
