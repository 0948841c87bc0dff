#pragma once

namespace mg {

class Node;

/// A button's call to be pressed: it swells and shrinks while its child "Alarm" flashes red.
class Pulse final {
public:
    /// `swell` is the button's scale at its largest.
    Pulse(Node& button, double swell);

    bool isOn() const { return on_; }
    /// Does nothing while the pulse is on.
    void start();
    void stop();

    /// Holds the swelling for a pause; the pulse stays on.
    void hold();
    void resume();

private:
    Node& button_;
    Node& alarm_;
    double swell_;
    bool on_ = false;
};

}  // namespace mg
