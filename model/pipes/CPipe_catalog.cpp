// The pipe's catalog choice: friction data from the catalog type, the consistency of the entered dimensions with
// the catalog, and copying.
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/PipeRefreshLinks.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

bool pipeCatalogDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

}  // namespace

// Copies name, model and value of a friction set from the catalog type into one of two groups of
// fields: the pipe's own for Own and OwnReduced, the solver's for any other basis. Both start from
// roughnessDB_, the pipe's own choice, so the solver side looks for the same description on what
// may be a different size. Without a material or a chosen set nothing changes.
void CPipe::UpdateFrictionFromCatalog(int32_t diaChangeType) {
    if (!pipeCatalogDefined(Material) || !pipeCatalogDefined(roughnessDB_)) return;
    const bool own = diaChangeType == DiameterBasis::Own || diaChangeType == DiameterBasis::OwnReduced;
    // The solver's size and type are filled from the pipe's own only while they are undefined.
    // Once set they stay, so a later change of Size does not reach them here.
    if (!own) {
        if (!pipeCatalogDefined(SolverSize)) SolverSize = Size;
        if (!pipeCatalogDefined(SolverMaterialType)) SolverMaterialType = MaterialType;
    }
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(Material, own ? Size : SolverSize, own ? MaterialType : SolverMaterialType, m, s, t);
    // Only m is tested, so a found material is taken to mean that s and t are positions from 1 as
    // well; PipeSize and PipeType throw for 0.
    if (m == 0) return;
    const CPipeType& type = PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);

    // The chosen description comes first, then the type's default. The default is looked up like
    // any other name, because it can describe a set that was removed, and then the result is 0
    // again.
    int16_t set = type.FrictionDataSetIndex(roughnessDB_, -1);
    if (set == 0) set = type.FrictionDataSetIndex(type.FrictionDataSetDefault(), -1);

    // Neither name leads to a set. Just the description is reset to "None"; model, value and units
    // keep what they had.
    if (set == 0) {
        if (own) {
            roughnessDB_ = "None";
        } else {
            roughnessDBSolver_ = "None";
            UpdateEps();
        }
        return;
    }
    const int16_t model = type.FrictionModel(set);
    const float value = type.FrictionValue(set);
    const std::string units = type.FrictionValueUnits(set);
    if (own) {
        // Stores the description of the set that was found, which is the type's default when the
        // chosen one was missing. From then on the pipe is tied to that default.
        roughnessDB_ = type.FrictionDescription(set);
        roughnessType_ = model;
        // A length unit belongs to absolute roughness alone, so the value of any other model is
        // stored unconverted with the units "None".
        if (model != static_cast<int16_t>(FrictionModel::AbsoluteRoughness)) {
            roughness_ = value;
            roughnessUnits_ = "None";
        } else if (pipeCatalogDefined(roughnessUnits_)) {
            // Keeps the units the pipe already uses and converts the value: 0.0018 inches becomes
            // 0.00015 for a pipe in feet.
            roughness_ = value * Units::GetUnitConversionFactor(Units::DiameterUnits, units, roughnessUnits_);
        } else {
            roughness_ = value;
            roughnessUnits_ = units;
        }
    } else {
        // The solver's fields take the catalog value with the catalog's units, without conversion,
        // and the pipe's own roughness stays untouched. UpdateEps comes last, when all four are
        // set.
        roughnessDBSolver_ = type.FrictionDescription(set);
        roughnessTypeSolver_ = model;
        roughnessSolver_ = value;
        roughnessUnitsSolver_ = model == static_cast<int16_t>(FrictionModel::AbsoluteRoughness) ? units : "None";
        UpdateEps();
    }
}

// Sets the pipe's dimensions again from the catalog. A nonzero SourcePipeIndex reads the entry of
// that pipe, with its geometry, into this one; otherwise the pipe's own entry is used. The fields
// are assigned directly, not through setters such as ID(). ErrorFlag is 1 only when no usable
// dimensions were found although a material, size or type is named.
void CPipe::ChkPipeMSTConsistency(const PipeListModuleState& pipes, int16_t SourcePipeIndex, int16_t SourcePipeGeom,
                                  int16_t& ErrorFlag, std::string& ErrorString) {
    ErrorFlag = 0;
    ErrorString.clear();
    const bool fromSource = SourcePipeIndex != 0;
    const int16_t catalogPipe = fromSource ? SourcePipeIndex : PipeIndex;
    const int16_t kind = fromSource ? SourcePipeGeom : geometry_;

    // Into this pipe's own units when it has them and no source pipe was named; otherwise the catalog's units.
    auto take = [&](float catalogValue, const std::string& catalogUnits, float& value, Units::UnitName& units) {
        if (!fromSource && pipeCatalogDefined(units) && pipeCatalogDefined(catalogUnits)) {
            // Converts by way of feet: 6 inches from the catalog is 0.5 feet, which a pipe in feet
            // stores as 0.5. Both units must be defined, otherwise value and units are taken over
            // as a pair.
            value = catalogValue * Units::GetLengthFactorToFeet(catalogUnits) * Units::GetLengthFactorFromFeet(units);
            units = TextBasics::trimmed(units.str());
        } else {
            value = catalogValue;
            units = catalogUnits;
        }
    };

    // Geometry 0 is described by one diameter, the others by two dimensions plus an ID. The values
    // start at -1, the same mark that an unset catalog type has, so a lookup that finds nothing
    // fails the tests for a positive number.
    if (kind == 0) {
        float id = -1;
        std::string idUnits = idUnits_;
        PIPEMod::GetCatalogIDOfPipe(pipes, catalogPipe, id, idUnits);
        if (id > 0) {
            take(id, idUnits, id_, idUnits_);
            return;
        }
    } else {
        float dim1 = -1, dim2 = -1, id = -1;
        std::string dim1Units, dim2Units, idUnits;
        PIPEMod::GetCatalogDimensionsOfPipe(pipes, catalogPipe, dim1, dim1Units, dim2, dim2Units, id, idUnits);
        // Both dimensions must be positive before any field is written, so a half-filled entry
        // never mixes with the old dimensions. The ID follows them without a test of its own.
        if (dim1 > 0 && dim2 > 0) {
            take(dim1, dim1Units, dim1_, dim1Units_);
            take(dim2, dim2Units, dim2_, dim2Units_);
            take(id, idUnits, id_, idUnits_);
            return;
        }
    }
    // Reached when the catalog gave nothing usable. A pipe with no catalog choice at all is not an
    // error; its entered dimensions simply stay.
    if (!pipeCatalogDefined(Material) && !pipeCatalogDefined(Size) && !pipeCatalogDefined(MaterialType)) return;
    ErrorFlag = 1;
    ErrorString = "Pipe " + std::to_string(number_) + ", error setting '" + Material + " " + Size + " " + MaterialType;
}

// Makes this pipe a copy of another. A higher CopyLevel copies less: below 2 everything including
// the junctions, at 2 all but the junctions, at 3 and 4 the number is left out too, and from 5 on
// also the drawing and display state. Updates are suspended while fields are half old and half
// new, and the dependent values are computed once at the end.
void CPipe::CopyMeFrom(const CPipe& OtherPipe, int16_t CopyLevel) {
    // Needed for more than speed: a pipe copied onto itself would clear its length segments before
    // reading them.
    if (&OtherPipe == this) return;
    const bool wasSuspended = SuspendUpdates(true);
    if (CopyLevel < 3) storeNumber(OtherPipe.number_);
    if (CopyLevel < 2) {
        UpstreamJctLabel = OtherPipe.UpstreamJctLabel;
        DownstreamJctLabel = OtherPipe.DownstreamJctLabel;
        UpstreamJctIndex = OtherPipe.UpstreamJctIndex;
        DownstreamJctIndex = OtherPipe.DownstreamJctIndex;
    }
    if (CopyLevel < 5) {
        verticesChanged();
        vertices_ = OtherPipe.vertices_;
        VertexType = OtherPipe.VertexType;
        ModelStatus = OtherPipe.ModelStatus;
        SolutionStatus = OtherPipe.SolutionStatus;
        PipeClosedBy = OtherPipe.PipeClosedBy;
        WorkspaceID = OtherPipe.WorkspaceID;
        LabelX = OtherPipe.LabelX;
        LabelY = OtherPipe.LabelY;
        VRLabelX = OtherPipe.VRLabelX;
        VRLabelY = OtherPipe.VRLabelY;
        ShowOnWorkspace = OtherPipe.ShowOnWorkspace;
        ShowInModelData = OtherPipe.ShowInModelData;
        ShowInOutput = OtherPipe.ShowInOutput;
        ShowOnVR = OtherPipe.ShowOnVR;
        WSLabelDefaultLocation = OtherPipe.WSLabelDefaultLocation;
        WSLabelFontName = OtherPipe.WSLabelFontName;
        WSLabelFontSize = OtherPipe.WSLabelFontSize;
        WSLabelFontBold = OtherPipe.WSLabelFontBold;
        WSLabelFontItalic = OtherPipe.WSLabelFontItalic;
        WSLabelColor = OtherPipe.WSLabelColor;
    }
    // From here on the copy no longer depends on CopyLevel, so even the highest level replaces the
    // name, lengths, fluid and heat transfer data.
    name_ = OtherPipe.name_;
    LengthUnits(OtherPipe.lengthUnits_);
    ElevationUnits(OtherPipe.elevationUnits_);
    BeginElevation(OtherPipe.beginElevation_);
    // The old segments go first so that those of the source replace them. They are then added one
    // at a time in the source's order, each with its length and end elevation.
    ClearAllLengthSegments();
    for (const LengthSegment& segment : OtherPipe.segments_) AddLengthSegment(segment.length, segment.endElevation);
    ActualXYZUnits = OtherPipe.ActualXYZUnits;
    Defined = OtherPipe.Defined;
    Locked = OtherPipe.Locked;

    Geometry(OtherPipe.geometry_);
    ID(OtherPipe.id_);
    IDUnits(OtherPipe.idUnits_);
    // A pipe the optimizer sizes has its diameter recomputed at once; with updates suspended the model's
    // diameter range stays as it is.
    if (OtherPipe.OptimizeFlag != 0) UpdateOwnDiameterAndArea();
    NonCylinderDimension1(OtherPipe.dim1_);
    NonCylinderDimension1Units(OtherPipe.dim1Units_);
    NonCylinderDimension2(OtherPipe.dim2_);
    NonCylinderDimension2Units(OtherPipe.dim2Units_);
    RoughnessDB(OtherPipe.roughnessDB_);
    RoughnessType(OtherPipe.roughnessType_);
    Roughness(OtherPipe.roughness_);
    RoughnessUnits(OtherPipe.roughnessUnits_);
    Material = OtherPipe.Material;
    Size = OtherPipe.Size;
    MaterialType = OtherPipe.MaterialType;
    Losses = OtherPipe.Losses;
    PipeLossString = OtherPipe.PipeLossString;
    DesignFactor = OtherPipe.DesignFactor;
    DesignFactorLosses = OtherPipe.DesignFactorLosses;
    DesignFactorHeatTransfer = OtherPipe.DesignFactorHeatTransfer;
    NumParallelPipes(OtherPipe.numParallelPipes_);
    InitialFlowType = OtherPipe.InitialFlowType;
    InitialFlow = OtherPipe.InitialFlow;
    InitialFlowUnits = OtherPipe.InitialFlowUnits;
    FluidType = OtherPipe.FluidType;
    Fluidname = OtherPipe.Fluidname;
    FluidPressure = OtherPipe.FluidPressure;
    FluidTemperature = OtherPipe.FluidTemperature;
    FluidDensity = OtherPipe.FluidDensity;
    FluidViscosity = OtherPipe.FluidViscosity;
    FluidVaporPressure = OtherPipe.FluidVaporPressure;
    FluidPressureUnits = OtherPipe.FluidPressureUnits;
    FluidTemperatureUnits = OtherPipe.FluidTemperatureUnits;
    FluidDensityUnits = OtherPipe.FluidDensityUnits;
    FluidViscosityUnits = OtherPipe.FluidViscosityUnits;
    FluidVaporPressureUnits = OtherPipe.FluidVaporPressureUnits;
    SpecialCondition(OtherPipe.specialCondition_);
    ShowNameNum = OtherPipe.ShowNameNum;
    PipeColor = OtherPipe.PipeColor;
    PipeStyle = OtherPipe.PipeStyle;
    PipeThickness = OtherPipe.PipeThickness;
    U_Units = "None";
    HeatTransferModel = OtherPipe.HeatTransferModel;
    U = OtherPipe.U;
    U_Units = OtherPipe.U_Units;
    Internal_hc = OtherPipe.Internal_hc;
    AmbientTemperature = OtherPipe.AmbientTemperature;
    AmbientTemperatureUnits = OtherPipe.AmbientTemperatureUnits;
    HTAreaRatio = OtherPipe.HTAreaRatio;
    Notes = OtherPipe.Notes;
    // This pipe's own flag changes only now; the earlier diameter update is decided by the
    // source's flag.
    OptimizeFlag = OtherPipe.OptimizeFlag;
    PipeSizeRangeName = OtherPipe.PipeSizeRangeName;
    LinkData = OtherPipe.LinkData;
    ConstraintNames = OtherPipe.ConstraintNames;
    StaticBoundaryAngle = OtherPipe.StaticBoundaryAngle;
    StaticBoundaryAngleDownstream = OtherPipe.StaticBoundaryAngleDownstream;
    MomentumMixingLossUpstream = OtherPipe.MomentumMixingLossUpstream;
    ConductivityUnits = OtherPipe.ConductivityUnits;
    ThicknessUnits = OtherPipe.ThicknessUnits;
    ResistanceGeometry = OtherPipe.ResistanceGeometry;
    // One slot number addresses both a layer and its entry in htOrder_. Each layer is reset before
    // the copy so that nothing of its old content can remain, and its thickness units are set
    // explicitly afterwards.
    for (size_t slot = 0; slot < htOrder_.size(); ++slot) {
        CHTResistance& layer = htLayers_.edit()[slot];
        const CHTResistance& source = OtherPipe.htLayers_.view()[slot];
        layer = CHTResistance{};
        layer.CopyMeFrom(source);
        layer.ThicknessUnits(source.ThicknessUnits());
        htOrder_[slot] = OtherPipe.htOrder_[slot];
    }
    ambientTemperatureDegR_ = OtherPipe.ambientTemperatureDegR_;
    IsothermalTemperatureDegR = OtherPipe.IsothermalTemperatureDegR;
    AmbientConvectionCoef = OtherPipe.AmbientConvectionCoef;
    InternalConvectionCoefUser = OtherPipe.InternalConvectionCoefUser;
    addLossObj_ = OtherPipe.addLossObj_;
    designLimits_ = OtherPipe.designLimits_;
    ScalingFactor = OtherPipe.ScalingFactor;
    CostDatabases = OtherPipe.CostDatabases;
    CostMultUnits = OtherPipe.CostMultUnits;
    CostMultTypes = OtherPipe.CostMultTypes;
    CostMultValues = OtherPipe.CostMultValues;
    NumService = OtherPipe.NumService;
    ServiceUnits = OtherPipe.ServiceUnits;
    ServiceStart = OtherPipe.ServiceStart;
    ServiceEnd = OtherPipe.ServiceEnd;
    ZeroCostIfOptIsInitial = OtherPipe.ZeroCostIfOptIsInitial;
    OutputFlowPipe = OtherPipe.OutputFlowPipe;
    PipeHeatFlux = OtherPipe.PipeHeatFlux;
    PipeInWhichLeg = OtherPipe.PipeInWhichLeg;
    Selected = OtherPipe.Selected;

    // The scenario name is that of the model's current scenario, not the source pipe's. Without a
    // registered link the old name stays.
    if (auto* scenarios = ModelScenarioTagsLink::get()) ScenarioName = scenarios->CurrentScenarioPathName();
    // Updates are switched on even if the caller had suspended them, so the copy ends with
    // computed values. The order matters: diameter and area first, then what depends on them, then
    // wall thickness and convection coefficients.
    updatesSuspended_ = false;
    UpdateOwnDiameterAndArea();
    UpdateAreaAndDependents(DiameterBasis::Own);
    if (auto* layers = PipeWallLayersRefreshLink::get()) {
        layers->UpdateWallThicknessFromCatalog(*this);
        layers->RecomputeConvectionCoefficients(*this);
    }
    // Puts back the state found on entry, so a caller that suspended updates around several copies
    // still has them suspended.
    updatesSuspended_ = wasSuspended;
}

// Takes over just the catalog choice: dimensions, geometry, material, size, type and size range.
// Roughness is not copied. With UpdateArea false the diameter and area are not recomputed here and
// still belong to the previous size until the caller does so.
void CPipe::CopyMeFromMST(const CPipe& OtherPipe, bool UpdateArea) {
    const bool wasSuspended = SuspendUpdates(true);
    id_ = OtherPipe.id_;
    idUnits_ = OtherPipe.idUnits_;
    dim1_ = OtherPipe.dim1_;
    dim1Units_ = OtherPipe.dim1Units_;
    dim2_ = OtherPipe.dim2_;
    dim2Units_ = OtherPipe.dim2Units_;
    Material = OtherPipe.Material;
    geometry_ = OtherPipe.geometry_;
    Size = OtherPipe.Size;
    MaterialType = OtherPipe.MaterialType;
    PipeSizeRangeName = OtherPipe.PipeSizeRangeName;
    if (UpdateArea) {
        updatesSuspended_ = false;
        UpdateOwnDiameterAndArea();
        UpdateAreaAndDependents(DiameterBasis::Own);
    }
    // Runs whether or not the area was updated, since the wall thickness depends on the catalog
    // entry just copied. It must come after the material, size and type are in place.
    if (auto* layers = PipeWallLayersRefreshLink::get()) layers->UpdateWallThicknessFromCatalog(*this);
    updatesSuspended_ = wasSuspended;
}
