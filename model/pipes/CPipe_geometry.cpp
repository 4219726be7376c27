// The pipe's cross-section: entered dimensions, the own and solver's derived values by diameter basis, and the
// updates that follow a change of section.
#include <cmath>

#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeJunctions.h"
#include "model/pipes/PipeRefreshLinks.h"
#include "model/pipes/Preferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

// The section formulas take pi in single precision, as the stored areas are single.
constexpr double kQuarterPi = 0.785398175;
constexpr double kPi = 3.1415927;
constexpr float kSmallestLinedDiameterFeet = 0.001f;
constexpr float kSmallestLinedAreaFeet2 = 0.00001f;

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

bool isDuct(int16_t geometry) { return geometry == static_cast<int16_t>(PipeGeometry::RectangularDuct); }

double reductionFactor(float scalingFactor) { return (100.0 - scalingFactor) / 100.0; }

}  // namespace

// --- getters by basis ---

double CPipe::IDFeet(int32_t diaChangeType) const {
    bool unused = false;
    switch (diaChangeType) {
        case DiameterBasis::Own: return storedIDFeet_;
        case DiameterBasis::Solver: return idFeetSolver_;
        case DiameterBasis::OwnReduced:
            if (internalLayersApplied_) return LinedIDFeet(DiameterBasis::Own, unused);
            if (ScalingFactor > 0) return storedIDFeet_ * reductionFactor(ScalingFactor);
            return storedIDFeet_;
        case DiameterBasis::SolverReduced:
            if (internalLayersApplied_) return idFeetLinedSolver_;
            if (ScalingFactor > 0) return idFeetSolver_ * reductionFactor(ScalingFactor);
            return idFeetSolver_;
        default: return 0;
    }
}

double CPipe::Area(int32_t diaChangeType) const {
    bool unused = false;
    double area = 0;
    switch (diaChangeType) {
        case DiameterBasis::Own: area = storedAreaFeet2_; break;
        case DiameterBasis::Solver: area = areaFeet2Solver_; break;
        case DiameterBasis::OwnReduced:
            if (internalLayersApplied_)
                area = LinedAreaFeet2(DiameterBasis::Own, unused);
            else if (ScalingFactor > 0)
                area = storedAreaFeet2_ * reductionFactor(ScalingFactor) * reductionFactor(ScalingFactor);
            else
                area = storedAreaFeet2_;
            break;
        case DiameterBasis::SolverReduced:
            if (internalLayersApplied_)
                area = areaFeet2LinedSolver_;
            else if (ScalingFactor > 0)
                area = areaFeet2Solver_ * reductionFactor(ScalingFactor) * reductionFactor(ScalingFactor);
            else
                area = areaFeet2Solver_;
            break;
        default: return 0;
    }
    return area * numParallelPipes_;
}

double CPipe::Perimeter(int32_t diaChangeType) const {
    const double diameter = IDFeet(diaChangeType);
    return diameter == 0 ? 0 : 4 * Area(diaChangeType) / diameter;
}

double CPipe::DuctWidthFeet(int32_t diaChangeType) const {
    bool unused = false;
    switch (diaChangeType) {
        case DiameterBasis::Own: return storedWidthFeet_;
        case DiameterBasis::Solver: return widthFeetSolver_;
        case DiameterBasis::OwnReduced:
            return internalLayersApplied_ ? LinedDuctSide(storedWidthFeet_, unused) : storedWidthFeet_;
        case DiameterBasis::SolverReduced: return internalLayersApplied_ ? widthFeetLinedSolver_ : widthFeetSolver_;
        default: return 0;
    }
}

double CPipe::DuctHeightFeet(int32_t diaChangeType) const {
    bool unused = false;
    switch (diaChangeType) {
        case DiameterBasis::Own: return storedHeightFeet_;
        case DiameterBasis::Solver: return heightFeetSolver_;
        case DiameterBasis::OwnReduced:
            return internalLayersApplied_ ? LinedDuctSide(storedHeightFeet_, unused) : storedHeightFeet_;
        case DiameterBasis::SolverReduced: return internalLayersApplied_ ? heightFeetLinedSolver_ : heightFeetSolver_;
        default: return 0;
    }
}

namespace {
bool ownBasis(int32_t basis) { return basis == DiameterBasis::Own || basis == DiameterBasis::OwnReduced; }
bool solverBasis(int32_t basis) { return basis == DiameterBasis::Solver || basis == DiameterBasis::SolverReduced; }
}  // namespace

float CPipe::RoughnessSelect(int32_t basis) const {
    return ownBasis(basis) ? roughness_ : solverBasis(basis) ? roughnessSolver_ : 0.0f;
}
int16_t CPipe::RoughnessTypeSelect(int32_t basis) const {
    return ownBasis(basis) ? roughnessType_ : solverBasis(basis) ? roughnessTypeSolver_ : int16_t{0};
}
std::string CPipe::RoughnessUnitsSelect(int32_t basis) const {
    return ownBasis(basis) ? roughnessUnits_.str() : solverBasis(basis) ? roughnessUnitsSolver_.str() : std::string{};
}
std::string CPipe::RoughnessDBSelect(int32_t basis) const {
    return ownBasis(basis) ? roughnessDB_.str() : solverBasis(basis) ? roughnessDBSolver_.str() : std::string{};
}

// --- setters of entered values ---

void CPipe::ID(float value) {
    if (value == id_) return;
    id_ = value > 0 ? value : 0;
    UpdateOwnDiameterAndArea();
}

void CPipe::IDUnits(const std::string& units) {
    if (units == idUnits_) return;
    idUnits_ = units;
    if (defined(idUnits_)) UpdateOwnDiameterAndArea();
}


void CPipe::NonCylinderDimension1(float value) {
    if (value == dim1_) return;
    dim1_ = value > 0 ? value : 0;
    if (!defined(dim1Units_)) return;
    if (isDuct(geometry_)) UpdateDuctFromDimensions();
    else UpdateAreaAndDependents(DiameterBasis::Own);
}

void CPipe::NonCylinderDimension2(float value) {
    if (value == dim2_) return;
    dim2_ = value > 0 ? value : 0;
    if (!defined(dim2Units_)) return;
    if (isDuct(geometry_)) UpdateDuctFromDimensions();
    else UpdateAreaAndDependents(DiameterBasis::Own);
}

void CPipe::NonCylinderDimension1Units(const std::string& units) {
    if (units == dim1Units_) return;
    dim1Units_ = units;
    if (!defined(dim1Units_)) return;
    if (isDuct(geometry_)) UpdateDuctFromDimensions();
    else UpdateAreaAndDependents(DiameterBasis::Own);
}

void CPipe::NonCylinderDimension2Units(const std::string& units) {
    if (units == dim2Units_) return;
    dim2Units_ = units;
    if (!defined(dim2Units_)) return;
    if (isDuct(geometry_)) UpdateDuctFromDimensions();
    else UpdateAreaAndDependents(DiameterBasis::Own);
}

void CPipe::Geometry(int16_t value) {
    if (value == geometry_) return;
    geometry_ = value;
    UpdateAreaAndDependents(DiameterBasis::Own);
}

void CPipe::RoughnessDB(const std::string& value) {
    roughnessDB_ = value;
    roughnessDBSolver_ = value;
}

void CPipe::RoughnessType(int16_t value) {
    if (value == roughnessType_) return;
    roughnessType_ = value;
    roughnessTypeSolver_ = value;
    UpdateEps();
}

void CPipe::Roughness(float value) {
    if (value == roughness_) return;
    roughness_ = value;
    roughnessSolver_ = value;
    UpdateEps();
}

void CPipe::RoughnessUnits(const std::string& units) {
    const std::string cleaned = TextBasics::trimmed(units);
    if (cleaned != roughnessUnits_) {
        roughnessUnits_ = defined(cleaned) ? cleaned : std::string("None");
        UpdateEps();
    }
    if (roughnessUnitsSolver_ != roughnessUnits_) {
        roughnessUnitsSolver_ = roughnessUnits_;
        UpdateEps();
    }
}

// --- setters in feet ---

void CPipe::IDFeetSet(double valueFeet, int32_t diaChangeType) {
    if (diaChangeType == DiameterBasis::Own) {
        if (valueFeet == storedIDFeet_) return;
        storedIDFeet_ = valueFeet;
        UpdateAreaAndDependents(DiameterBasis::Own);
    } else if (diaChangeType == DiameterBasis::Solver) {
        if (static_cast<float>(valueFeet) == idFeetSolver_) return;
        idFeetSolver_ = static_cast<float>(valueFeet);
        if (isDuct(geometry_)) {
            widthFeetSolver_ = idFeetSolver_;
            heightFeetSolver_ = idFeetSolver_;
        }
        UpdateAreaAndDependents(DiameterBasis::Solver);
    }
}

void CPipe::DuctWidthFeetSet(double valueFeet, int32_t diaChangeType) {
    if (diaChangeType == DiameterBasis::Own) {
        if (valueFeet == storedWidthFeet_) return;
        storedWidthFeet_ = valueFeet;
    } else if (diaChangeType == DiameterBasis::Solver) {
        if (static_cast<float>(valueFeet) == widthFeetSolver_) return;
        widthFeetSolver_ = static_cast<float>(valueFeet);
    } else {
        return;
    }
    UpdateAreaAndDependents(diaChangeType);
}

void CPipe::DuctHeightFeetSet(double valueFeet, int32_t diaChangeType) {
    if (diaChangeType == DiameterBasis::Own) {
        if (valueFeet == storedHeightFeet_) return;
        storedHeightFeet_ = valueFeet;
    } else if (diaChangeType == DiameterBasis::Solver) {
        if (static_cast<float>(valueFeet) == heightFeetSolver_) return;
        heightFeetSolver_ = static_cast<float>(valueFeet);
    } else {
        return;
    }
    UpdateAreaAndDependents(diaChangeType);
}

// --- other operations ---

// --- a run's sections ---

PipeSection CPipe::solverSection() const {
    return {idFeetSolver_,       areaFeet2Solver_,       widthFeetSolver_,      heightFeetSolver_,
            idFeetLinedSolver_,  areaFeet2LinedSolver_,  widthFeetLinedSolver_, heightFeetLinedSolver_};
}

void CPipe::solverSection(const PipeSection& s) {
    idFeetSolver_ = s.IDFeet, areaFeet2Solver_ = s.AreaFeet2, widthFeetSolver_ = s.WidthFeet, heightFeetSolver_ = s.HeightFeet;
    idFeetLinedSolver_ = s.LinedIDFeet, areaFeet2LinedSolver_ = s.LinedAreaFeet2;
    widthFeetLinedSolver_ = s.LinedWidthFeet, heightFeetLinedSolver_ = s.LinedHeightFeet;
}

// A run's section is worked out on a copy of the pipe outside the pipe list (index 0), by the rules the pipe's own
// section changes follow: a copy at index 0 refreshes no junction, fitting or layer, and the model pipe is only read.
PipeSection CPipe::OwnSection() const {
    CPipe scratch = *this;
    scratch.PipeIndex = 0;
    scratch.idFeetSolver_ = static_cast<float>(storedIDFeet_);
    scratch.widthFeetSolver_ = static_cast<float>(storedWidthFeet_);
    scratch.heightFeetSolver_ = static_cast<float>(storedHeightFeet_);
    scratch.UpdateAreaAndDependents(DiameterBasis::Own);
    scratch.areaFeet2Solver_ = scratch.storedAreaFeet2_;
    return scratch.solverSection();
}

PipeSection CPipe::ResizedSection(const PipeSection& from, const PipeTrialSize& trial) const {
    CPipe scratch = *this;
    scratch.PipeIndex = 0;
    scratch.solverSection(from);
    if (trial.WidthFeet > 0) scratch.DuctWidthFeetSet(trial.WidthFeet, DiameterBasis::Solver);
    if (trial.HeightFeet > 0) scratch.DuctHeightFeetSet(trial.HeightFeet, DiameterBasis::Solver);
    if (trial.IDFeet > 0) scratch.IDFeetSet(trial.IDFeet, DiameterBasis::Solver);
    return scratch.solverSection();
}

double CPipe::IDFeet(const PipeSection& s, bool reduced) const {
    if (!reduced) return s.IDFeet;
    if (internalLayersApplied_) return s.LinedIDFeet;
    if (ScalingFactor > 0) return s.IDFeet * reductionFactor(ScalingFactor);
    return s.IDFeet;
}

double CPipe::Area(const PipeSection& s, bool reduced) const {
    double area = s.AreaFeet2;
    if (reduced && internalLayersApplied_)
        area = s.LinedAreaFeet2;
    else if (reduced && ScalingFactor > 0)
        area = s.AreaFeet2 * reductionFactor(ScalingFactor) * reductionFactor(ScalingFactor);
    return area * numParallelPipes_;
}

double CPipe::Perimeter(const PipeSection& s, bool reduced) const {
    const double diameter = IDFeet(s, reduced);
    return diameter == 0 ? 0 : 4 * Area(s, reduced) / diameter;
}

PipeOptimizedSize CPipe::OptimizedSizeOf(const PipeSection& finalSection, const PipeSizeRangeSets* sets) const {
    // The copy starts as a run starts: its solver's copy at its own section, size and type.
    CPipe scratch = *this;
    scratch.PipeIndex = 0;
    scratch.solverSection(OwnSection());
    scratch.SolverSize = Size;
    scratch.SolverMaterialType = MaterialType;
    if (finalSection != scratch.solverSection()) {
        scratch.solverSection(finalSection);
        scratch.UpdateAreaAndDependents(DiameterBasis::Solver, true);
    }
    PipeOptimizedSize sized;
    if (scratch.IsPipeDiscreteOrDependent()) sized.DuctSidesSwapped = scratch.UpdateOptimizedParams(sets);
    sized.Recorded = true;
    sized.Section = scratch.solverSection();
    sized.Size = scratch.SolverSize;
    sized.MaterialType = scratch.SolverMaterialType;
    return sized;
}

PipeOptimizedSize CPipe::OwnOptimizedSize() const {
    PipeOptimizedSize own;
    own.Recorded = true;
    own.Section = OwnSection();
    own.Size = Size;
    own.MaterialType = MaterialType;
    return own;
}

void CPipe::UpdatePipeOnMSTAndIDChange() {
    UpdateOwnDiameterAndArea();
    UpdateAreaAndDependents(DiameterBasis::Own);
    if (!PipeLossString.empty())
        if (auto* fittings = PipeFittingsRefreshLink::get()) fittings->RecomputeLosses(*this);
    if (auto* layers = PipeWallLayersRefreshLink::get()) {
        layers->UpdateWallThicknessFromCatalog(*this);
        layers->RecomputeConvectionCoefficients(*this);
    }
}

// --- private updates ---

void CPipe::UpdateOwnDiameterAndArea() {
    const double oldDiameter = storedIDFeet_;
    storedWidthFeet_ = 0;
    storedHeightFeet_ = 0;
    switch (static_cast<PipeGeometry>(geometry_)) {
        case PipeGeometry::CylindricalPipe:
        case PipeGeometry::HelicalTube:
            if (id_ > 0 && defined(idUnits_)) {
                storedIDFeet_ = static_cast<double>(id_) * Units::GetLengthFactorToFeet(idUnits_);
            } else {
                idUnits_ = "None";
                storedIDFeet_ = 0;
                storedAreaFeet2_ = 0;
            }
            break;
        case PipeGeometry::NoncylindricalPipe: {
            double perimeter = 0;
            if (dim1_ > 0 && defined(dim1Units_)) {
                storedAreaFeet2_ = dim1_ * Units::GetAreaFactorToSquareFeet(dim1Units_);
            } else {
                dim1Units_ = "None";
                dim1_ = 0;
                storedAreaFeet2_ = 0;
            }
            if (dim2_ > 0 && defined(dim2Units_)) {
                perimeter = static_cast<double>(dim2_) * Units::GetLengthFactorToFeet(dim2Units_);
            } else {
                dim2Units_ = "None";
                dim2_ = 0;
            }
            storedIDFeet_ = storedAreaFeet2_ > 0 && perimeter > 0 ? 4 * storedAreaFeet2_ / perimeter : 0;
            break;
        }
        case PipeGeometry::RectangularDuct: {
            if (dim1_ > 0 && defined(dim1Units_)) {
                storedWidthFeet_ = static_cast<double>(dim1_) * Units::GetLengthFactorToFeet(dim1Units_);
            } else {
                dim1Units_ = "None";
                dim1_ = 0;
            }
            if (dim2_ > 0 && defined(dim2Units_)) {
                storedHeightFeet_ = static_cast<double>(dim2_) * Units::GetLengthFactorToFeet(dim2Units_);
            } else {
                dim2Units_ = "None";
                dim2_ = 0;
            }
            if (storedWidthFeet_ > 0 && storedHeightFeet_ > 0) {
                storedAreaFeet2_ = static_cast<float>(storedWidthFeet_ * storedHeightFeet_);
                storedIDFeet_ = 4 * storedWidthFeet_ * storedHeightFeet_ / (2 * storedWidthFeet_ + 2 * storedHeightFeet_);
            } else {
                storedAreaFeet2_ = 0;
                storedIDFeet_ = 0;
            }
            break;
        }
        default: break;
    }
    idFeetSolver_ = static_cast<float>(storedIDFeet_);
    widthFeetSolver_ = static_cast<float>(storedWidthFeet_);
    heightFeetSolver_ = static_cast<float>(storedHeightFeet_);
    // The pipe does not know its model: the change is only counted, and each model's range is scanned by its
    // reader with that model's pipes in hand, once after any number of changes (scanning at every change made a
    // model's loading grow as the square of its pipes).
    if (storedIDFeet_ != oldDiameter) ++PipesState().PipeDiameterChanges;
}

void CPipe::UpdateDuctFromDimensions() {
    if (updatesSuspended_ || !isDuct(geometry_)) return;
    const bool widthDefined = defined(dim1Units_);
    const bool heightDefined = defined(dim2Units_);
    if (widthDefined) {
        storedWidthFeet_ = static_cast<double>(dim1_) * Units::GetLengthFactorToFeet(dim1Units_);
        widthFeetSolver_ = static_cast<float>(storedWidthFeet_);
    }
    if (heightDefined) {
        storedHeightFeet_ = static_cast<double>(dim2_) * Units::GetLengthFactorToFeet(dim2Units_);
        heightFeetSolver_ = static_cast<float>(storedHeightFeet_);
    }
    if (widthDefined && heightDefined) {
        storedAreaFeet2_ = static_cast<float>(storedWidthFeet_ * storedHeightFeet_);
        const double sum = 2 * storedWidthFeet_ + 2 * storedHeightFeet_;
        if (sum > 0) storedIDFeet_ = 4 * storedWidthFeet_ * storedHeightFeet_ / sum;
        idFeetSolver_ = static_cast<float>(storedIDFeet_);
        areaFeet2Solver_ = storedAreaFeet2_;
    }
}

double CPipe::InternalLayerThicknessFeet() const {
    auto* layers = PipeWallLayersRefreshLink::get();
    return layers ? layers->InternalLayerThicknessFeet(*this) : 0.0;
}

double CPipe::LinedDuctSide(double side, bool& errorFlag) const {
    if (!isDuct(geometry_)) return side;
    const double lined = side - 2 * InternalLayerThicknessFeet();
    if (lined <= 0) {
        errorFlag = true;
        return kSmallestLinedDiameterFeet;
    }
    return lined;
}

double CPipe::LinedIDFeet(int32_t diaChangeType, bool& errorFlag) const {
    const bool own = ownBasis(diaChangeType);
    const double diameter = own ? storedIDFeet_ : static_cast<double>(idFeetSolver_);
    double result = diameter;
    switch (geometry_) {
        case 0:
        case 3: result = diameter - 2 * InternalLayerThicknessFeet(); break;
        case 1:
            if (defined(dim1Units_) && defined(dim2Units_))
                result = dim1_ * Units::GetLengthFactorToFeet(dim1Units_) - 2 * InternalLayerThicknessFeet() -
                         dim2_ * Units::GetLengthFactorToFeet(dim2Units_);
            break;
        case 4: {
            const double w = LinedDuctSide(widthFeetSolver_, errorFlag);
            const double h = LinedDuctSide(heightFeetSolver_, errorFlag);
            result = w + h > 0 ? 2 * w * h / (w + h) : 0;
            break;
        }
        default: return diameter;
    }
    if (result <= 0) {
        errorFlag = true;
        return kSmallestLinedDiameterFeet;
    }
    return result;
}

double CPipe::LinedAreaFeet2(int32_t diaChangeType, bool& errorFlag) const {
    const bool own = ownBasis(diaChangeType);
    const double area = own ? storedAreaFeet2_ : areaFeet2Solver_;
    double result = area;
    switch (geometry_) {
        case 0:
        case 3:
            if (internalLayersApplied_) {
                const double lined = LinedIDFeet(diaChangeType, errorFlag);
                result = kQuarterPi * lined * lined;
            }
            break;
        case 1:
            if (defined(dim1Units_) && defined(dim2Units_)) {
                const double outer = dim1_ * Units::GetLengthFactorToFeet(dim1Units_) - 2 * InternalLayerThicknessFeet();
                const double inner = dim2_ * Units::GetLengthFactorToFeet(dim2Units_);
                result = kQuarterPi * (outer * outer - inner * inner);
            }
            break;
        case 4:
            result = LinedDuctSide(widthFeetSolver_, errorFlag) * LinedDuctSide(heightFeetSolver_, errorFlag);
            break;
        default: return area;
    }
    if (result <= 0) {
        errorFlag = true;
        return kSmallestLinedAreaFeet2;
    }
    return result;
}

void CPipe::UpdateEps() {
    switch (static_cast<FrictionModel>(roughnessType_)) {
        case FrictionModel::AbsoluteRoughness:
            eps_ = defined(roughnessUnitsSolver_)
                       ? roughnessSolver_ * Units::GetLengthFactorToFeet(roughnessUnitsSolver_)
                       : 0.0f;
            break;
        case FrictionModel::RelativeRoughness: eps_ = roughness_ * idFeetSolver_; break;
        case FrictionModel::HydraulicallySmooth: eps_ = 0; break;
        default: break;
    }
}

void CPipe::UpdateAreaAndDependents(int32_t diaChangeType, bool ForceUpdate) {
    if (updatesSuspended_) return;
    auto* layers = PipeWallLayersRefreshLink::get();
    internalLayersApplied_ = layers && layers->InternalLayersApplied(*this);

    int32_t basis = diaChangeType;
    if (basis == DiameterBasis::OwnReduced) basis = DiameterBasis::Own;
    if (basis == DiameterBasis::SolverReduced) basis = DiameterBasis::Solver;

    bool layerError = false;
    double diameter = 0, linedDiameter = 0, area = 0, linedArea = 0;
    double width = 0, height = 0, linedWidth = 0, linedHeight = 0;
    const bool duct = isDuct(geometry_);
    if (basis == DiameterBasis::Solver) {
        diameter = idFeetSolver_;
        linedDiameter = LinedIDFeet(DiameterBasis::Solver, layerError);
        area = areaFeet2Solver_;
        linedArea = LinedAreaFeet2(DiameterBasis::Solver, layerError);
        if (duct) {
            width = widthFeetSolver_;
            height = heightFeetSolver_;
            linedWidth = LinedDuctSide(width, layerError);
            linedHeight = LinedDuctSide(height, layerError);
        }
    } else if (basis == DiameterBasis::Own) {
        if (duct) UpdateDuctFromDimensions();
        diameter = storedIDFeet_;
        linedDiameter = LinedIDFeet(DiameterBasis::Own, layerError);
        area = storedAreaFeet2_;
        linedArea = LinedAreaFeet2(DiameterBasis::Own, layerError);
        if (duct) {
            width = storedWidthFeet_;
            height = storedHeightFeet_;
            linedWidth = LinedDuctSide(width, layerError);
            linedHeight = LinedDuctSide(height, layerError);
        }
    }
    const double startDiameter = diameter;
    const double startLinedDiameter = basis == DiameterBasis::Own ? diameter : linedDiameter;
    const double startArea = area;
    const double startLinedArea = linedArea;

    double newArea = 0, newLinedArea = 0, perimeter = 0, hydraulic = 0, linedHydraulic = 0;
    switch (geometry_) {
        case 0:
            newArea = kQuarterPi * diameter * diameter;
            newLinedArea = kQuarterPi * linedDiameter * linedDiameter;
            break;
        case 1:
            if (defined(dim1Units_) && defined(dim2Units_) && Units::IsBuiltInUnitOfFamily(Units::LengthUnits, dim1Units_) &&
                Units::IsBuiltInUnitOfFamily(Units::LengthUnits, dim2Units_)) {
                const double outer = dim1_ * Units::GetLengthFactorToFeet(dim1Units_);
                const double inner = dim2_ * Units::GetLengthFactorToFeet(dim2Units_);
                newArea = kQuarterPi * (outer * outer - inner * inner);
                perimeter = kPi * outer + kPi * inner;
                hydraulic = perimeter > 0 ? 4 * newArea / perimeter : 0;
                const double linedOuter = outer - 2 * InternalLayerThicknessFeet();
                newLinedArea = kQuarterPi * (linedOuter * linedOuter - inner * inner);
                const double linedPerimeter = kPi * linedOuter + kPi * inner;
                linedHydraulic = linedPerimeter > 0 ? 4 * newLinedArea / linedPerimeter : 0;
            }
            break;
        case 2:
            if (defined(dim1Units_) && defined(dim2Units_) && Units::IsBuiltInUnitOfFamily(Units::AreaUnits, dim1Units_) &&
                Units::IsBuiltInUnitOfFamily(Units::LengthUnits, dim2Units_)) {
                newArea = newLinedArea = dim1_ * Units::GetAreaFactorToSquareFeet(dim1Units_);
                perimeter = dim2_ * Units::GetLengthFactorToFeet(dim2Units_);
                hydraulic = linedHydraulic = perimeter > 0 ? 4 * newArea / perimeter : 0;
            } else if (basis == DiameterBasis::Own && !(defined(dim1Units_) && defined(dim2Units_))) {
                storedIDFeet_ = 0;
            }
            break;
        case 3:
            coilDRatio_ = 0;
            if (diameter != 0 && defined(dim1Units_)) {
                newArea = kQuarterPi * diameter * diameter;
                newLinedArea = kQuarterPi * linedDiameter * linedDiameter;
                if (Units::IsBuiltInUnitOfFamily(Units::LengthUnits, dim1Units_)) {
                    const double coil = dim1_ * Units::GetLengthFactorToFeet(dim1Units_);
                    coilDRatio_ = coil > 0 ? static_cast<float>(diameter / coil) : 0.0f;
                }
            }
            break;
        case 4:
            if (width > 0 && height > 0) {
                newLinedArea = linedWidth * linedHeight;
                const double linedSum = 2 * linedWidth + 2 * linedHeight;
                linedHydraulic = linedSum > 0 ? 4 * newLinedArea / linedSum : 0;
                newArea = width * height;
                perimeter = 2 * width + 2 * height;
                hydraulic = perimeter > 0 ? 4 * newArea / perimeter : 0;
            } else {
                linedWidth = linedHeight = 0;
            }
            break;
        default: break;
    }

    if (perimeter > 0) {
        if (basis == DiameterBasis::Own) {
            storedIDFeet_ = hydraulic;
        } else if (basis == DiameterBasis::Solver) {
            idFeetSolver_ = static_cast<float>(hydraulic);
            idFeetLinedSolver_ = static_cast<float>(linedHydraulic);
        }
    }
    if (basis == DiameterBasis::Own) {
        const double ownDiameter = storedIDFeet_;
        idFeetSolver_ = static_cast<float>(ownDiameter);
        idFeetLinedSolver_ = static_cast<float>(perimeter > 0 ? linedHydraulic : linedDiameter);
        SolverSize = Size;
        SolverMaterialType = MaterialType;
        storedAreaFeet2_ = static_cast<float>(newArea);
        areaFeet2Solver_ = static_cast<float>(newArea);
        areaFeet2LinedSolver_ = static_cast<float>(newLinedArea);
        if (duct) {
            widthFeetSolver_ = static_cast<float>(width);
            heightFeetSolver_ = static_cast<float>(height);
            widthFeetLinedSolver_ = static_cast<float>(linedWidth);
            heightFeetLinedSolver_ = static_cast<float>(linedHeight);
        }
    } else if (basis == DiameterBasis::Solver) {
        areaFeet2Solver_ = static_cast<float>(newArea);
        areaFeet2LinedSolver_ = static_cast<float>(newLinedArea);
        if (duct) {
            widthFeetLinedSolver_ = static_cast<float>(linedWidth);
            heightFeetLinedSolver_ = static_cast<float>(linedHeight);
        }
    } else {
        return;
    }

    if (PipeIndex < 1) return;
    const float storedArea = static_cast<float>(newArea);
    const float storedLinedArea = static_cast<float>(newLinedArea);
    bool changed = storedArea != static_cast<float>(startArea) || storedLinedArea != static_cast<float>(startLinedArea);
    if (duct && perimeter > 0)
        changed = changed || hydraulic != startDiameter || linedHydraulic != startLinedDiameter;
    if (!ForceUpdate && !changed) return;

    if (auto* junctions = PipeEndJunctionsLink::get()) {
        if (UpstreamJctIndex == 0 && UpstreamJctLabel > 0)
            UpstreamJctIndex = junctions->GetJctIndexByNumber(UpstreamJctLabel);
        if (DownstreamJctIndex == 0 && DownstreamJctLabel > 0)
            DownstreamJctIndex = junctions->GetJctIndexByNumber(DownstreamJctLabel);
        if (UpstreamJctIndex > 0) junctions->UpdatePipeAreaForLoss(UpstreamJctIndex, basis);
        if (DownstreamJctIndex > 0) junctions->UpdatePipeAreaForLoss(DownstreamJctIndex, basis);
    }
    UpdateFrictionFromCatalog(diaChangeType);
    if (layers) {
        if (internalLayersApplied_) {
            const double thicknessBefore = InternalLayerThicknessFeet();
            layers->ApplyCatalogInsulation(*this, diaChangeType);
            const double thicknessAfter = InternalLayerThicknessFeet();
            if (!CommonNumbers::IsWithinRatio(thicknessAfter, thicknessBefore, 0.99999)) {
                bool error = false;
                idFeetLinedSolver_ = static_cast<float>(LinedIDFeet(basis, error));
                areaFeet2LinedSolver_ = static_cast<float>(LinedAreaFeet2(basis, error));
                if (duct) {
                    widthFeetLinedSolver_ = static_cast<float>(LinedDuctSide(widthFeetSolver_, error));
                    heightFeetLinedSolver_ = static_cast<float>(LinedDuctSide(heightFeetSolver_, error));
                }
            }
        } else {
            layers->ApplyCatalogInsulation(*this, diaChangeType);
        }
    }
    if (auto* fittings = PipeFittingsRefreshLink::get()) fittings->RecomputeLosses(*this);
}
