// Annotations printed on a print-preview control at a page scale: each workspace point p goes to
// (p - offset centre) x scale - offset page in each direction; in monochrome fills are white and borders, text
// and lines black.
#pragma once

#include <cstdint>

class Model;

namespace platform::print {
class PrintControl;
}

namespace WORKMOD {

// annotationNumber 0: every annotation (the caller chooses which to print: no test of scenario or owner here).
void PrintAnnotations(const Model& model, int16_t annotationNumber, platform::print::PrintControl& printer, bool monochrome,
                      float hOffsetCenter, float vOffsetCenter, float scaleRatio, float hOffsetPage, float vOffsetPage);

}  // namespace WORKMOD
