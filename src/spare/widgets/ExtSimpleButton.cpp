/*
 * Builds a menu button from three frames of one sheet, and logs each tap before passing it on as a
 * click.
 */
#include "spare/widgets/ExtSimpleButton.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "spare/resources/ResMgr.h"

namespace mg {
namespace {

NodePtr spriteOf(Engine& engine, const std::string& sheet, int key) {
    auto sprite = std::make_shared<Sprite>(engine);
    // A missing frame leaves an empty sprite, not a null one, so `MenuItem` draws that sprite and
    // does not fall back on the normal look.
    if (const std::optional<SpriteFrame> frame = ResMgr::GetUIFrame(engine, sheet, key)) sprite->setFrame(*frame);
    return sprite;
}

}  // namespace

ExtSimpleButton::ExtSimpleButton(Engine& engine, const std::string& sheet, int normalKey, int selectedKey,
                                 int disabledKey)
    : MenuButton({spriteOf(engine, sheet, normalKey), spriteOf(engine, sheet, selectedKey),
                  spriteOf(engine, sheet, disabledKey)}) {}

void ExtSimpleButton::tap() {
    view->engine().log().debug("ExtSimpleButton:tap");
    click();
}

}  // namespace mg
