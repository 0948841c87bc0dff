#pragma once

#include <functional>

#include "core/Timer.h"
#include "screens/Screen.h"

namespace mg {

class RadialProgress;

struct LoadingRequest {
    std::function<void()> funLoading;  ///< Runs when the ring is full, just before the overlay hides.
};

/// The loading overlay, "CSceneLoading": a ring that fills in a second over a random tip, to cover a change of
/// screen. It is shown with a LoadingRequest.
class DlgSceneLoading final : public Screen {
public:
    explicit DlgSceneLoading(ScreenContext& context);

    void setshow(std::any request) override;
    /// A show within the second starts afresh.
    void show() override;
    void onhide(Callback done) override;

private:
    /// Draws a tip.
    void setfnt();
    void finish();

    std::function<void()> loadingFun;
    RadialProgress& left;
    timer tipTimer_;
};

}  // namespace mg
