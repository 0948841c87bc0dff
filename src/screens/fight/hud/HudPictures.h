#pragma once

#include <string>

namespace mg {

class ImageView;
class Node;
struct UiContext;

/// Gives a picture of the HUD the current language's version of `file`.
void loadWordPicture(const UiContext& game, ImageView& picture, const std::string& file);

/// Decodes every picture under a node, hidden ones too, so that none stalls the frame in which it first shows.
void preparePictures(const Node& root);

}  // namespace mg
