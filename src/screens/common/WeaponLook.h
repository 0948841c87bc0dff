#pragma once

// A gun in side view, as every window outside a fight shows it.

namespace mg {

class ArmatureNode;
class Node;
struct GunConfig;

/// Adds a model, at most 600 x 280 and centred on the parent, that shows nothing until it is posed.
ArmatureNode& addWeapon(Node& parent);

/// Holds the model on the gun's look at a level; a locked gun looks as it does at level 1.
void poseWeapon(ArmatureNode& model, const GunConfig& gun, int level);

/// Plays the gun's animation on from a frame.
void playWeapon(ArmatureNode& model, const GunConfig& gun, int frame);

/// Plays the last frames of the gun's animation, which end on its top look.
void showOffWeapon(ArmatureNode& model, const GunConfig& gun);

/// The frame of a gun's animation that shows it at a level.
int lookFrame(int level);

}  // namespace mg
