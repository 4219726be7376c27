// The pipe's constraint names and status table, its sizing link, and the optimizer's result taken into it.
#include <algorithm>

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeRefreshLinks.h"
#include "model/pipes/PipeSizingLinks.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int16_t kRectangularDuct = static_cast<int16_t>(PipeGeometry::RectangularDuct);
// Language groups of the texts a sized pipe shows for its solver size.
constexpr int16_t kNotApplicableGroup = 2;
constexpr int16_t kUnavailableGroup = 5;

bool brackets(double target, double catalog) {
    const float low = static_cast<float>(catalog) * 0.999f;
    const float high = static_cast<float>(catalog) * 1.001f;
    return target >= low && target <= high;
}

const CPipe* pipeByNumber(const PipeListModuleState& pipes, int16_t number) {
    const int16_t index = WORKMOD::PipeIndexByNumberIn(pipes, number);
    return index > 0 ? &pipes.Pipes[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// --- constraints ---

void CPipe::RemoveConstraint(const std::string& /*name*/, int16_t index) {
    if (index < 1 || index > NumConstraints()) return;
    ConstraintNames.erase(ConstraintNames.begin() + (index - 1));
}

void CPipe::DeleteConstraint(int16_t index) {
    if (index < 1 || index > NumConstraints()) return;
    ConstraintNames[static_cast<size_t>(index - 1)] = ConstraintNames.back();
    ConstraintNames.pop_back();
}

bool CPipe::FindConstraint(const std::string& name, int16_t& index) const {
    index = GetConstraintIndexForPipe(name);
    return index > 0;
}

int16_t CPipe::GetConstraintIndexForPipe(const std::string& name) const {
    for (int16_t i = 1; i <= NumConstraints(); ++i)
        if (ConstraintNames[static_cast<size_t>(i - 1)] == name) return i;
    return 0;
}

void CPipe::RenameConstraint(int16_t index, const std::string& newName) {
    if (index < 1 || index > NumConstraints()) return;
    ConstraintNames[static_cast<size_t>(index - 1)] = newName;
}

int16_t CPipe::ContinousConstraintStatus(int16_t nConst, int16_t nParam) const {
    if (nConst < 1 || nConst > NumConstraints() || nParam < 1 || nParam > statusColumns_) return 0;
    const size_t at = static_cast<size_t>(nConst - 1) * statusColumns_ + (nParam - 1);
    return at < constraintStatus_.size() ? constraintStatus_[at] : 0;
}

void CPipe::ContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t status) {
    if (nConst < 1 || nConst > NumConstraints() || nParam < 1 || nParam > statusColumns_) return;
    const size_t at = static_cast<size_t>(nConst - 1) * statusColumns_ + (nParam - 1);
    if (at < constraintStatus_.size()) constraintStatus_[at] = status;
}

void CPipe::ResetContinousConstraintStatus(int16_t MaxParams) {
    if (NumConstraints() > 0 && MaxParams > 0) {
        statusColumns_ = MaxParams;
        constraintStatus_.assign(static_cast<size_t>(NumConstraints()) * MaxParams, 0);
    } else {
        statusColumns_ = 0;
        constraintStatus_.clear();
    }
}

// --- sizing links ---

void CPipe::SetLinkData(const PipeListModuleState& pipes, int16_t value) {
    if (value == LinkData) return;
    LinkData = value;
    if (ThisIsATempObj || value <= 0) return;
    const CPipe* linked = pipeByNumber(pipes, value);
    if (!linked || linked->PipeSizeRangeName == PipeSizeRangeName) return;
    PipeSizeRangeName = linked->PipeSizeRangeName;
    const PipeSizeRangeSets* sets = pipes.RangeSets;
    if (!sets || !sets->IsSizeInPipeSizeRange(Material, Size, MaterialType, PipeSizeRangeName)) {
        Material = linked->Material;
        Size = linked->Size;
        MaterialType = linked->MaterialType;
    }
}

int16_t CPipe::GetUltimateLinkPipeIndex(const PipeListModuleState& pipes, bool AllowLinkBasis) const {
    int16_t n = -1;
    if (OptimizeFlag == 5) {
        n = LinkData;
    } else if (OptimizeFlag == 1) {
        if (const CPipe* linked = pipeByNumber(pipes, LinkData))
            n = linked->LinkData >= 1 ? linked->LinkData : linked->Number();
    }
    if (n <= 0) return LinkData == -1 && AllowLinkBasis ? PipeIndex : static_cast<int16_t>(-1);
    const int16_t index = WORKMOD::PipeIndexByNumberIn(pipes, n);
    return index > 0 ? index : static_cast<int16_t>(-1);
}

void CPipe::UpdateRangeSetForLinkedPipes(PipeListModuleState& pipes) {
    if (LinkData != -1 || PipeSizeRangeName == "None") return;
    const PipeSizeRangeSets* sets = pipes.RangeSets;
    const int16_t last = std::min<int16_t>(pipes.NumPipes, static_cast<int16_t>(pipes.Pipes.size() - 1));
    for (int16_t i = 1; i <= last; ++i) {
        CPipe& other = pipes.Pipes[static_cast<size_t>(i)];
        if (&other == this || other.LinkData != Number()) continue;
        if (sets && sets->IsSizeInPipeSizeRange(other.Material, other.Size, other.MaterialType, PipeSizeRangeName))
            continue;
        other.CopyMeFromMST(*this, true);
    }
}

bool CPipe::UpdateOptimizedParams(const PipeSizeRangeSets* sets) {
    if (!IsPipeDiscreteOrDependent()) {
        idFeetSolver_ = static_cast<float>(storedIDFeet_);
        areaFeet2Solver_ = storedAreaFeet2_;
        widthFeetSolver_ = static_cast<float>(storedWidthFeet_);
        heightFeetSolver_ = static_cast<float>(storedHeightFeet_);
        SolverSize = OutputLanguage::text(kNotApplicableGroup, "N/A");
        SolverMaterialType = SolverSize;
        return false;
    }
    const std::string unavailable = OutputLanguage::text(kUnavailableGroup, "Unavailable");
    const int16_t set = sets ? sets->FindPipeSizeRangeIndex(PipeSizeRangeName) : 0;
    if (set == 0 || sets->IsContinuous(set)) {
        SolverSize = unavailable;
        SolverMaterialType = unavailable;
        return false;
    }
    const bool duct = sets->Geometry(set) == kRectangularDuct;
    const bool swapped = duct && heightFeetSolver_ > widthFeetSolver_;
    if (swapped) {
        std::swap(widthFeetSolver_, heightFeetSolver_);
        std::swap(WidthNumDiscreteFromCont, HeightNumDiscreteFromCont);
        std::swap(ContinuousWidthFt, ContinuousHeightFt);
    }
    for (int16_t m = 1; m <= sets->NumMembers(set); ++m) {
        const PipeSizeRangeMember member = sets->Member(set, m);
        const bool match = duct ? brackets(widthFeetSolver_, member.WidthFeet) &&
                                      brackets(heightFeetSolver_, member.HeightFeet)
                                : brackets(idFeetSolver_, member.IDFeet);
        if (!match) continue;
        SolverSize = member.Size;
        SolverMaterialType = member.Type;
        UpdateAreaAndDependents(DiameterBasis::Solver);
        if (!duct) UpdateWallThicknessFromCatalog(DiameterBasis::Solver);
        return swapped;
    }
    SolverSize = unavailable;
    SolverMaterialType = unavailable;
    return swapped;
}

void CPipe::SetPipeSizeToOptimum(bool ResetFlag, const PipeOptimizedSize& optimum) {
    if (!ResetFlag) {
        preOptimumMaterial_ = Material;
        preOptimumSize_ = Size;
        preOptimumType_ = MaterialType;
        preOptimumSaved_ = true;
    }
    if (!IsPipeDiscreteOrDependent()) return;
    if (ResetFlag) {
        if (preOptimumSaved_) {
            Material = preOptimumMaterial_;
            Size = preOptimumSize_;
            MaterialType = preOptimumType_;
        }
    } else {
        if (optimum.Recorded && CommonStrings::IsStringDefined(optimum.Size)) Size = optimum.Size;
        if (optimum.Recorded && CommonStrings::IsStringDefined(optimum.MaterialType)) MaterialType = optimum.MaterialType;
    }
    int16_t mi = 0, si = 0, ti = 0;
    PIPEMod::FindPipeMaterialSizeType(Material, Size, MaterialType, mi, si, ti);
    if (ti > 0 && mi < static_cast<int16_t>(PipesState().PipeMaterials.size())) {
        const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(mi)];
        const CPipeType& type = material.PipeSize(si).PipeType(ti);
        geometry_ = material.Geometry;
        if (CommonStrings::IsStringDefined(idUnits_))
            id_ = type.ID * Units::GetLengthFactorToFeet(type.IDUnits) * Units::GetLengthFactorFromFeet(idUnits_);
        if (geometry_ == kRectangularDuct) {
            if (CommonStrings::IsStringDefined(dim1Units_))
                dim1_ = type.NonCylinder1 * Units::GetLengthFactorToFeet(type.NonCylinder1Units) *
                        Units::GetLengthFactorFromFeet(dim1Units_);
            if (CommonStrings::IsStringDefined(dim2Units_))
                dim2_ = type.NonCylinder2 * Units::GetLengthFactorToFeet(type.NonCylinder2Units) *
                        Units::GetLengthFactorFromFeet(dim2Units_);
        }
    }
    const bool duct = geometry_ == kRectangularDuct;
    if (ResetFlag) {
        if (CommonStrings::IsStringDefined(idUnits_)) storedIDFeet_ = id_ * Units::GetLengthFactorToFeet(idUnits_);
        if (duct) {
            if (CommonStrings::IsStringDefined(dim1Units_))
                storedWidthFeet_ = dim1_ * Units::GetLengthFactorToFeet(dim1Units_);
            if (CommonStrings::IsStringDefined(dim2Units_))
                storedHeightFeet_ = dim2_ * Units::GetLengthFactorToFeet(dim2Units_);
        }
    } else {
        if (idFeetSolver_ > 0) storedIDFeet_ = idFeetSolver_;
        if (areaFeet2Solver_ > 0) storedAreaFeet2_ = areaFeet2Solver_;
        if (duct) {
            if (widthFeetSolver_ > 0) storedWidthFeet_ = widthFeetSolver_;
            if (heightFeetSolver_ > 0) storedHeightFeet_ = heightFeetSolver_;
        }
    }
    UpdateAreaAndDependents(DiameterBasis::Own, true);
    if (auto* layers = PipeWallLayersRefreshLink::get()) layers->UpdateWallThicknessFromCatalog(*this);
}
