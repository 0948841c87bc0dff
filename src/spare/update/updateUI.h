#pragma once

#include <functional>
#include <memory>

namespace mg {

class Node;

/// The panel that shows an update's progress. It lies on the root scene, since it comes before the windows do.
class updateUI final {
public:
    /// `restart` sets the game's state back to "loading".
    updateUI(Node& root, std::function<void()> restart);
    ~updateUI() { distroy(); }
    updateUI(const updateUI&) = delete;
    updateUI& operator=(const updateUI&) = delete;

    void show();
    /// Shows the percentage.
    void Updata(int percent) const;
    void setok_fun(std::function<void()> handler) { onOk_ = std::move(handler); }
    /// Takes the panel away, lest it lie under the game, and restarts.
    void close() const;
    /// After this the panel shows nothing.
    void distroy();

private:
    Node& root_;
    std::function<void()> restart_;
    std::function<void()> onOk_;
    std::shared_ptr<Node> view;
};

}  // namespace mg
