/*
 * Loads lettered pictures from the current language's folder and prepares a node tree's textures
 * ahead of use.
 */
#include "screens/fight/hud/HudPictures.h"

#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/widgets/ImageView.h"
#include "ui/UiContext.h"

namespace mg {

void loadWordPicture(const UiContext& game, ImageView& picture, const std::string& file) {
    picture.loadTexture(game.strings.folder() + "/ImageView/PlayUI/" + file);
}

void preparePictures(const Node& root) {
    // A node that is no image view, or has no texture, is passed over, but its children are still
    // visited.
    const auto* image = dynamic_cast<const ImageView*>(&root);
    if (image != nullptr && image->picture().texture) root.engine().prepare(*image->picture().texture);
    for (const NodePtr& child : root.children()) preparePictures(*child);
}

}  // namespace mg
