// Opens the specification dialog of the object the workspace names next (a pipe or a junction) and follows the
// dialog's requests to jump to another object until none is left.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

class Model;

namespace WORKMOD {

// The model's object dialogs. The left and top are screen twips for the pipe dialog, or -1 -1 / 0 0 for the
// dialog's own place; formUsage is the dialog usage (0 edit, 3 read only, 5 goal seek). Reads and clears the
// workspace's junction and pipe indexes.
void ShowObjectSpecifications(const Model& model, float formPositionLeft, float formPositionTop, int32_t formUsage);
// Where a pipe dialog of the width and height it was laid out to (twips) goes on the screen: its left and top.
using DialogPlacement = std::function<std::pair<float, float>(float width, float height)>;
// The same with the pipe dialog's place chosen from its laid-out size.
void ShowObjectSpecifications(const Model& model, const DialogPlacement& placePipeDialog, int32_t formUsage);

}  // namespace WORKMOD

namespace WORKMOD {

// The Model Data window's way in: opens the pipe (isPipe) or junction at an array index at the dialog's own place,
// following the jumps. Where the installed workspace services keep no object indexes (no Workspace window yet),
// the opener keeps them itself for the length of the call.
void OpenObjectSpecifications(const Model& model, bool isPipe, int16_t index, int32_t formUsage);
// The same for a caller that keeps the two indexes itself (the Workspace window): they are handed to the installed
// services, or kept for the call where those keep none, and come back as the chain left them.
void ShowObjectSpecificationsFrom(const Model& model, int16_t& jctIndex, int16_t& pipeIndex, float formPositionLeft,
                                  float formPositionTop, int32_t formUsage);
void ShowObjectSpecificationsFrom(const Model& model, int16_t& jctIndex, int16_t& pipeIndex,
                                  const DialogPlacement& placePipeDialog, int32_t formUsage);

}  // namespace WORKMOD
