#include "engine/armature/ArmatureNode.h"

#include <algorithm>
#include <numeric>

#include "engine/Engine.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/draw/Pen.h"

namespace mg {
namespace {

/// A fractional speed, summed, falls just short of the frame that it should reach.
constexpr double kSlack = 1e-6;

int wholeFrame(double frame) {
    return static_cast<int>(frame + kSlack);
}

/// Draws its children in the space of one of its parent's bones.
class BoneMount final : public Node {
public:
    BoneMount(Engine& engine, const ArmatureNode& armature, std::string bone)
        : Node(engine), armature_(armature), bone_(std::move(bone)) {}

private:
    void drawWithChildren(const Pen& pen) const override {
        Pen onBone = pen;
        // Looked up at every draw, so the children follow the animation. The bone's visibility
        // plays no part: nodes on a hidden bone are still drawn.
        onBone.transform = pen.transform * armature_.boneTransform(bone_);
        Node::drawWithChildren(onBone);
    }

    const ArmatureNode& armature_;
    std::string bone_;
};

}  // namespace

ArmatureNode::ArmatureNode(Engine& engine, const std::string& armatureName)
    : Node(engine), data_(engine.armatures().get(armatureName)), hidden_(data_->bones.size(), false) {
    setContentSize(data_->size);
    ignoreAnchor();
}

void ArmatureNode::play(const std::string& animation, int fromFrame) {
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end()) throw AssetError(data_->file, "animation " + animation, "is missing");
    animation_ = &found->second;
    gotoAndPlay(fromFrame);
}

void ArmatureNode::gotoAndPlay(int frame) {
    if (animation_ == nullptr) return;
    frame_ = std::clamp(frame, 0, animation_->frames);
    const auto& events = animation_->events;
    // The first event at or after the frame: with events at 0, 5 and 9, starting from 5 gives
    // index 1, so the one at 5 is still raised.
    nextEvent_ = std::ranges::lower_bound(events, frame_, {}, &ArmatureData::Event::frame) - events.begin();
    ++jumps_;
    setPlaying(true);
}

void ArmatureNode::gotoAndPause(int frame) {
    gotoAndPlay(frame);
    pause();
}

void ArmatureNode::setSpeed(double speed) {
    constexpr double kFastest = 1000;
    // A negative or NaN speed becomes 0. The cap bounds the loop in `onStep`, which runs once for
    // each end that is reached and would not finish at an infinite speed.
    speed_ = speed > 0 ? std::min(speed, kFastest) : 0;
}

int ArmatureNode::currentFrame() const {
    return wholeFrame(frame_);
}

void ArmatureNode::showInstead(const std::string& picture, const std::string& replacement) {
    if (standIns_.empty()) {
        standIns_.resize(data_->pictures.size());
        // Begins with each picture standing for itself. With three pictures, showing the third for
        // the first gives {2, 1, 2}. Replacements do not chain, as `shownInstead` looks up once.
        std::iota(standIns_.begin(), standIns_.end(), 0);
    }
    standIns_.at(data_->pictureIndex(picture)) = data_->pictureIndex(replacement);
}

int ArmatureNode::shownPicture(const std::string& bone) const {
    return shownInstead(data_->poseAt(animation_, frame_)[data_->boneIndex(bone)].picture);
}

int ArmatureNode::shownInstead(int picture) const {
    return picture >= 0 && !standIns_.empty() ? standIns_[picture] : picture;
}

void ArmatureNode::addToBone(const std::string& bone, const NodePtr& node) {
    add<BoneMount>(*this, data_->bones[data_->boneIndex(bone)].name).addChild(node);
}

bool ArmatureNode::hasBone(const std::string& bone) const {
    return std::ranges::find(data_->bones, bone, &ArmatureData::Bone::name) != data_->bones.end();
}

void ArmatureNode::showBone(const std::string& bone, bool shown) {
    hidden_[data_->boneIndex(bone)] = !shown;
}

bool ArmatureNode::showsBone(const std::string& bone) const {
    return shownBones()[data_->boneIndex(bone)];
}

std::vector<bool> ArmatureNode::shownBones() const {
    // A parent is listed before the bones on it.
    std::vector<bool> shown(hidden_.size());
    for (std::size_t bone = 0; bone < shown.size(); ++bone) {
        const int parent = data_->bones[bone].parent;
        shown[bone] = !hidden_[bone] && (parent < 0 || shown[parent]);
    }
    return shown;
}

Transform ArmatureNode::boneTransform(const std::string& bone) const {
    return data_->poseAt(animation_, frame_)[data_->boneIndex(bone)].transform;
}

void ArmatureNode::setPlaying(bool playing) {
    playing_ = playing;
    setStepping(playing);
}

void ArmatureNode::onStep() {
    if (!playing_) return;
    const double end = animation_->frames;
    double target = frame_ + speed_;
    // A loop's last frame coincides with its frame 0: with 10 frames, from 9.5 at speed 1, events
    // up to 10 are raised, then `target` becomes 0.5 and an event at 0 is raised too.
    for (; target + kSlack >= end; target -= end) {
        if (!raiseEventsUpTo(end)) return;
        // With a length of 0, subtracting it would never bring `target` down, so even a looping
        // animation stops here.
        if (!animation_->loop || end == 0) return pause();
        nextEvent_ = 0;
    }
    // The slack lets a target just short of the end wrap, which leaves it slightly below 0.
    raiseEventsUpTo(std::max(target, 0.0));
}

bool ArmatureNode::raiseEventsUpTo(double frame) {
    const auto& events = animation_->events;
    const unsigned jumps = jumps_;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= wholeFrame(frame)) {
        // Moved on before the handler runs, so the event is not raised twice and an index set by
        // the handler's own `play` survives.
        const ArmatureData::Event& event = events[nextEvent_++];
        frame_ = event.frame;
        // A copy, since the handler may replace `handler_` while it runs.
        if (const FrameHandler handler = handler_) {
            engine().log().guard([&] { handler({event.name, event.frame, wholeFrame(frame)}); });
        }
        if (jumps != jumps_ || !playing_ || !isRunning()) return false;
    }
    frame_ = frame;
    return true;
}

void ArmatureNode::draw(const Pen& pen) const {
    const auto poses = data_->poseAt(animation_, frame_);
    const std::vector<bool> shown = shownBones();
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(poses.size());
    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
        if (shown[bone] && poses[bone].picture >= 0 && poses[bone].opacity > 0) order.emplace_back(poses[bone].z, bone);
    }
    // Pairs sort by z and then by bone index, so at equal z the bone listed later is drawn on top.
    std::ranges::sort(order);

    for (const auto& [z, bone] : order) {
        const ArmatureData::BonePose& pose = poses[bone];
        const ArmatureData::Cutout& picture = data_->pictures[shownInstead(pose.picture)];
        Pen onBone = pen;
        onBone.transform = pen.transform * pose.transform;
        onBone.color = pen.color.withAlpha(static_cast<int>(std::lround(pen.color.a * pose.opacity)));
        onBone.stamp(*picture.texture, picture.source, picture.area, data_->bones[bone].blend);
    }
}

}  // namespace mg
