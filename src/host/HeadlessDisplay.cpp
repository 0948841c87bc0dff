#include "host/HeadlessDisplay.h"

#include <GLES2/gl2.h>

#include "engine/Engine.h"
#include "host/gl/GlRenderer.h"
#include "host/gl/GlWindow.h"

namespace mg {

struct HeadlessDisplay::Parts {
    Parts(const AssetFolder& assets, Log& log, Size pixels)
        : window(GlWindow::Mode::Headless, pixels), renderer(window, assets, log) {}

    GlWindow window;
    GlRenderer renderer;
};

HeadlessDisplay::HeadlessDisplay(const AssetFolder& assets, Log& log, Size pixels)
    : parts_(std::make_unique<Parts>(assets, log, pixels)) {}

HeadlessDisplay::~HeadlessDisplay() = default;

Renderer& HeadlessDisplay::renderer() {
    return parts_->renderer;
}

void HeadlessDisplay::draw(const Engine& engine, Color background) {
    parts_->renderer.drawFrame(background, [&] { engine.draw(); });
    glFinish();
}

Bitmap HeadlessDisplay::capture(const Engine& engine, Color background) {
    do {
        draw(engine, background);
    } while (parts_->renderer.isBehind());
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

}  // namespace mg
