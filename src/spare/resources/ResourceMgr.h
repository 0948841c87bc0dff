#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "spare/resources/ResourceThreadHelper.h"

namespace mg {

class Log;

/// A queue of resource loads with call-backs. A load of the default kind is kept, and reports to the call-back of
/// its resource; a load of any other kind reports to the call-back of that kind. Its owner calls `updateTick`.
class ResourceMgr final {
public:
    using Callback = std::function<void(const ResourceLoad&)>;
    using Results = std::map<std::string, ResourceLoad>;
    using ListCallback = std::function<void(const Results&)>;

    static constexpr int kDefaultKind = 1;

    explicit ResourceMgr(Engine& engine);
    ResourceMgr(const ResourceMgr&) = delete;
    ResourceMgr& operator=(const ResourceMgr&) = delete;

    void load(int kind, ResourceType type, const std::string& name);
    /// Delivers at most one finished load.
    void updateTick();

    /// A call-back given here or below replaces the one before, with a warning.
    void loadDefault(ResourceType type, const std::string& name, Callback fn);
    /// Null until it has arrived.
    TexturePtr getDefaultRes(ResourceType type, const std::string& name) const;
    void loadImage(const std::string& name, Callback fn) { loadDefault(ResourceType::Texture, name, std::move(fn)); }
    TexturePtr getImage(const std::string& name) const { return getDefaultRes(ResourceType::Texture, name); }

    void setCbFun(int kind, Callback fn);
    void loadCb(int kind, ResourceType type, const std::string& name, Callback fn);

    /// Calls `fn` once, when all have arrived. Answers false, and loads nothing, while another list is under way.
    bool loadImageList(const std::vector<std::string>& names, ListCallback fn);

    // Self-tests that log what arrives: one picture, three by their kinds, and the same three by their names.
    void loadTest();
    bool loadTest1();
    bool loadTest2();

private:
    using Key = std::pair<ResourceType, std::string>;

    /// Several loads that report together.
    struct Batch {
        std::set<std::string> pending;
        Results results;
        ListCallback done;

        /// Answers false while the last ones are pending.
        bool begin(const std::vector<std::string>& names, ListCallback whenDone);
        void arrive(const ResourceLoad& load);
    };

    void onLoad(const ResourceLoad& load);
    bool loadImages(Batch& batch, const std::vector<std::string>& names, ListCallback fn);
    void print(std::string_view label, const ResourceLoad& load) const;
    ListCallback printing(std::string_view label) const;

    Log& log_;
    ResourceThreadHelper threadHelper;
    std::map<Key, TexturePtr> defaults_;
    std::map<Key, Callback> defaultCallbacks_;
    std::map<int, Callback> kindCallbacks_;
    Batch list_;
    Batch testByKind_;
    Batch testByName_;
};

}  // namespace mg
