// Filling the junction dialogs' component controls.
#include "ui/databases/CustomComponentLists.h"

#include "files/databases/CustomComponents.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "platform/ui/Screen.h"
#include "model/junctions/JunctionsState.h"

namespace CUSTOM {

void FillCustomJunctionList(platform::ui::ListControl& list, int16_t database, int16_t jctType, bool addNone) {
    list.Clear();
    for (const auto& [name, position] : FillCustomJunctionList(database, jctType, addNone)) {
        list.AddItem(name);
        list.setItemData(list.listCount() - 1, position);
    }
}

void FillCustomComponentList(platform::ui::ComboBox& CMB_CustomList, CJctCommon& FormJctObj) {
    // The list shows the library's own spelling of the name, which may differ from the junction's in letter case.
    if (const int16_t position = FindCustomJunctionByName(FormJctObj.CustomName); position > 0) {
        CMB_CustomList.setListIndex(CommonControls::FindComboIndexByText(
            CMB_CustomList, JunctionsProgramState().CustomJcts[static_cast<size_t>(position)]->CustomName, false, false));
        return;
    }
    const std::string before = FormJctObj.CustomName;
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    std::string name = FormJctObj.CustomName;
    CheckCustomComponentName(name);
    FormJctObj.CustomName = name;
    if (FormJctObj.CustomName != before) CMB_CustomList.setListIndex(-1);
}

}  // namespace CUSTOM
