#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mg {

class ArmatureLibrary;
class AssetFolder;
class Fonts;
class LayoutLibrary;
class Log;
class Node;
class Renderer;
class Scheduler;
class Texture;
class TextureCache;
class TouchDispatcher;

/// One scene and the services that its nodes share. It advances in fixed steps and knows no clock of its own,
/// and stepping never needs drawing: the same touches give the same scene whether or not anybody looks.
///
/// The engine must outlive every node made on it.
class Engine final {
public:
    /// Without a renderer the scene can be stepped but not drawn.
    Engine(const AssetFolder& assets, Log& log, Renderer* renderer = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const AssetFolder& assets() const { return assets_; }
    Log& log() const { return log_; }
    TextureCache& textures() const { return *textures_; }
    Fonts& fonts() const { return *fonts_; }
    ArmatureLibrary& armatures() const { return *armatures_; }
    LayoutLibrary& layouts() const { return *layouts_; }
    Scheduler& scheduler() const { return *scheduler_; }
    TouchDispatcher& touches() const { return *touches_; }

    /// The root of the running scene.
    Node& scene() const { return *scene_; }

    /// Advances one step: first the nodes (actions, armatures, particles), then the scheduler.
    void step();

    /// The number of the step that runs, or that ran last.
    std::int64_t stepCount() const { return stepCount_; }

    /// Draws the scene with the renderer.
    void draw() const;

    /// Has the renderer, if there is one, decode a texture ahead of its first drawing.
    void prepare(const Texture& texture) const;

    /// Keeps an object alive until the step ends, so that a call-back may end the object that called it.
    void releaseLater(std::shared_ptr<const void> object) { released_.push_back(std::move(object)); }

    /// Lets go of the scene and of every pending call-back, ahead of the objects that those refer to.
    void clear();

private:
    friend class Node;

    void stepNodes();

    const AssetFolder& assets_;
    Log& log_;
    Renderer* renderer_;
    std::int64_t stepCount_ = 0;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<ArmatureLibrary> armatures_;
    std::unique_ptr<LayoutLibrary> layouts_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::shared_ptr<Node> scene_;
    std::vector<std::shared_ptr<Node>> busyNodes_;  ///< Those with work to do, so that a step skips the rest.
    std::vector<std::shared_ptr<const void>> released_;
};

}  // namespace mg
