#pragma once

#include <vector>

#include "spare/widgets/ExtPictureItem.h"

namespace mg {

/// A row of titled tabs, counted from 1, with a marker on the active one.
class tabBtn final : public AbstractNode {
public:
    /// Having no title is an Error.
    tabBtn(GameWorld& world, const std::string& normal, const std::string& selected,
           const std::vector<std::string>& titles);

    /// Makes a tab active, without the call-back.
    void tabFunCall(int tab);
    void setMaker(int tab) { tabFunCall(tab); }
    int getMaker() const { return maker; }
    /// Called after a click has made a tab active.
    void setClickFun(std::function<void()> callback);

private:
    std::vector<std::unique_ptr<ExtPictureItem>> BtnData;
    int maker = 1;
    Node* MakerBtn = nullptr;
};

}  // namespace mg
