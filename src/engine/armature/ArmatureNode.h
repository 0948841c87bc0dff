#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace mg {

/// A named moment of an animation.
struct FrameEvent {
    const std::string& name;
    int originFrame = 0;   ///< The frame that carries the event.
    int currentFrame = 0;  ///< The frame that the step reaches, which may lie beyond it.
};

/// Plays the animations of a loaded armature. Its position is that of the skeleton's origin, and children are
/// placed from there. A step only advances the frame and raises events; the bones are posed when they are drawn.
class ArmatureNode final : public Node {
public:
    using FrameHandler = std::function<void(const FrameEvent&)>;

    /// An armature that has not been loaded is an Error.
    ArmatureNode(Engine& engine, const std::string& armatureName);

    const std::string& armatureName() const { return data_->name; }
    bool hasAnimation(const std::string& animation) const { return data_->animations.contains(animation); }

    /// Restarts and un-pauses; the events from that frame on follow in the next steps. An unknown animation is an
    /// AssetError. Here and below, a frame past the end is the last one.
    void play(const std::string& animation, int fromFrame = 0);
    /// Plays the current animation from a frame.
    void gotoAndPlay(int frame);
    /// Holds the current animation on a frame, raising no event.
    void gotoAndPause(int frame);
    void pause() { setPlaying(false); }
    void resume() { setPlaying(animation_ != nullptr); }
    /// False while paused, and once an animation that does not loop has ended.
    bool isPlaying() const { return playing_; }

    /// Frames a step. It outlasts `play`.
    double speed() const { return speed_; }
    void setSpeed(double speed);

    /// Empty before the first `play`.
    std::string currentAnimation() const { return animation_ != nullptr ? animation_->name : std::string(); }
    int currentFrame() const;
    /// The last frame of the current animation.
    int frameCount() const { return animation_ != nullptr ? animation_->frames : 0; }

    /// Replaces the handler. Events arrive once and in order; the handler may play, pause or remove the node.
    void onFrameEvent(FrameHandler handler) { handler_ = std::move(handler); }

    /// Shows `replacement` wherever an animation shows `picture`, such as one pose of a figure for another, until
    /// it is told otherwise. An unknown picture is an Error.
    void showInstead(const std::string& picture, const std::string& replacement);
    /// Shows the pictures that the animations name again.
    void showAsAnimated() { standIns_.clear(); }
    /// The picture that a bone shows at the current frame, -1 for none.
    int shownPicture(const std::string& bone) const;

    /// Adds a node that is drawn in a bone's space, above the skeleton. An unknown bone is an Error.
    void addToBone(const std::string& bone, const NodePtr& node);

    bool hasBone(const std::string& bone) const;
    /// Hides a bone's picture and those of the bones on it, whatever the animation keys, or shows them again. Every
    /// bone shows at first. An unknown bone is an Error.
    void showBone(const std::string& bone, bool shown);
    /// Whether the bone and every bone that it hangs on show.
    bool showsBone(const std::string& bone) const;
    /// From a bone's space to this node's, at the current frame.
    Transform boneTransform(const std::string& bone) const;

private:
    void onStep() override;
    void draw(const Pen& pen) const override;
    void setPlaying(bool playing);
    /// Answers false when a handler has taken over, and the step must not go on.
    bool raiseEventsUpTo(double frame);
    /// For each bone, whether it shows.
    std::vector<bool> shownBones() const;
    int shownInstead(int picture) const;

    std::shared_ptr<const ArmatureData> data_;
    std::vector<int> standIns_;  ///< The picture drawn for each, or empty while the animations are followed.
    const ArmatureData::Animation* animation_ = nullptr;
    FrameHandler handler_;
    std::vector<bool> hidden_;  ///< By bone.
    double frame_ = 0;
    double speed_ = 1;
    std::size_t nextEvent_ = 0;
    unsigned jumps_ = 0;  ///< Counts the changes of frame from outside, so that a step notices a handler's.
    bool playing_ = false;
};

}  // namespace mg
