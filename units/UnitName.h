// A unit's name as a model object keeps it: an interned text, read and assigned as the name.
#pragma once

#include "foundation/InternedText.h"

namespace Units {

// Any text is kept exactly as given, a name outside the unit catalogue included.
using UnitName = InternedText;

}  // namespace Units
