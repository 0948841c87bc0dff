/*
 * Builds a menu button from picture paths and plays a sound before it reports a click. The drag
 * test stands apart: `tap` does not consult it, so an owner must feed it and ask for the result.
 */
#include "spare/widgets/ExtPictureItem.h"

#include "core/GameWorld.h"

namespace mg {
namespace {

constexpr double kDragFrom = 10;

NodePtr spriteOf(Engine& engine, const std::string& path) {
    return path.empty() ? nullptr : std::make_shared<Sprite>(engine, path);
}

}  // namespace

ExtPictureItem::ExtPictureItem(GameWorld& world, const std::string& normal, const std::string& selected,
                               const std::string& disabled)
    : ExtPictureItem(world, {std::make_shared<Sprite>(world.engine, normal), spriteOf(world.engine, selected),
                             spriteOf(world.engine, disabled)}) {}

bool ExtPictureItem::touch_began(double x, double y) {
    touchBeginPoint = {x, y};
    isdown = true;
    return true;
}

void ExtPictureItem::touch_moved(double x, double y) {
    // A move of exactly 10, as from (0, 0) to (6, 8), still counts as near. Once cleared, the flag
    // stays so until the next `touch_began`, even if the finger comes back.
    if ((Vec2{x, y} - touchBeginPoint).length() > kDragFrom) isdown = false;
}

void ExtPictureItem::tap() {
    // The flag mutes only the sound; the click goes through either way.
    if (world_.game_manager.getEffSongState()) world_.audio.playEffect("sounds/key.wav");
    click();
}

}  // namespace mg
