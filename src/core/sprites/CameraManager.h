// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <memory>

#include "core/sprites/Camera.h"

namespace mg {

/// Knows which camera the world is seen through. At first there is none.
class CameraManager final {
public:
    /// A new camera, not made current.
    static std::shared_ptr<Camera> create_camera() { return std::make_shared<Camera>(); }
    void set_current_camera(std::shared_ptr<Camera> camera) { cur_camera = std::move(camera); }
    Camera* get_current_camera() const { return cur_camera.get(); }

private:
    std::shared_ptr<Camera> cur_camera;
};

}  // namespace mg
