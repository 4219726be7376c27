// The junction dialogs' component controls: the list of the components of a type, and the component list box
// set to the component the junction names.
#pragma once

#include <cstdint>

#include "platform/ui/ListControls.h"

class CJctCommon;

namespace CUSTOM {

// Clears the list and adds the components of that type (of that database unless 0), each with its position in
// CustomJcts as item data; "None" alone when there are none and addNone is set.
void FillCustomJunctionList(platform::ui::ListControl& list, int16_t database, int16_t jctType, bool addNone);

// Chooses the junction's component in the combo box. A component the library no longer holds is reported once,
// the junction's component becomes "None" and nothing is chosen.
void FillCustomComponentList(platform::ui::ComboBox& CMB_CustomList, CJctCommon& FormJctObj);

}  // namespace CUSTOM
