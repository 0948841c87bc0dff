#pragma once

namespace mg {

class GameListener;
class Node;

/// The layer stack: terrain, models and effects of the world, and above them all the windows. The getters give
/// null before `init`.
class LayerManager final {
public:
    explicit LayerManager(GameListener& listeners) : listeners_(listeners) {}

    /// Builds a new stack under `root`.
    void init(Node& root);

    Node* get_layer_terrain() const { return layer_terrain; }
    Node* get_layer_model() const { return layer_model; }
    Node* get_layer_effect() const { return layer_effect; }
    Node* get_layer_ui() const { return layer_ui; }

private:
    /// Publishes the model layer's touches to the listener registry, without taking them from anyone.
    void init_handler();

    GameListener& listeners_;
    Node* layer_terrain = nullptr;
    Node* layer_model = nullptr;
    Node* layer_effect = nullptr;
    Node* layer_ui = nullptr;
};

}  // namespace mg
