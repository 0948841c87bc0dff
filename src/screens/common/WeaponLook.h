#pragma once

// A gun in side view, as every window outside a fight shows it.

namespace mg {

class ArmatureNode;
class Node;
class UserManager;
struct GunConfig;

/// Adds a model, at most 600 x 280 and centred on the parent, that shows nothing until it is posed.
ArmatureNode& addWeapon(Node& parent);

/// Holds the model on the gun's look at a level; a locked gun looks as it does at level 1.
void poseWeapon(ArmatureNode& model, const GunConfig& gun, int level);

/// Holds the model on the look of the gun as the player owns it, and on its first look when not.
void poseOwnedWeapon(ArmatureNode& model, const GunConfig& gun, const UserManager& user);

/// Plays the gun's animation on from a frame.
void playWeapon(ArmatureNode& model, const GunConfig& gun, int frame);

/// The frame of a gun's animation that shows it at a level.
int lookFrame(int level);

}  // namespace mg
