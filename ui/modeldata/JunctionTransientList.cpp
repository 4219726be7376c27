// The Junctions section's last tab: the extended-time data of every junction whose type keeps any, as text.
#include <string>

#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/compressors/CJctCompressor.h"
#include "model/components/CJctSpray.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "model/junctions/JunctionsState.h"

namespace INPUTMOD {

namespace {

constexpr const char* kTransientKey = "Junction Transient Data";

template <class Type>
bool transientTextOf(const CJctType* type, std::string& text) {
    if (const auto* specific = dynamic_cast<const Type*>(type)) {
        text = specific->GetTransientTextData();
        return true;
    }
    return false;
}

// The types that keep extended-time data each write their own text.
std::string transientText(const CJctType* type) {
    std::string text;
    transientTextOf<CJctValve>(type, text) || transientTextOf<CJctControlValve>(type, text) ||
        transientTextOf<CJctThreeWayValve>(type, text) || transientTextOf<CJctCompressor>(type, text) ||
        transientTextOf<CJctSpray>(type, text) || transientTextOf<CJctPressureKnown>(type, text) ||
        transientTextOf<CJctFlowKnown>(type, text) || transientTextOf<CJctBranch>(type, text) ||
        transientTextOf<CJctTank>(type, text);
    return text;
}

}  // namespace

void FillJctTransientList(const Model& model, InputForm& form) {
    platform::ui::TabStrip& tabs = form.TBS_MDJunctions;
    bool hasTab = false;
    for (int t = 1; t <= tabs.count(); ++t) hasTab = hasTab || TextBasics::equalsIgnoringCase(tabs.tab(t).key, kTransientKey);
    if (!hasTab) {
        const int tab = tabs.Add(-1, kTransientKey, "Transient Data");
        tabs.setTag(tab, "0");
    }
    if (model.JunctionList().NumJcts <= 0) return;
    platform::ui::ListBox& list = form.LST_JunctionTransientInput;
    list.Clear();
    for (size_t j = 1; j < ModelDataState().SortedJctIndex.size(); ++j) {
        const int16_t index = ModelDataState().SortedJctIndex[j];
        if (index < 1 || static_cast<size_t>(index) >= model.JunctionList().Junctions.size() || !model.JunctionList().Junctions[static_cast<size_t>(index)])
            continue;
        const CJctType* type = model.JunctionList().Junctions[static_cast<size_t>(index)]->SpecificJunctionType();
        if (!type || !type->JctSupportsTransientData) continue;
        const std::string text = transientText(type);
        if (text.empty()) continue;
        if (list.listCount() > 0) list.AddItem("");
        CommonControls::FillListFromLines(list, text, true);
    }
    if (list.listCount() == 0) list.AddItem("No transient data");
    list.setVisible(true);
}

}  // namespace INPUTMOD
