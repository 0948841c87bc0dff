#pragma once

#include "spare/widgets/AbstractNode.h"

namespace mg {

/// A frame of a UI sheet whose middle stretches while its borders keep their size.
class ExtNineSlice final : public AbstractNode {
public:
    /// `capInsets` is the middle, from the frame's top left. A key that the sheet lacks is an Error.
    ExtNineSlice(Engine& engine, const std::string& sheet, int key, Rect capInsets);

    void setContentSize(Size size) const;

private:
    Rect frame_;
    Rect middle_;
};

}  // namespace mg
