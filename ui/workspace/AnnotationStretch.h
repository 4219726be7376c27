// Stretching an annotation by one of its six handles, shared by the Workspace and the Visual Report windows:
// the dotted outline of the dragged corner (handles 0 to 3, clockwise from the top left) or line end (4, 5), and
// the stored drag.
#pragma once

#include <cstdint>

#include "platform/canvas/Canvas.h"

class CAnnotation;
class Model;

// Draws the outline of the annotation with its handle moved by (deltaX, deltaY) in workspace units. The outline is
// drawn inverted, so drawing it again at the same offset erases it. With resetXYValues the drag is stored in the
// annotation and its box's corners are kept in order.
void StretchAnnotationOutline(const Model& model, platform::canvas::Canvas& picture, CAnnotation& annotation, int16_t handleIndex,
                              float deltaX, float deltaY, bool resetXYValues);
