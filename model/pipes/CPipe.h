// One pipe of the network: identity, end junctions, cross-section, length segments and polyline.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <array>
#include <utility>

#include "fluids/CViscosityModel.h"
#include "foundation/InternedText.h"
#include "model/pipes/CDesignLimit.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PipeGlobalEdit.h"
#include "model/pipes/PipeSection.h"
#include "units/UnitName.h"

// Cross-section kinds (Geometry); the codes are those of the model file.
enum class PipeGeometry : int16_t {
    CylindricalPipe = 0,
    CylindricalAnnulus = 1,
    NoncylindricalPipe = 2,
    HelicalTube = 3,
    RectangularDuct = 4,
};

// Friction models (RoughnessType).
enum class FrictionModel : int16_t {
    AbsoluteRoughness = 0,
    RelativeRoughness = 1,
    HydraulicallySmooth = 2,
    HazenWilliams = 3,
    ExplicitFrictionFactor = 4,
    MITCrudeOil = 5,
    MillerTurbulent = 6,
    Frictionless = 7,
    Weymouth = 8,
    Panhandle = 9,
};

// Diameter basis (diaChangeType) of every section-dependent value.
namespace DiameterBasis {
inline constexpr int32_t Own = 0;
inline constexpr int32_t Solver = 1;
inline constexpr int32_t OwnReduced = 2;
inline constexpr int32_t SolverReduced = 3;
}  // namespace DiameterBasis

class SquareGrid;
struct PipeListModuleState;
struct PipesModelModuleState;
class PipeSizeRangeSets;
class GoalSeekTags;
struct PipesModelSettings;
struct ParameterPreferences;
struct WorkspacePreferences;

class CPipe {
public:
    // A pipe outside any model (a dialog's scratch copy, a list's scratch position): the defaults of the built-in
    // preferences, which a copy or a record then overwrites.
    CPipe();
    // A new pipe of a model (or the program's template, made from the start-up model): its friction model, design
    // factors, cost units and label follow the model's preferences.
    explicit CPipe(const PipesModelSettings& model);

    // --- identity, status and bookkeeping ---
    int16_t PipeIndex = 0;
    bool Defined = false;
    // kPipeLocked (-1): locked against moves on the workspace; 0 free; above 0 a lock of another kind, which the
    // Lock Object command leaves as it is (and which holds the pipe in place all the same).
    int16_t Locked = 0;
    static constexpr int16_t kPipeLocked = -1;
    bool Selected = false;
    bool ThisIsATempObj = false;
    int16_t ModelStatus = 0;
    int16_t SolutionStatus = 0;
    int16_t SpecialConditionSolver = 0;
    std::string PipeClosedBy;
    InternedText ScenarioName;
    int16_t WorkspaceID = 1;
    int16_t KbaseComponentType = -1;
    bool IsKBasePipe = false;
    bool IsVQKGoal = false;

    int16_t Number() const { return number_; }
    // Renumbering: checks the tag register and updates every holder of the old tag. A pipe of a list is renumbered
    // through its list, so that the pipes of that list linked to the old number follow; the one-argument form is for
    // a pipe that lives in no list yet.
    void Number(int16_t newTag);
    void Number(PipeListModuleState& pipes, int16_t newTag);
    const std::string& Name() const { return name_; }
    void Name(const std::string& newName);
    int16_t SpecialCondition() const { return specialCondition_; }
    void SpecialCondition(int16_t value);
    int32_t NumParallelPipes() const { return numParallelPipes_; }
    void NumParallelPipes(int32_t value);

    std::string NumberAndName(bool ShowP, int16_t NumSpaces, bool HideNameIfDefaultName) const;
    std::string MST() const;

    // --- connections ---
    int16_t UpstreamJctLabel = 0;
    int16_t DownstreamJctLabel = 0;
    int16_t UpstreamJctIndex = 0;
    int16_t DownstreamJctIndex = 0;

    int16_t JctIndexAtPipeEnd(int16_t EndPoint) const;
    int16_t GetOtherJctIndex(int16_t CurrentJctIndex) const;
    void UpdateTagOnly(int16_t NewTag);
    int16_t UpdateJctTag(int16_t SgnPipeTag, int16_t JctTag, int16_t JctIndex, bool OnlyUpdateTag);
    void ChangeJctsOnNumChange(int16_t OldTag, int16_t NewTag);
    bool SetConnectedJcts(bool FastCheck);
    // The same, looking for the junction at a free end among those a grid of the junctions' icon squares gives.
    bool SetConnectedJcts(bool FastCheck, const SquareGrid& iconSquares);
    void ReverseFlow();
    void CopyMeFrom(const CPipe& OtherPipe, int16_t CopyLevel);
    void CopyMeFromMST(const CPipe& OtherPipe, bool UpdateArea);

    // --- drawing and labels ---
    // Every vertex lies in the closed box [x1, x2] x [y1, y2] (false without vertices or with a vertex that is not a
    // number). Read from the vertices' bounding box, kept with the pipe, so that a test of every pipe stays in the
    // pipe list instead of visiting each pipe's vertex lists.
    bool VerticesInBox(float x1, float x2, float y1, float y2) const;
    int16_t VertexType = 0;
    Units::UnitName ActualXYZUnits = "None";
    float LabelX = -999999, LabelY = -999999, VRLabelX = -999999, VRLabelY = -999999;
    std::string LabelText;
    int16_t WSLabelIndex = 0;
    int16_t VRIndex = 0;
    int16_t ShowNameNum = 1;
    int16_t ShowOnWorkspace = 5;
    bool ShowInModelData = true;
    bool ShowInOutput = true;
    int16_t ShowOnVR = 0;
    int32_t PipeColor = -1;
    int16_t PipeStyle = -1;
    int16_t PipeThickness = -1;
    int32_t WkspLinkPipeColor = 0;
    bool WSLabelDefaultLocation = true;
    InternedText WSLabelFontName;
    float WSLabelFontSize = 0;
    bool WSLabelFontBold = false;
    bool WSLabelFontItalic = false;
    int32_t WSLabelColor = 0;
    std::string Notes;

    // --- polyline (1-based vertices; 2 to 11) ---
    int16_t NumVerticies() const { return static_cast<int16_t>(vertices_.size()); }
    float Xwksp(int16_t i) const;
    float Ywksp(int16_t i) const;
    float Zwksp(int16_t i) const;
    void Xwksp(int16_t i, float value);
    void Ywksp(int16_t i, float value);
    void Zwksp(int16_t i, float value);
    // The actual coordinates carried when VertexType is 1, in ActualXYZUnits.
    float Xactual(int16_t i) const;
    float Yactual(int16_t i) const;
    float Zactual(int16_t i) const;
    void Xactual(int16_t i, float value);
    void Yactual(int16_t i, float value);
    void Zactual(int16_t i, float value);
    float XEnd() const;
    float YEnd() const;
    float XCenter() const;
    float YCenter() const;
    void AddVertex(int16_t AfterVert, float X, float Y, float Z);
    void RemoveVertex(int16_t VertexNum);
    void RemoveAllVertices();
    // Run by the record parser: a lone vertex gets a partner, coincident vertices are pulled apart.
    void RepairPolyline();

    // --- length segments and elevations ---
    const std::string& LengthUnits() const { return lengthUnits_; }
    void LengthUnits(const std::string& units);
    const std::string& ElevationUnits() const { return elevationUnits_; }
    void ElevationUnits(const std::string& units);
    float BeginElevation() const { return beginElevation_; }
    void BeginElevation(float value);
    float BeginElevFeet() const { return beginElevFeet_; }
    int16_t NumLengthSegments() const { return static_cast<int16_t>(segments_.size()); }
    void AddLengthSegment(float SegLen, float EndElev);
    void ClearAllLengthSegments();
    float LengthSegmentLength(int16_t i) const;
    float LengthSegmentEndElev(int16_t i) const;
    float LengthSegmentLengthFeet(int16_t i) const;
    float LengthSegmentEndElevFeet(int16_t i) const;
    float LengthTotalFeet() const { return lengthTotalFeet_; }
    float LengthTotal() const;
    float LengthCumulative(int16_t n) const;
    float ElevationFeetAt(int16_t location) const;
    float SinePipe() const { return sinePipe_; }
    // A pipe with no inlet junction starts at the default elevation of `preferences`, its model's.
    void SetEndElevtionsToJcts(const ParameterPreferences& preferences);

    // --- cross-section, catalog and friction ---
    int16_t Geometry() const { return geometry_; }
    void Geometry(int16_t value);
    float ID() const { return id_; }
    void ID(float value);
    const std::string& IDUnits() const { return idUnits_; }
    void IDUnits(const std::string& units);
    float NonCylinderDimension1() const { return dim1_; }
    void NonCylinderDimension1(float value);
    const std::string& NonCylinderDimension1Units() const { return dim1Units_; }
    void NonCylinderDimension1Units(const std::string& units);
    float NonCylinderDimension2() const { return dim2_; }
    void NonCylinderDimension2(float value);
    const std::string& NonCylinderDimension2Units() const { return dim2Units_; }
    void NonCylinderDimension2Units(const std::string& units);

    InternedText Material = "None";
    InternedText Size = "None";
    InternedText MaterialType = "None";
    // The catalogue size and type of the solver's copy of the section: the own ones, except on a copy that works
    // out an optimized design (OptimizedSizeOf).
    InternedText SolverSize = "None";
    InternedText SolverMaterialType = "None";

    const std::string& RoughnessDB() const { return roughnessDB_; }
    void RoughnessDB(const std::string& value);
    int16_t RoughnessType() const { return roughnessType_; }
    void RoughnessType(int16_t value);
    float Roughness() const { return roughness_; }
    void Roughness(float value);
    const std::string& RoughnessUnits() const { return roughnessUnits_; }
    void RoughnessUnits(const std::string& units);
    float eps() const { return eps_; }

    float ScalingFactor = 0;

    // Values by diameter basis (DiameterBasis); any other basis gives 0 or the empty text.
    double IDFeet(int32_t diaChangeType) const;
    double Area(int32_t diaChangeType) const;
    double Perimeter(int32_t diaChangeType) const;
    double DuctWidthFeet(int32_t diaChangeType) const;
    double DuctHeightFeet(int32_t diaChangeType) const;
    float RoughnessSelect(int32_t diaChangeType) const;
    int16_t RoughnessTypeSelect(int32_t diaChangeType) const;
    std::string RoughnessUnitsSelect(int32_t diaChangeType) const;
    std::string RoughnessDBSelect(int32_t diaChangeType) const;
    float Coil_D_Ratio() const { return coilDRatio_; }
    bool InternalLayersApplied() const { return internalLayersApplied_; }
    double StoredIDFeet() const { return storedIDFeet_; }
    // The section a run starts from: the pipe's own, as its solver's copy stands after a model edit.
    PipeSection OwnSection() const;
    // from with one trial size in place, as this pipe's section rules give it; nothing of the pipe changes.
    PipeSection ResizedSection(const PipeSection& from, const PipeTrialSize& trial) const;
    // A run's section by basis, as IDFeet, Area and Perimeter give the pipe's solver copy: reduced, inside the
    // internal layers or by the scaling factor; the area counts the parallel pipes.
    double IDFeet(const PipeSection& section, bool reduced) const;
    double Area(const PipeSection& section, bool reduced) const;
    double Perimeter(const PipeSection& section, bool reduced) const;
    // The pipe at an optimizer's final section: that section as a change of section rules give it and, for a
    // sized pipe, the listed size of its model's range set (`sets`) it matches. Worked out on a copy: the pipe, its
    // junctions and fittings are not changed.
    PipeOptimizedSize OptimizedSizeOf(const PipeSection& finalSection, const PipeSizeRangeSets* sets) const;
    // The pipe as a plain run leaves it: its own section, size and type.
    PipeOptimizedSize OwnOptimizedSize() const;
    // The solver's copy of the diameter: the own diameter, except on a copy that works out a run's section.
    double IDFeetSolver() const { return idFeetSolver_; }

    // Setters in feet: basis 0 the own value, 1 the solver's copy; other bases do nothing.
    void IDFeetSet(double valueFeet, int32_t diaChangeType);
    void DuctWidthFeetSet(double valueFeet, int32_t diaChangeType);
    void DuctHeightFeetSet(double valueFeet, int32_t diaChangeType);

    void UpdatePipeOnMSTAndIDChange();
    void UpdateAreaAndDependents(int32_t diaChangeType, bool ForceUpdate = false);
    // The catalog data of the pipe at SourcePipeIndex of the list handed (0: this pipe's own index there).
    void ChkPipeMSTConsistency(const PipeListModuleState& pipes, int16_t SourcePipeIndex, int16_t SourcePipeGeom,
                               int16_t& ErrorFlag, std::string& ErrorString);

    // Suspends the setters' recomputation; callers restore the previous value.
    bool UpdatesSuspended() const { return updatesSuspended_; }
    bool SuspendUpdates(bool suspended) {
        bool previous = updatesSuspended_;
        updatesSuspended_ = suspended;
        return previous;
    }

    // --- design factors, flow guess, pipe fluid, boundary options ---
    float DesignFactor = 1;
    float DesignFactorLosses = 1;
    float DesignFactorHeatTransfer = 1;
    int16_t InitialFlowType = 1;
    double InitialFlow = 0;
    Units::UnitName InitialFlowUnits = "None";
    int16_t FluidType = 0;
    InternedText Fluidname;
    float FluidPressure = 0, FluidTemperature = 0, FluidDensity = 0, FluidViscosity = 0, FluidVaporPressure = 0;
    Units::UnitName FluidPressureUnits = "None", FluidTemperatureUnits = "None", FluidDensityUnits = "None",
                    FluidViscosityUnits = "None", FluidVaporPressureUnits = "None";
    CViscosityModel ViscosityModel;
    float StaticBoundaryAngle = -1;
    float StaticBoundaryAngleDownstream = -1;
    bool MomentumMixingLossUpstream = false;

    // --- heat transfer (the wall layers belong to their own code) ---
    int16_t HeatTransferModel = 0;
    float U = 0;
    Units::UnitName U_Units = "None";
    int16_t Internal_hc = 0;
    float AmbientTemperature = 0;
    Units::UnitName AmbientTemperatureUnits = "None";
    float IsothermalTemperatureDegR = -1;
    float AmbientConvectionCoef = -1;
    float InternalConvectionCoefUser = -1;
    float HTAreaRatio = 1;
    Units::UnitName WallTempUnits = "None";
    Units::UnitName ConductivityUnits = "None";
    Units::UnitName ThicknessUnits = "None";
    int16_t ResistanceGeometry = 0;
    double PipeHeatFlux = 0;

    // --- fittings ---
    std::string PipeLossString;
    float Losses = 0;

    // --- design limits, constraints and sizing ---
    int16_t OptimizeFlag = 0;
    InternedText PipeSizeRangeName = "None";
    int16_t LinkData = 0;
    std::vector<std::string> ConstraintNames;
    float ContinuousDiaFt = 0, ContinuousWidthFt = 0, ContinuousHeightFt = 0;
    // The optimizer's design variables of this pipe (0 none: diameter or width, then height) and the duct sides
    // it optimizes; kept with the pipe after a run.
    int16_t DesignVariableNum = 0, DesignVariableNum2 = 0;
    bool RectWidthOptimized = false, RectHeightOptimized = false;
    int16_t DiaNumDiscreteFromCont = 0, WidthNumDiscreteFromCont = 0, HeightNumDiscreteFromCont = 0;
    // The genetic search's window around the continuous optimum: listed sizes below it (diameter or width, then
    // height). Run state, not stored with the pipe.
    int16_t RangeSetOffsetGA = 0, RangeSetOffsetGA2 = 0;
    int16_t SourcePipeNumber = 0;

    // --- costs ---
    std::vector<std::string> CostDatabases{"%ALL%"};
    Units::UnitName CostMultUnits;
    // The cost multipliers by type (1 material, 2 installation, 3 maintenance, 0 general).
    std::vector<int16_t> CostMultTypes;
    std::vector<float> CostMultValues;
    int16_t NumCostMults() const { return static_cast<int16_t>(CostMultTypes.size()); }
    InternedText PipeCostDBDesc = "NA", AddLossCostDBDesc = "NA", FlangeCostDBDesc = "NA";
    int16_t NumService = 2;
    Units::UnitName ServiceUnits;
    float ServiceStart = -9999, ServiceEnd = -9999;
    bool ZeroCostIfOptIsInitial = false;
    double SolverCost = 0;
    // The position of the pipe's group in UniquePipeManager, set when the list is rebuilt; 0 before.
    int16_t UniquePipeIndex = 0;
    // The unique pipes whose costs the last cost evaluation gave the pipe, and their weights (0: none).
    int16_t UPipeIndex1 = 0, UPipeIndex2 = 0;
    float UPipeScale1 = 0, UPipeScale2 = 0;

    // --- results ---
    double OutputFlowPipe = 0, OutputFlowPipeSteady = 0, OutputFlowAccPipe = 0, PipeDP_Hydro = 0;
    int32_t ChokeStatus = 0;
    int16_t PipeInWhichLeg = 0, LegPositionIndex = 0;
    // The computation sections the run's set-up gives the pipe (from the solution method and segment settings).
    int32_t NumCompSections = 1;

    // --- error list ---
    std::vector<std::string> ErrorList;
    int16_t GetNumErrorArray() const { return static_cast<int16_t>(ErrorList.size()); }

    // --- wall layers (slots 1 to 6, each holding the layer of that kind) and the wall temperature profile ---
    // A slot outside 1..6 gives a spare layer that belongs to no slot.
    CHTResistance& HTResistance(int16_t slot);
    const CHTResistance& HTResistance(int16_t slot) const;
    // Every slot gets a fresh layer of its own kind.
    void ClearAllHTResistances();
    // In use: a thickness above 0 or a convection coefficient other than 0.
    static bool IsHTResistanceInUse(const CHTResistance& layer);
    CPipeWallHT PipeWallHT;

    // --- design limits (1-based) ---
    int16_t NumDesignLimits() const { return static_cast<int16_t>(designLimits_.size()); }
    void AddDesignLimit(int16_t parameter, int16_t minMax, float value, const std::string& units);
    void ClearAllDesignLimits() { designLimits_.clear(); }
    // Nothing outside 1..NumDesignLimits.
    const CDesignLimit* DesignLimit(int16_t index) const;
    void UpdateDesignLimit(int16_t parameter, int16_t minMax, float value, const std::string& units, int16_t index);
    bool FindDesignLimit(int16_t parameter, int16_t& index) const;
    // Later limits move down by one; returns 0.
    int16_t RemoveDesignLimit(int16_t parameter, int16_t index);
    // MaxMin 0 asks for minimums, 1 for maximums; the value comes back in the graph parameter's base unit.
    bool DesignAlertExists(int16_t Param, int16_t MaxMin, double& DesignAlertValue) const;

    // --- constraint names (1-based, in ConstraintNames) ---
    int16_t NumConstraints() const { return static_cast<int16_t>(ConstraintNames.size()); }
    // An empty name is ignored; otherwise the trimmed name is appended.
    void AddConstraint(const std::string& name);
    void ClearConstraints() { ConstraintNames.clear(); }
    std::string ConstraintName(int16_t index) const;

    // --- cost databases (in CostDatabases) and multipliers ---
    int16_t NumCostDBsUsed() const { return static_cast<int16_t>(CostDatabases.size()); }
    // Appended unless the list already holds it.
    void AddCostDB(const std::string& DBDesc);
    void ClearAllCostDBs() { CostDatabases.clear(); }
    // Absent type: 100 with "Percent" multipliers, else 1.
    float GetCostMult(int32_t CostMultType) const;
    // Sets the first multiplier of that type; nothing when the type is absent.
    void SetCostMult(int32_t CostMultType, float CostMultValue);

    // --- the one-line record of the model file, scenarios, undo and copy ---
    std::string BuildData() const;
    // ConvertFromVer: 0 a record of the current form, 2 one of a version-2 file, otherwise the file's version.
    // `pipeGroups` is the pipe's model's: an unset label font or colour takes its workspace preferences, unset
    // layer units its preferred units, and a pipe that uses a static-pressure boundary switches its option on.
    void ParseData(PipesModelModuleState& pipeGroups, const std::string& DataString, double ConvertFromVer);

    // --- definedness, error messages and data origin ---
    // Rebuilds the defined-items list, sets Defined and returns it.
    bool IsPipeDefined(bool UpdateTheCheckList);
    // ReturnStatus 0 the undefined entries, 1 the defined ones, 2 all. Start with PrevLineNumber 0 and pass back
    // what it returns; 0 when no further entry exists.
    void GetPropertyDefinedString(int16_t& PrevLineNumber, int16_t ReturnStatus, bool DefinitionOnly,
                                  std::string& DefinedString) const;
    std::string GetErrorArray(int16_t index) const;
    void ClearErrorArray() { ErrorList.clear(); }
    // Returns the message and clears it.
    std::string GetErrorString();
    void SetErrorString(const std::string& message) { errorString_ = message; }
    // The scenario a value of that data slot was inherited from, recorded while a scenario is rebuilt.
    void SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName);
    std::string GetDataOrigin(int16_t SlotNumber) const;

    // --- constraint edits, the optimizer's status table, sizing links and the optimum ---
    void RemoveConstraint(const std::string& name, int16_t index);
    // The last name moves into the position; the order is not kept.
    void DeleteConstraint(int16_t index);
    bool FindConstraint(const std::string& name, int16_t& index) const;
    int16_t GetConstraintIndexForPipe(const std::string& name) const;
    void RenameConstraint(int16_t index, const std::string& newName);
    int16_t ContinousConstraintStatus(int16_t nConst, int16_t nParam) const;
    void ContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t status);
    void ResetContinousConstraintStatus(int16_t MaxParams);
    int16_t NumConstraintStatusColumns() const { return statusColumns_; }
    bool IsPipeDiscreteOrDependent() const { return OptimizeFlag == 1 || OptimizeFlag == 5; }
    // Sets LinkData; a real pipe linked to another takes its range set and, outside that set, its catalog size.
    void SetLinkData(const PipeListModuleState& pipes, int16_t value);
    // The array index in `pipes` of the pipe whose size governs this one; -1 when none.
    int16_t GetUltimateLinkPipeIndex(const PipeListModuleState& pipes, bool AllowLinkBasis) const;
    // The pipes of the list that take their link data from this one follow it onto its range set.
    void UpdateRangeSetForLinkedPipes(PipeListModuleState& pipes);
    // The solver's copy of a sized pipe takes the listed size of its range set among `sets` (its model's) that its
    // section matches (a duct's sides in the set's order); true when a duct's width and height were swapped for that.
    bool UpdateOptimizedParams(const PipeSizeRangeSets* sets);
    // A sized pipe takes the optimum's catalogue size (ResetFlag false; the size before is remembered) or gets the
    // remembered one back (true).
    void SetPipeSizeToOptimum(bool ResetFlag, const PipeOptimizedSize& optimum);

    // --- cost database list, multiplier units and cost amounts (kind 2 the pipe, 5 its fittings) ---
    std::string CostDBDesc(int16_t index) const;
    // The last entry moves into the place of the removed one.
    void RemoveCostDB(const std::string& DBDesc);
    bool IsAllCostDBsSelected() const;
    bool IsCostDBUsed(const std::string& DBDesc) const;
    bool RemoveDisconnectedDBs(bool CheckOnly);
    // Only a unit of the percent/fractional family is taken.
    void SetCostMultUnits(const std::string& units);
    void ResetCostTypeAmounts(int16_t NumCostTypes, int16_t LocalPipeCostType);
    int16_t NumCostTypeAmounts(int16_t LocalPipeCostType) const;
    int16_t CostType(int16_t index) const { return costEntry(2, index).type; }
    void CostType(int16_t index, int16_t type);
    double CostTypeAmount(int16_t index) const { return costEntry(2, index).amount; }
    void CostTypeAmount(int16_t index, double amount);
    std::string CostTypeDBDesc(int16_t index) const;
    void CostTypeDBDesc(int16_t index, const std::string& description);
    int16_t AddLossCostType(int16_t index) const { return costEntry(5, index).type; }
    void AddLossCostType(int16_t index, int16_t type);
    double AddLossCostTypeAmount(int16_t index) const { return costEntry(5, index).amount; }
    void AddLossCostTypeAmount(int16_t index, double amount);
    std::string AddLossCostTypeDBDesc(int16_t index) const;
    void AddLossCostTypeDBDesc(int16_t index, const std::string& description);
    double GetCostForType(int16_t LocalCostType, int16_t LocalPipeCostType) const;

    // --- results: end values (location 1 the inlet, any other the outlet), concentrations and archives ---
    enum class EndValue { PressureStag, TemperatureStag, EnthalpyStag, ASonic, Gamma, MachNumber, Rg, Z,
                          RhoStatic, PressureStatic, TemperatureStatic, Count };
    double OutputPressureStag(int16_t Location) const { return endValue(EndValue::PressureStag, Location); }
    void OutputPressureStag(int16_t Location, double value) { endValue(EndValue::PressureStag, Location, value); }
    double OutputTemperatureStag(int16_t Location) const { return endValue(EndValue::TemperatureStag, Location); }
    void OutputTemperatureStag(int16_t Location, double value) {
        endValue(EndValue::TemperatureStag, Location, value);
    }
    double OutputEnthalpyStag(int16_t Location) const { return endValue(EndValue::EnthalpyStag, Location); }
    void OutputEnthalpyStag(int16_t Location, double value) { endValue(EndValue::EnthalpyStag, Location, value); }
    double OutputASonic(int16_t Location) const { return endValue(EndValue::ASonic, Location); }
    void OutputASonic(int16_t Location, double value) { endValue(EndValue::ASonic, Location, value); }
    double OutputGamma(int16_t Location) const { return endValue(EndValue::Gamma, Location); }
    void OutputGamma(int16_t Location, double value) { endValue(EndValue::Gamma, Location, value); }
    double OutputMachNumber(int16_t Location) const { return endValue(EndValue::MachNumber, Location); }
    void OutputMachNumber(int16_t Location, double value) { endValue(EndValue::MachNumber, Location, value); }
    double OutputRg(int16_t Location) const { return endValue(EndValue::Rg, Location); }
    void OutputRg(int16_t Location, double value) { endValue(EndValue::Rg, Location, value); }
    double OutputZ(int16_t Location) const { return endValue(EndValue::Z, Location); }
    void OutputZ(int16_t Location, double value) { endValue(EndValue::Z, Location, value); }
    double OutputRhoStatic(int16_t Location) const { return endValue(EndValue::RhoStatic, Location); }
    void OutputRhoStatic(int16_t Location, double value) { endValue(EndValue::RhoStatic, Location, value); }
    double OutputPressureStatic(int16_t Location) const { return endValue(EndValue::PressureStatic, Location); }
    void OutputPressureStatic(int16_t Location, double value) {
        endValue(EndValue::PressureStatic, Location, value);
    }
    double OutputTemperatureStatic(int16_t Location) const {
        return endValue(EndValue::TemperatureStatic, Location);
    }
    void OutputTemperatureStatic(int16_t Location, double value) {
        endValue(EndValue::TemperatureStatic, Location, value);
    }
    // 14.7 psia for an unsolved pipe; the mean for a negative section; else interpolated by half sections.
    double OutputPipePressureAverage(int32_t SectionNumber) const;
    void ClearOutput();
    void SaveRecentOutputToTempVars();
    void LoadRecentOutputFromTempVars();
    int16_t NumConcentrations() const { return static_cast<int16_t>(concentrations_.size()); }
    void InitializeConcentrations(int16_t count);
    double OutputConc(int16_t FluidNumber) const;
    void OutputConc(int16_t FluidNumber, double value);
    double GetSavedConc(int16_t FluidNumber) const;
    // 0 saves the current concentrations, 1 restores them, 2 clears the saved copy.
    void SaveRestoreConcentrations(int16_t Action);
    std::string ArchiveOutput() const;
    void UnarchiveOutput(const std::string& ArchiveString);
    // The line of the pipe's sizing results with the design the run that is archived left it.
    std::string ArchiveOptimizationOutput(const PipeOptimizedSize& design) const;
    // Reads a line into ArchivedOptimum (and the costs, continuous optimum and constraint status).
    void UnarchiveOptimizationOutput(const std::string& ArchiveString);
    // The design a scenario's archived results give the pipe; not recorded until one is restored.
    PipeOptimizedSize ArchivedOptimum;
    // One value of the multi-scenario output from an optimization line; the pipe is not changed.
    std::string GetOptArchiveOutputValue(const std::string& ArchiveString, int16_t InputType,
                                         bool& ReturnErrFlag) const;

    // --- heat-transfer settings: setters that keep the solver-unit values in step ---
    void SetHeatTransferModel(int16_t model);
    void SetU(float value);
    void SetU_Units(const std::string& units);
    void SetAmbientTemperature(float value);
    void SetAmbientTemperatureUnits(const std::string& units);
    // Also gives the wall and insulation layers (slots 2 to 5) these thickness units.
    void SetThicknessUnits(const std::string& units);
    float AmbientTemperatureDegR() const { return ambientTemperatureDegR_; }
    // The isothermal temperature the solver uses, deg. R; the run's lumped temperature under that method.
    float GetIsothermalTemperatureDegR() const;
    // Replaces a layer; for slot 1 or 6 the convection coefficients follow.
    void SetHTResistance(int16_t slot, const CHTResistance& layer);
    // Slot 0 clears all six.
    void ClearHTResistance(int16_t slot);
    int16_t HTResistanceOrder(int16_t slot) const;
    void HTResistanceOrder(int16_t slot, int16_t position);
    void UpdateHTResistanceOrder();
    // Slot 0 both coefficients, 1 the internal, 6 the ambient.
    void UpdateConvectionCoefficients(int16_t slot);
    void UpdateWallThicknessFromCatalog(int32_t basis);
    void UpdateInsulationFromCatalog(int32_t basis);
    // The solver's conductivity of a layer at a temperature (deg. R), Btu/hr-ft-R; 0 for a layer not applied.
    float WallConductivity(int16_t slot, float temperatureDegR) const;
    int16_t WallConductivityIndex(int16_t slot) const;
    void WallConductivityIndex(int16_t slot, int16_t index);
    void WallConductivityConstantData(int16_t slot, float value);

    // --- fittings on the pipe ---
    const CPipeAddLoss& AddLossObj() const { return addLossObj_; }
    // Stores the text, reads it into the fittings list and updates Losses.
    void SetPipeLossString(const std::string& text);
    void AddNewLossToPipe(int32_t RefID, int16_t LocalQuantity, int32_t LossCategory, float LocalAngle,
                          float LocalAreaRatio);
    // Adds the fittings of the pipe at OtherPipeIndex of `pipes` (the pipe's model's list) to this pipe's.
    void CombineLossesFromPipe(const PipeListModuleState& pipes, int16_t OtherPipeIndex);
    float AddLossK(const PipeListModuleState& pipes, bool dynamicFlag);
    void UpdateLossesK(int32_t basis);

    // --- workspace label, size text, status list and solver start values ---
    // `prefs` are the pipe's model's: its direction arrows and closed symbols choose the text.
    void UpdateLabel(const WorkspacePreferences& prefs, bool UpdateLocation);
    // 0: nothing is shown; 1, 2, 4, 8: the number, name, size and schedule bits of ShowNameNum.
    bool IsTextShownOnWksp(int16_t textType) const;
    float AbsoluteLabelX() const { return LabelX + XCenter(); }
    float AbsoluteLabelY() const { return LabelY + YCenter(); }
    float AbsoluteLabelX_VR() const { return VRLabelX > -999990 ? VRLabelX + XCenter() : XCenter(); }
    float AbsoluteLabelY_VR() const { return VRLabelY > -999990 ? VRLabelY + YCenter() : YCenter(); }
    bool SpecialSymbolsExist() const;
    // Sets the visual report's bits from what the workspace shows.
    void InitShowOnVR();
    // UseShownPassedIn -1 takes ShowSize and ShowSched; otherwise the label's own settings.
    std::string GetSizeSchedText(int16_t UseShownPassedIn, bool ShowSize, bool ShowSched) const;
    // The lines of the pipe dialog's status box: the undefined items numbered, or "All Items Defined".
    std::vector<std::string> GetSpecWindowStatusLines();
    void SetupInitialSolverData(int16_t SolverType);

    // --- Model Data columns (kept on TemplatePipe and copied to every pipe) ---
    int16_t NumMDParams() const { return static_cast<int16_t>(mdParams_.size()); }
    // 0 outside 1..NumMDParams.
    int16_t MDParam(int16_t Index) const;
    int16_t MDParamIndex(int16_t Param) const;
    void SetMDParam(int16_t Param, bool Selected);
    void ClearAllMDParams() { mdParams_.clear(); }
    void SetMDDefaults();
    // "count,code,code,..."
    std::string BuildMDParams() const;
    // Reads the text form: the list is rebuilt code by code, so a repeated code counts once.
    void ParseMDParams(const std::string& text);
    void MakeTempMDSettings() { mdParamsTemp_ = mdParams_; }
    void ResetMDToTempSettings(bool ClearTempOnly);
    void TransferMDSettings() { mdParams_ = TemplatePipeMDParams(); }
    // The cells of one column code, as many as the code's headings; a link names its pipe from `pipes`, the pipe's
    // model's list.
    std::vector<std::string> MDCells(const PipeListModuleState& pipes, int16_t code) const;
    // The pipe's row after taking the template's column list: the number (with " - " and the scenario name when
    // one is given) and the cells of every code in order.
    std::vector<std::string> MDRowCells(const PipeListModuleState& pipes, const std::string& ScenarioName);

    // --- workspace pop-up ---
    // The summary lines at positions 1..40 (0 unused); TypeFlag below 1 brief, 1 full, 2 full with the catalogue
    // pipe's dimensions. A link names its pipe from `pipes`, the pipe's model's list; `pipeGroups` is the same
    // model's (its static-pressure option). Sets NumPopUpLines.
    std::vector<std::string> FillPopUp(const PipeListModuleState& pipes, const PipesModelModuleState& pipeGroups,
                                       int16_t TypeFlag);
    int16_t NumPopUpLines = 0;

    // --- parameter change by code (spreadsheet import) ---
    // Status: 0 changed, 2 unknown parameter id, 3 not applicable to the pipe's settings, 4 out of range or
    // naming nothing, 5 change code unsuited to the value type, 7 no length segments.
    int32_t ChangePipeParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                             const std::string& NewStringParam);

    // --- global edit and copy-data grid ---
    // The rows this pipe lists, in grid order; rows with an action list carry the action they are reset to. A link
    // names its pipe from `pipes`, the pipe's model's list.
    std::vector<PipeEditGridRow> EditGridRows(const PipeListModuleState& pipes) const;
    // Takes the ticked rows' data from the source pipe; -1 when a change was refused (the messages are in the
    // error list and the last one in the error text), else 0. The catalog check reads the source in the list of
    // the model edited.
    int16_t CopyDataFromGridRows(PipeListModuleState& pipes, const CPipe& SourcePipe,
                                 const std::vector<PipeEditTickedRow>& TickedRows);

private:
    struct GlobalEditCall;
    void AddToErrorArray(const std::string& message);
    void recordEditMessage(GlobalEditCall& call, const std::string& message);
    void applyEditRow(GlobalEditCall& call, const CPipe& source, const PipeEditTickedRow& row);
    void applyHeatTransferEditRow(GlobalEditCall& call, const CPipe& source, const PipeEditTickedRow& row);
    void applyLayerAction(GlobalEditCall& call, const CPipe& source, int16_t slot, int16_t action);
    void finishGlobalEditChecks(PipeListModuleState& pipes, GlobalEditCall& call, const CPipe& source);
    void UpdateOwnDiameterAndArea();
    void UpdateDuctFromDimensions();
    double InternalLayerThicknessFeet() const;
    double LinedDuctSide(double side, bool& errorFlag) const;
    double LinedIDFeet(int32_t diaChangeType, bool& errorFlag) const;
    double LinedAreaFeet2(int32_t diaChangeType, bool& errorFlag) const;
    void UpdateEps();
    void UpdateFrictionFromCatalog(int32_t diaChangeType);
    void UpdateTotalLength();
    void UpdateElevationsFeet();
    void UpdateSinePipe();
    // Room for the vertices and length segments a record is about to add, so that each list is allocated once.
    void reserveGeometry(int32_t addedVertices, int32_t addedSegments);
    void RebuildLabel();
    // Stores the number and tells the number index of the pipe list, when this pipe is one of its entries.
    void storeNumber(int16_t value);
    void renumber(PipeListModuleState* pipes, int16_t newTag);
    bool setConnectedJcts(bool FastCheck, const SquareGrid* iconSquares);

    // Tells the number index of the pipe list when the entry it sits in is overwritten or destroyed.
    struct ListEntryWatch {
        ListEntryWatch() = default;
        ListEntryWatch(const ListEntryWatch&) {}
        ListEntryWatch(ListEntryWatch&&) noexcept {}
        ListEntryWatch& operator=(const ListEntryWatch&) {
            entryChanged();
            return *this;
        }
        ListEntryWatch& operator=(ListEntryWatch&&) noexcept {
            entryChanged();
            return *this;
        }
        ~ListEntryWatch() { entryChanged(); }
        void entryChanged() const noexcept;
    };

    ListEntryWatch listEntryWatch_;
    int16_t number_ = 0;
    std::string name_ = "Pipe";
    int16_t specialCondition_ = 0;
    int32_t numParallelPipes_ = 1;
    bool updatesSuspended_ = false;

    // A point of the polyline where the workspace draws it and where it lies in the plant. One list of them,
    // as of the length segments below: a list per coordinate took a heap block each, ten for every pipe.
    struct Vertex {
        float xWorkspace = 0, yWorkspace = 0, zWorkspace = 0;
        float xActual = 0, yActual = 0, zActual = 0;
    };
    std::vector<Vertex> vertices_;
    void verticesChanged() { vertexBoxStale_ = true; }
    // minX, maxX, minY, maxY of the vertices; worked out again on the first test after a vertex changed.
    mutable std::array<float, 4> vertexBox_{};
    mutable bool vertexBoxStale_ = true;

    Units::UnitName lengthUnits_ = "None";
    Units::UnitName elevationUnits_ = "None";
    float beginElevation_ = 0;
    float beginElevFeet_ = 0;
    // A length segment as entered, in the pipe's length and elevation units, and in feet.
    struct LengthSegment {
        float length = 0, endElevation = 0;
        float lengthFeet = 0, endElevationFeet = 0;
    };
    std::vector<LengthSegment> segments_;
    float lengthTotalFeet_ = 0;
    float sinePipe_ = 0;

    int16_t geometry_ = 0;
    float id_ = 0;
    Units::UnitName idUnits_ = "None";
    float dim1_ = 0, dim2_ = 0;
    Units::UnitName dim1Units_ = "None", dim2Units_ = "None";

    InternedText roughnessDB_ = "None";
    int16_t roughnessType_ = 0;
    float roughness_ = 0;
    Units::UnitName roughnessUnits_ = "None";
    InternedText roughnessDBSolver_ = "None";
    int16_t roughnessTypeSolver_ = 0;
    float roughnessSolver_ = 0;
    Units::UnitName roughnessUnitsSolver_ = "None";
    float eps_ = 0;

    double storedIDFeet_ = 0;
    double storedWidthFeet_ = 0, storedHeightFeet_ = 0;
    float storedAreaFeet2_ = 0;
    PipeSection solverSection() const;
    void solverSection(const PipeSection& section);
    float idFeetSolver_ = 0, idFeetLinedSolver_ = 0;
    float areaFeet2Solver_ = 0, areaFeet2LinedSolver_ = 0;
    float widthFeetSolver_ = 0, heightFeetSolver_ = 0;
    float widthFeetLinedSolver_ = 0, heightFeetLinedSolver_ = 0;
    bool internalLayersApplied_ = false;
    float coilDRatio_ = 0;

    static std::array<CHTResistance, 6> NewHTLayers();
    // The wall layers are built on first change: most pipes keep fresh ones, which were a fifth of the pipe's
    // size and of the time to make one. Until then every slot reads as a fresh layer of its kind, the wall and
    // insulation layers (slots 2 to 5) in the thickness units last given.
    class WallLayers {
    public:
        WallLayers() = default;
        WallLayers(const WallLayers& other)
            : built_(other.built_ ? std::make_unique<Built>(*other.built_) : nullptr), freshUnits_(other.freshUnits_) {}
        WallLayers(WallLayers&&) noexcept = default;
        WallLayers& operator=(const WallLayers& other) {
            if (this != &other) {
                built_ = other.built_ ? std::make_unique<Built>(*other.built_) : nullptr;
                freshUnits_ = other.freshUnits_;
            }
            return *this;
        }
        WallLayers& operator=(WallLayers&&) noexcept = default;
        ~WallLayers() = default;
        const std::array<CHTResistance, 6>& view() const { return built_ ? built_->slots : fresh(freshUnits_); }
        std::array<CHTResistance, 6>& edit() { return built().slots; }
        CHTResistance& spare() { return built().spare; }
        // Slots 2 to 5 take these thickness units.
        void thicknessUnits(const std::string& units);
        void reset() {
            built_.reset();
            freshUnits_ = "None";
        }

    private:
        struct Built {
            std::array<CHTResistance, 6> slots;
            CHTResistance spare;
        };
        // Fresh layers of every kind, slots 2 to 5 in the units given.
        static const std::array<CHTResistance, 6>& fresh(const std::string& units);
        Built& built() {
            if (!built_) built_ = std::make_unique<Built>(Built{fresh(freshUnits_), CHTResistance{}});
            return *built_;
        }
        std::unique_ptr<Built> built_;
        Units::UnitName freshUnits_ = "None";
    };
    WallLayers htLayers_;
    std::vector<CDesignLimit> designLimits_;
    // The items the last check listed and which of them were defined, a bit for each text of the check's list
    // (CPipe_definedness.cpp), in that list's order: a list of its own took a heap block in every pipe.
    uint16_t checkedItems_ = 0, definedItems_ = 0;
    std::string errorString_;
    std::vector<std::pair<int16_t, std::string>> dataOrigins_;

    int16_t statusColumns_ = 0;
    std::vector<int16_t> constraintStatus_;  // row by row, statusColumns_ codes per constraint
    InternedText preOptimumMaterial_, preOptimumSize_, preOptimumType_;
    bool preOptimumSaved_ = false;

    struct CostEntry {
        int16_t type = 0;
        double amount = 0;
        std::string descriptions;  // tab-separated
    };
    std::vector<CostEntry> pipeCosts_, fittingsCosts_;
    std::vector<CostEntry>* costList(int16_t kind);
    const std::vector<CostEntry>* costList(int16_t kind) const;
    CostEntry costEntry(int16_t kind, int16_t index) const;
    CostEntry* costEntryAt(int16_t kind, int16_t index);
    void addCostDescription(int16_t kind, int16_t index, const std::string& description);
    std::string costDescriptions(int16_t kind, int16_t index) const;
    void appendCostBlock(std::string& line, int16_t kind) const;

    double endValue(EndValue which, int16_t location) const {
        return endValues_[static_cast<size_t>(which)][location == 1 ? 0 : 1];
    }
    void endValue(EndValue which, int16_t location, double value) {
        endValues_[static_cast<size_t>(which)][location == 1 ? 0 : 1] = value;
    }
    std::array<std::array<double, 2>, static_cast<size_t>(EndValue::Count)> endValues_{};
    std::array<double, 5> recentOutput_{};
    std::vector<double> concentrations_, savedConcentrations_;

    float ambientTemperatureDegR_ = 0;
    std::array<int16_t, 6> htOrder_{1, 2, 3, 4, 5, 6};
    std::array<int16_t, 6> wallConductivityIndex_{};
    std::array<float, 6> wallConductivityConstant_{};
    CPipeAddLoss addLossObj_;
    std::vector<int16_t> mdParams_;
    std::optional<std::vector<int16_t>> mdParamsTemp_;
    static const std::vector<int16_t>& TemplatePipeMDParams();
};

// The model's list of pipes, a piece of the model, kept apart from the pipe preferences: making a pipe reads them,
// so a struct holding pipes cannot hold them. ResetWorkspaceState empties the list with the document.
struct PipeListModuleState {
    // The model's pipes: positions 1..NumPipes, position 0 the scratch pipe.
    std::vector<CPipe> Pipes = std::vector<CPipe>(1);
    int16_t NumPipes = 0;
    // The pipe size range sets of the model whose pipes these are, which its pipes are sized from; made with the
    // model's optimization sets (none before: no set is found).
    PipeSizeRangeSets* RangeSets = nullptr;
    // The goal-seek records of the same model, which follow its pipes' renumbering; made with its goal-seek data
    // (none before: there is nothing to follow).
    GoalSeekTags* GoalSeekReferences = nullptr;
};

// program-wide: made at start-up from the settings file, copied by new pipes of every model.
struct PipeTemplateModuleState {
    // The template pipe (ThisIsATempObj set).
    CPipe TemplatePipe = [] {
        CPipe pipe;
        pipe.ThisIsATempObj = true;
        return pipe;
    }();
};
inline PipeTemplateModuleState& PipeTemplateState() {
    static PipeTemplateModuleState state;
    return state;
}

// The pipe at a position of a list, or nullptr for a position outside 1..NumPipes.
inline CPipe* PipeAt(PipeListModuleState& list, int32_t index) {
    if (index < 1 || index > list.NumPipes || static_cast<size_t>(index) >= list.Pipes.size()) return nullptr;
    return &list.Pipes[static_cast<size_t>(index)];
}

namespace WORKMOD {
// The index (from 1) in `pipes` of the first pipe whose Number equals |number|; 0 for 0 or when none. An index is
// kept for each of the two lists asked most recently, so a model held beside the open one costs it no index.
int16_t PipeIndexByNumberIn(const PipeListModuleState& pipes, int16_t number);
}  // namespace WORKMOD
