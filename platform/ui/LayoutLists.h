// Short ways to write a declared layout: a control array's items, a node at a fixed width.
#pragma once

#include <vector>

#include "platform/ui/Layout.h"

namespace platform::ui {

// Each control of a control array as an item, in the order of its indexes.
template <class Array>
std::vector<LayoutNode> each(Array& controls) {
    std::vector<LayoutNode> nodes;
    for (int i : controls.indexes()) nodes.push_back(item(controls[i]));
    return nodes;
}

// The node at a fixed width: an item's own, a field's box's.
inline LayoutNode wide(LayoutNode node, int width) {
    node.width = width;
    return node;
}

}  // namespace platform::ui
