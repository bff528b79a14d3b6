#pragma once

#include "Host/Scene/Node.h"

// What covers what is decided, for drawing and for touches alike, by: the camera, then the enclosing panel's sorting
// layer, order and depth, then the widget depth, and last the order of the tree.
//
// Renumbering keeps the relative order inside a tree. Where the tree has no panel, only its widget depths change.

namespace annals {

void SortingLayer(const Ref<Node>& tree, LayerName layer);
void SortRendererOrder(const Ref<Node>& tree, int first);
void SortUIPanelDepth(const Ref<Node>& tree, int first);
void SortUIWidgetDepth(const Ref<Node>& tree, int first);

/// 0 for a tree without a panel.
int GetMaxPanelOrder(const Ref<Node>& tree);
int GetMaxPanelDepth(const Ref<Node>& tree);

} // namespace annals
