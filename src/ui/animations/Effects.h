#pragma once

#include "engine/scene/Node.h"

/// Effects on a node's looks.
namespace mg::Effects {

/// From now on the node's own picture is drawn in grey.
inline void darkNode(Node& node) {
    node.setGrey(true);
}

}  // namespace mg::Effects
