// The component-name look-ups of older valve records.
#include "model/junctions/JunctionCustomLossItem.h"

#include "foundation/NameIndex.h"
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

int16_t FindCustomJunctionByName(const std::string& name) {
    // "NA" is what older records wrote for no component; such a name is never looked for.
    const std::string sought = TextBasics::upperCased(name);
    if (sought.empty() || sought == "NA") return 0;
    static NameIndex index;
    static const std::string none;
    const int32_t count = JunctionsProgramState().CustomJcts.empty() ? 0 : static_cast<int32_t>(std::min<size_t>(JunctionsProgramState().CustomJcts.size() - 1, 32767));
    return static_cast<int16_t>(index.Find(sought, count, JunctionsProgramState().CustomJcts.data(), [](int32_t i) -> const std::string& {
        return JunctionsProgramState().CustomJcts[static_cast<size_t>(i)] ? JunctionsProgramState().CustomJcts[static_cast<size_t>(i)]->CustomName : none;
    }));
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
