/*
 * Queues resource loads and passes each finished one to a call-back. A request goes into the
 * helper's queue, updateTick takes one result out, and onLoad chooses the call-back by resource
 * for the default kind and by number for other kinds. A batch builds on this: its arrive is the
 * call-back of each of its loads, and it reports when the last awaited name has come in. No load
 * finishes unless updateTick is called.
 */
#include "spare/resources/ResourceMgr.h"

#include <fmt/core.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace mg {
namespace {

constexpr int kFirstTestKind = 2;

std::vector<std::string> testPictures() {
    return {"map1.jpg", "map2.jpg", "map3.jpg"};
}

}  // namespace

bool ResourceMgr::Batch::begin(const std::vector<std::string>& names, ListCallback whenDone) {
    if (!pending.empty()) return false;
    // The set keeps a repeated name once, so it is awaited once.
    pending = {names.begin(), names.end()};
    done = std::move(whenDone);
    // An empty list has no arrival to end it, so it reports at once. The call-back is moved out
    // first, which leaves the batch free for another begin.
    if (pending.empty() && done) std::exchange(done, {})({});
    return true;
}

void ResourceMgr::Batch::arrive(const ResourceLoad& load) {
    // Skips a name that is not awaited. With the list "a", "a" two loads are queued: the first
    // ends the batch, and the second stops here.
    if (pending.erase(load.name) == 0) return;
    results[load.name] = load;
    if (!pending.empty()) return;
    const Batch finished = std::exchange(*this, {});  // The call-back may begin the next batch.
    if (finished.done) finished.done(finished.results);
}

ResourceMgr::ResourceMgr(Engine& engine) : log_(engine.log()), threadHelper(engine) {}

void ResourceMgr::load(int kind, ResourceType type, const std::string& name) {
    print("ResourceMgr:load", {kind, type, name});
    threadHelper.addLoadingQueue(kind, type, name);
}

void ResourceMgr::updateTick() {
    if (const std::optional<ResourceLoad> finished = threadHelper.getLoadedQueue()) onLoad(*finished);
}

void ResourceMgr::onLoad(const ResourceLoad& load) {
    print("ResourceMgr:onLoad", load);
    const Key key{load.type, load.name};
    // The newest result replaces the older one, and a false second value tells that there was one.
    // A failed load is kept as null, which getDefaultRes returns just as it does for an unknown
    // name.
    if (load.kind == kDefaultKind && !defaults_.insert_or_assign(key, load.resource).second) {
        log_.debug("ResourceMgr:onLoad Warning Same Default load Res " + load.name);
    }
    // The call-back is copied because it may replace its own slot while it runs, for example by
    // asking for the same resource again. A missing entry is created empty and not called.
    if (const Callback fn = load.kind == kDefaultKind ? defaultCallbacks_[key] : kindCallbacks_[load.kind]) fn(load);
}

void ResourceMgr::loadDefault(ResourceType type, const std::string& name, Callback fn) {
    // Queuing before the call-back is set loses nothing, since delivery waits for a later
    // updateTick.
    load(kDefaultKind, type, name);
    Callback& slot = defaultCallbacks_[{type, name}];
    if (slot) log_.debug("ResourceMgr:loadDefault Warning Had Default load Res Cb " + name);
    if (!fn) log_.debug("ResourceMgr:loadDefault Warning cb nil " + name);
    slot = std::move(fn);
}

TexturePtr ResourceMgr::getDefaultRes(ResourceType type, const std::string& name) const {
    const auto found = defaults_.find({type, name});
    return found == defaults_.end() ? nullptr : found->second;
}

void ResourceMgr::setCbFun(int kind, Callback fn) {
    Callback& slot = kindCallbacks_[kind];
    if (slot) log_.debug(fmt::format("ResourceMgr:setCbFun Warning Had CbFun {}", kind));
    if (!fn) log_.debug(fmt::format("ResourceMgr:setCbFun Warning CbFun nil {}", kind));
    slot = std::move(fn);
}

void ResourceMgr::loadCb(int kind, ResourceType type, const std::string& name, Callback fn) {
    load(kind, type, name);
    setCbFun(kind, std::move(fn));
}

bool ResourceMgr::loadImageList(const std::vector<std::string>& names, ListCallback fn) {
    return loadImages(list_, names, std::move(fn));
}

bool ResourceMgr::loadImages(Batch& batch, const std::vector<std::string>& names, ListCallback fn) {
    if (!batch.begin(names, std::move(fn))) return false;
    // The call-backs hold a pointer to the batch. It stays valid because the batches are members
    // and the manager cannot be copied.
    for (const std::string& name : names) loadImage(name, std::bind_front(&Batch::arrive, &batch));
    return true;
}

void ResourceMgr::loadTest() {
    loadCb(kFirstTestKind, ResourceType::Texture, "images/begin.png",
           [this](const ResourceLoad& load) { print("ResourceMgr:loadTest", load); });
}

bool ResourceMgr::loadTest1() {
    if (!testByKind_.begin(testPictures(), printing("ResourceMgr:onLoadTest1List"))) return false;
    int kind = kFirstTestKind;
    for (const std::string& name : testPictures()) {
        // Each kind has a single call-back slot, so the three pictures take kinds 3, 4 and 5, and
        // 2 is left to loadTest.
        loadCb(++kind, ResourceType::Texture, name, std::bind_front(&Batch::arrive, &testByKind_));
    }
    return true;
}

bool ResourceMgr::loadTest2() {
    return loadImages(testByName_, testPictures(), printing("ResourceMgr:onLoadTest2List"));
}

void ResourceMgr::print(std::string_view label, const ResourceLoad& load) const {
    log_.debug(fmt::format("{} {} texture {}{}", label, load.kind, load.name, load.resource ? " loaded" : ""));
}

ResourceMgr::ListCallback ResourceMgr::printing(std::string_view label) const {
    // The label is a view that the call-back keeps, so its text must outlive the batch; the
    // callers pass literals.
    return [this, label](const Results& results) {
        for (const auto& [name, load] : results) print(label, load);
    };
}

}  // namespace mg
