/*
 * Builds the layer nodes under a given root and forwards touches on the model layer to the
 * listener registry, tagged with their phase.
 */
#include "core/LayerManager.h"

#include "core/GameListener.h"
#include "engine/scene/CoarseLayer.h"

namespace mg {

void LayerManager::init(Node& root) {
    Node& layer_world = root.add<CoarseLayer>(kScreen);
    layer_terrain = &layer_world.add<Node>(kScreen);
    layer_model = &layer_world.add<Node>(kScreen);
    layer_effect = &layer_world.add<Node>(kScreen);
    // Added to the root and not to the world layer, so the windows do not share that layer's
    // transform.
    layer_ui = &root.add<Node>(kScreen);
    init_handler();
}

void LayerManager::init_handler() {
    const auto publish = [this](TouchPhase phase) {
        // Captures `this`, so the manager must outlive the touch listeners it puts on the model
        // layer.
        return [this, phase](const Touch& touch) {
            listeners_.on_event(GameListener::MAIN_EVENT_MODEL_LAYER, GameListener::SUB_EVENT_TOUCH, phase,
                                touch.position);
            return true;
        };
    };
    layer_model->addTouchListener({publish(TouchPhase::Began), publish(TouchPhase::Moved), publish(TouchPhase::Ended),
                                   publish(TouchPhase::Cancelled)});
}

}  // namespace mg
