// The fluid names of the boundary types over the junction list.
#include "model/junctions/views/JunctionFluidNames.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

CJctCommon* JunctionFluidNames::junctionAt(int index) const { return JunctionAt(junctions(), index); }

InternedText* JunctionFluidNames::fluidOf(int index) const {
    CJctCommon* jct = junctionAt(index);
    CJctType* type = jct ? jct->SpecificJunctionType() : nullptr;
    if (!type) return nullptr;
    switch (static_cast<JctTypeCode>(jct->JctType)) {
    case JctTypeCode::Branch:
        if (auto* b = dynamic_cast<CJctBranch*>(type)) return &b->Fluidname;
        break;
    case JctTypeCode::Tank:
        if (auto* t = dynamic_cast<CJctTank*>(type)) return &t->Fluidname;
        break;
    case JctTypeCode::AssignedFlow:
        if (auto* f = dynamic_cast<CJctFlowKnown*>(type)) return &f->Fluidname;
        break;
    case JctTypeCode::AssignedPressure:
        if (auto* p = dynamic_cast<CJctPressureKnown*>(type)) return &p->Fluidname;
        break;
    default: break;
    }
    return nullptr;
}

int JunctionFluidNames::NumJcts() const {
    const JunctionsModelModuleState& list = junctions();
    return std::max(0, std::min<int>(list.NumJcts, static_cast<int>(list.Junctions.size()) - 1));
}

int JunctionFluidNames::JctType(int index) const {
    const CJctCommon* jct = junctionAt(index);
    return jct ? jct->JctType : 0;
}

std::string JunctionFluidNames::Fluidname(int index) const {
    const InternedText* name = fluidOf(index);
    return name ? name->str() : std::string();
}

void JunctionFluidNames::SetFluidname(int index, const std::string& name) {
    if (InternedText* field = fluidOf(index)) *field = name;
}

std::string JunctionFluidNames::BoundaryFlowUnits(int index) const {
    const CJctCommon* jct = junctionAt(index);
    const auto* branch = jct && jct->JctType == code(JctTypeCode::Branch)
                             ? dynamic_cast<const CJctBranch*>(jct->SpecificJunctionType())
                             : nullptr;
    return branch && branch->IsThereBoundaryFlow() ? branch->BoundaryFlowUnits.str() : std::string("None");
}

void JunctionFluidNames::SetDefined(int index, bool defined) {
    if (CJctCommon* jct = junctionAt(index)) jct->Defined = defined;
}

bool JunctionFluidNames::IsJctDefined(int index) {
    CJctCommon* jct = junctionAt(index);
    if (!jct) return false;
    // The dialog asks by index only: the data sets are those of the pipes in force.
    jct->Defined = jct->IsJctDefined(JctPipes().RawData(), false, false) != 0;
    return jct->Defined;
}
