// Small helpers shared by the material database windows.
#pragma once

#include <string>

#include "platform/ui/ListControls.h"

// Selects the unit text in the box, adding it first when the box does not list it.
inline void SelectOrAddUnit(platform::ui::ComboBox& units, const std::string& text) {
    for (int i = 0; i < units.listCount(); ++i)
        if (units.list(i) == text) {
            units.setListIndex(i);
            return;
        }
    units.AddItem(text);
    units.setListIndex(units.newIndex());
}
