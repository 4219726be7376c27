// The component-name look-ups of older valve records.
#include "model/junctions/JunctionCustomLossItem.h"

#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CAddLossMgr.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int16_t kValveListName = 4;

}  // namespace

namespace CUSTOM {

int16_t FindCustomJunctionByName(const std::string& name) { return FindCustomJunctionByNameAndType(name, 0); }

int16_t FindCustomJunctionByNameAndType(const std::string& name, int16_t jctType) {
    // "NA" is what older records wrote for no component; such a name is never looked for. The library is a
    // plain list that is rebuilt and edited in place, and holds tens of entries: a scan is always right, where a
    // kept index cannot tell a list rebuilt in the same storage with the same size from the one it was built on.
    const std::string sought = TextBasics::upperCased(name);
    if (sought.empty() || sought == "NA") return 0;
    const auto& library = JunctionsProgramState().CustomJcts;
    const size_t count = std::min<size_t>(library.size(), 32768);
    for (size_t i = 1; i < count; ++i)
        if (library[i] && (jctType == 0 || library[i]->JctType == jctType) &&
            TextBasics::equalsIgnoringCase(library[i]->CustomName, sought))
            return static_cast<int16_t>(i);
    return 0;
}

}  // namespace CUSTOM

namespace Junction {

int32_t LoadCustomLossItem(const std::string& name, bool quiet) {
    if (CommonStrings::IsStringUndefined(name)) return 0;
    if (CUSTOM::FindCustomJunctionByName(name) > 0) return -1;
    if (PipesState().AddLossMgr) {
        for (int32_t i = 1; i <= PipesState().AddLossMgr->count(); ++i) {
            const CAddLoss* item = PipesState().AddLossMgr->AddLossItem(i);
            if (item && item->Category == static_cast<int32_t>(LossCategory::Valve) &&
                TextBasics::equalsIgnoringCase(item->GetDisplayName(kValveListName, true), name))
                return i;
        }
    }
    if (!quiet) {
        platform::Beep();
        platform::MsgBox("Error reading in custom junction component '" + name + "'." +
                             " This component is no longer in your user data file.",
                         platform::vbExclamation, Version::Texts().AppTitle);
    }
    return 0;
}

}  // namespace Junction
