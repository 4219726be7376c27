/*
 * Applies a global edit to one pipe: the ticked rows are copied from a template pipe, and the
 * result is then checked as a whole. CopyDataFromGridRows takes a backup, runs applyEditRow for
 * each row and ends with finishGlobalEditChecks. Rows whose outcome depends on other rows only
 * leave flags in the GlobalEditCall record, which the last step settles once all rows are known.
 * Where material, size and range set do not fit together, that step either restores the backup or
 * assigns a fitting size. A failure does not stop the remaining checks; it is recorded and turns
 * the result into -1.
 */
#include <memory>

#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeGlobalEditCall.h"
#include "model/pipes/PipeSizingLinks.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

bool pipeEditapplyDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

// The ways a row can be applied. Rows that test the action leave the pipe alone when it fits none
// of their branches, while many simple rows do not test it and replace the value in any case.
enum Action : int16_t { kReplaceWith = 0, kAdd = 2, kUpdate = 3, kRemove = 4 };

}  // namespace


void CPipe::AddToErrorArray(const std::string& message) { ErrorList.push_back(message); }

// The list gathers the messages of one edit in order, and the error flag is what makes
// CopyDataFromGridRows return -1.
void CPipe::recordEditMessage(GlobalEditCall& call, const std::string& message) {
    SetErrorString(message);
    AddToErrorArray(message);
    call.error = true;
}

// A result of -1 means that something was reported, not that the pipe is unchanged: rows without a
// conflict stay applied, and an alternate size may have been assigned.
int16_t CPipe::CopyDataFromGridRows(PipeListModuleState& pipes, const CPipe& SourcePipe,
                                    const std::vector<PipeEditTickedRow>& TickedRows) {
    // The earlier state is kept and put back at the end, so a caller that had already suspended
    // updates finds them still suspended.
    const bool wasSuspended = SuspendUpdates(true);
    GlobalEditCall call;
    // Has to come before the first row, because the final checks both compare with this copy and
    // restore from it.
    call.backup->CopyMeFromMST(*this, false);
    // Without this, messages from an earlier edit would be listed with those of this one.
    ClearErrorArray();
    call.rangeSets = pipes.RangeSets;
    for (const PipeEditTickedRow& row : TickedRows) applyEditRow(call, SourcePipe, row);
    finishGlobalEditChecks(pipes, call, SourcePipe);
    SuspendUpdates(wasSuspended);
    return call.error ? int16_t{-1} : int16_t{0};
}

void CPipe::applyEditRow(GlobalEditCall& call, const CPipe& source, const PipeEditTickedRow& row) {
    namespace Id = PipeEditId;
    const int16_t action = PipeEditKind::RememberedAction(row.Kind);
    // Read anew for each row, so a row that sets the material to None opens the way for geometry
    // and dimension rows after it. A catalog material is not written until the final checks and so
    // does not change this value.
    const bool materialIsNone = Material == "None";
    switch (row.Id) {
        case Id::Name: Name(source.Name()); break;
        case Id::ShowOnWorkspace: {
            if (action == kReplaceWith) {
                ShowNameNum = source.ShowNameNum;
                break;
            }
            // The items are bits of ShowNameNum. With a value of 5, adding a template that shows
            // item 2 gives 7, and removing with one that shows item 4 gives 1.
            for (int16_t item : {int16_t{1}, int16_t{2}, int16_t{4}, int16_t{8}}) {
                if (!source.IsTextShownOnWksp(item)) continue;
                if (action == kAdd) ShowNameNum = static_cast<int16_t>(ShowNameNum | item);
                else if (action == kRemove) ShowNameNum = static_cast<int16_t>(ShowNameNum & ~item);
            }
            break;
        }
        case Id::SpecialCondition: SpecialCondition(source.SpecialCondition()); break;
        case Id::Material:
            call.materialRow = true;
            // A catalog material is only noted here, since its size and type may come from rows
            // still to follow. None has no catalog entry to look up, so its names and dimensions
            // are copied at once.
            if (source.Material != "None") {
                call.catalogMaterial = true;
                break;
            }
            Material = source.Material;
            Size = source.Size;
            MaterialType = source.MaterialType;
            Geometry(source.Geometry());
            ID(source.ID());
            IDUnits(source.IDUnits());
            NonCylinderDimension1(source.NonCylinderDimension1());
            NonCylinderDimension1Units(source.NonCylinderDimension1Units());
            NonCylinderDimension2(source.NonCylinderDimension2());
            NonCylinderDimension2Units(source.NonCylinderDimension2Units());
            break;
        // The size and type are looked up together with the material at the end, as one name alone
        // does not identify a catalog entry.
        case Id::Size: call.size = true; break;
        case Id::Type: call.type = true; break;
        case Id::Length:
            // The old segments have to go first, because the loop below adds to what is there.
            ClearAllLengthSegments();
            LengthUnits(source.LengthUnits());
            ElevationUnits(source.ElevationUnits());
            BeginElevation(source.BeginElevation());
            for (int16_t i = 1; i <= source.NumLengthSegments(); ++i)
                AddLengthSegment(source.LengthSegmentLength(i), source.LengthSegmentEndElev(i));
            break;
        case Id::Geometry:
            // Geometry and dimensions can be edited by hand only while the material is None. With
            // a named material they follow from the catalog, so this row and the three after it do
            // nothing.
            if (materialIsNone) Geometry(source.Geometry());
            break;
        case Id::Diameter:
            if (materialIsNone) {
                ID(source.ID());
                IDUnits(source.IDUnits());
            }
            break;
        case Id::DuctWidth:
            if (materialIsNone) {
                NonCylinderDimension1(source.NonCylinderDimension1());
                NonCylinderDimension1Units(source.NonCylinderDimension1Units());
            }
            break;
        case Id::DuctHeight:
            if (materialIsNone) {
                NonCylinderDimension2(source.NonCylinderDimension2());
                NonCylinderDimension2Units(source.NonCylinderDimension2Units());
            }
            break;
        case Id::Friction:
            RoughnessDB(source.RoughnessDB());
            RoughnessType(source.RoughnessType());
            Roughness(source.Roughness());
            RoughnessUnits(source.RoughnessUnits());
            break;
        case Id::ParallelPipes: NumParallelPipes(source.NumParallelPipes()); break;
        case Id::Fittings:
            Losses = source.Losses;
            PipeLossString = source.PipeLossString;
            break;
        case Id::InitialFlow:
            // Adding fills in a flow only where the pipe has none, and undefined units are the
            // sign of that.
            if (action == kReplaceWith || (action == kAdd && !pipeEditapplyDefined(InitialFlowUnits))) {
                InitialFlowType = source.InitialFlowType;
                InitialFlow = source.InitialFlow;
                InitialFlowUnits = source.InitialFlowUnits;
            }
            break;
        case Id::OptimizationLevel: OptimizeFlag = source.OptimizeFlag; break;
        case Id::PipeRange: {
            // The flag records a real change of set. A ticked row that names the set the pipe
            // already has does not raise it.
            if (source.PipeSizeRangeName != PipeSizeRangeName) {
                PipeSizeRangeName = source.PipeSizeRangeName;
                call.rangeSet = true;
            }
            const PipeSizeRangeSets* sets = call.rangeSets;
            // The new set name is already in place here, so a pipe whose size belongs to the new
            // set keeps its material. Otherwise it takes the template's names, but not yet its
            // dimensions, and the consistency check is asked for.
            if (sets && sets->IsSizeInPipeSizeRange(Material, Size, MaterialType, PipeSizeRangeName)) break;
            call.consistency = true;
            Material = source.Material;
            Size = source.Size;
            MaterialType = source.MaterialType;
            break;
        }
        case Id::Constraints: {
            // Replacing empties the list and then takes every template name. Adding takes only
            // names the pipe lacks, and removing drops only those it has.
            if (action == kReplaceWith) ClearConstraints();
            for (const std::string& name : source.ConstraintNames) {
                int16_t index = 0;
                const bool has = FindConstraint(name, index);
                if (action == kReplaceWith || (action == kAdd && !has)) AddConstraint(name);
                else if (action == kRemove && has) RemoveConstraint(name, index);
            }
            break;
        }
        case Id::Link: LinkData = source.LinkData; break;
        case Id::CostDatabase:
            if (action == kReplaceWith) ClearAllCostDBs();
            for (const std::string& description : source.CostDatabases) {
                // No search is needed before adding, because AddCostDB skips an entry that is
                // already present.
                if (action == kReplaceWith || action == kAdd) AddCostDB(description);
                else if (action == kRemove) RemoveCostDB(description);
            }
            break;
        case Id::FittingsCostMult:
        case Id::MaterialCostMult:
        case Id::InstallationCostMult:
        case Id::MaintenanceCostMult: {
            // All multipliers share one units name, so a change of units rescales every one and
            // not just the row's own: 150 percent becomes 1.5 as a decimal. This has to happen
            // before the row's value is written, or that value would be scaled too. A second cost
            // row then finds equal units and does not scale again.
            if (CostMultUnits != source.CostMultUnits) {
                const float factor = Units::GetPercentFactorToDecimal(CostMultUnits) *
                                     Units::GetPercentFactorFromDecimal(source.CostMultUnits);
                for (float& value : CostMultValues) value *= factor;
                CostMultUnits = source.CostMultUnits;
            }
            const int16_t costType = row.Id == Id::FittingsCostMult        ? 0
                                     : row.Id == Id::MaterialCostMult     ? 1
                                     : row.Id == Id::InstallationCostMult ? 2
                                                                          : 3;
            // Only a type the pipe already lists is written. If the template lacks it, GetCostMult
            // supplies the neutral value.
            for (size_t i = 0; i < CostMultTypes.size() && i < CostMultValues.size(); ++i)
                if (CostMultTypes[i] == costType) CostMultValues[i] = source.GetCostMult(costType);
            break;
        }
        case Id::DesignFactorHeatTransfer: DesignFactorHeatTransfer = source.DesignFactorHeatTransfer; break;
        case Id::DesignAlerts: {
            if (action == kReplaceWith) ClearAllDesignLimits();
            for (int16_t i = 1; i <= source.NumDesignLimits(); ++i) {
                const CDesignLimit& limit = *source.DesignLimit(i);
                int16_t index = 0;
                // The match goes by parameter alone, so update and remove act on the pipe's first
                // limit for that parameter.
                const bool has = FindDesignLimit(limit.Parameter, index);
                if (action == kReplaceWith || (action == kAdd && !has))
                    AddDesignLimit(limit.Parameter, limit.MinMax, limit.Value, limit.Units);
                else if (action == kUpdate && has)
                    UpdateDesignLimit(limit.Parameter, limit.MinMax, limit.Value, limit.Units, index);
                else if (action == kRemove && has)
                    RemoveDesignLimit(limit.Parameter, index);
            }
            break;
        }
        case Id::DesignFactor: DesignFactor = source.DesignFactor; break;
        case Id::DesignFactorLosses: DesignFactorLosses = source.DesignFactorLosses; break;
        case Id::PipeColor: PipeColor = source.PipeColor; break;
        case Id::PipeThickness: PipeThickness = source.PipeThickness; break;
        case Id::Notes:
            if (action == kReplaceWith) {
                Notes = source.Notes;
            } else if (action == kAdd) {
                if (!pipeEditapplyDefined(Notes)) {
                    Notes = source.Notes;
                } else {
                    std::string placeholder;
                    // The two notes are joined by a blank line made of raw line breaks, so the
                    // encoding has to run on the joined text.
                    Notes = CommonStrings::EncodeLineBreaks(Notes + "\r\n\r\n" + source.Notes, placeholder);
                }
            }
            break;
        case Id::ServiceStart:
        case Id::ServiceEnd: {
            const bool start = row.Id == Id::ServiceStart;
            float& other = start ? ServiceEnd : ServiceStart;
            // Start and end share one units name, so the end that is not being edited is converted
            // along: an end of 2 hours becomes 120 when the template uses minutes. The value -9999
            // is left as it is, since scaling would stop it from matching this test later. If both
            // rows are ticked, the second finds equal units and converts nothing.
            if (ServiceUnits != source.ServiceUnits && other != -9999.0f)
                other *= Units::GetTimeFactorToSeconds(ServiceUnits) *
                         Units::GetTimeFactorFromSeconds(source.ServiceUnits);
            ServiceUnits = source.ServiceUnits;
            if (start) ServiceStart = source.ServiceStart;
            else ServiceEnd = source.ServiceEnd;
            break;
        }
        case Id::Scaling: ScalingFactor = source.ScalingFactor; break;
        case Id::ZeroCostIfInitial: ZeroCostIfOptIsInitial = source.ZeroCostIfOptIsInitial; break;
        case Id::HeatFlux:
        case Id::HeatTransferModel:
        case Id::AmbientTemperature:
        case Id::Layer:
        case Id::InsulationType:
        case Id::InsulationSource:
        case Id::InsulationThickness: applyHeatTransferEditRow(call, source, row); break;
        default: break;
    }
}

// The order matters: the catalog lookup comes first, then the range set, then the consistency
// check, and the diameter refresh and lining check come last. Any of the middle steps may restore
// the backup, and the later ones work on whatever pipe is left.
void CPipe::finishGlobalEditChecks(PipeListModuleState& pipes, GlobalEditCall& call, const CPipe& source) {
    const std::string pipeText = "Pipe " + std::to_string(Number());
    CPipe& backup = *call.backup;

    if (call.catalogMaterial || call.size || call.type) {
        // Each name comes from the template only if its row was ticked. With only the size ticked,
        // the template's size is looked up under this pipe's own material and type.
        const std::string material = call.catalogMaterial ? source.Material : Material;
        const std::string size = call.size ? source.Size : Size;
        const std::string type = call.type ? source.MaterialType : MaterialType;
        int16_t m = 0, s = 0, t = 0;
        PIPEMod::FindPipeMaterialSizeType(material, size, type, m, s, t);
        // Catalog positions count from 1, so anything lower means not found. The lookup result may
        // be used as an index only after this test, and the names below are written only on a hit.
        if (m < 1 || s < 1 || t < 1) {
            recordEditMessage(call, pipeText + ", " + material + " / " + size + " / " + type +
                                        " is not available. MST data not changed.");
        } else {
            const CPipeType& catalog = PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);
            if (call.catalogMaterial) Material = source.Material;
            if (call.size) Size = source.Size;
            if (call.type) MaterialType = source.MaterialType;
            if (call.size || call.type) {
                // The units and geometry have to be set before the next lines, which read them
                // back: the first to convert the catalog diameter, the second to decide whether
                // more dimensions are needed. A catalog diameter of 6 inches becomes 0.5 when the
                // template uses feet.
                IDUnits(source.IDUnits());
                Geometry(source.Geometry());
                ID(catalog.ID * Units::GetUnitConversionFactor(Units::DiameterUnits, catalog.IDUnits, IDUnits()));
                if (Geometry() != 0) {
                    // These two dimensions are converted to the units the pipe already has, unlike
                    // the diameter, whose units were taken from the template.
                    NonCylinderDimension1(catalog.NonCylinder1 *
                                          Units::GetUnitConversionFactor(Units::DiameterUnits, catalog.NonCylinder1Units,
                                                                         NonCylinderDimension1Units()));
                    NonCylinderDimension2(catalog.NonCylinder2 *
                                          Units::GetUnitConversionFactor(Units::DiameterUnits, catalog.NonCylinder2Units,
                                                                         NonCylinderDimension2Units()));
                }
            }
        }
    }

    const PipeSizeRangeSets* sets = pipes.RangeSets;
    // True when exactly one of the two changed, the material row or the range set, so that new
    // data meets old data that may not fit it. If both or neither changed, this block is skipped.
    if (call.materialRow != call.rangeSet && IsPipeDiscreteOrDependent()) {
        // The conflict is settled right here, so the general consistency check further down must
        // not run as well.
        call.consistency = false;
        const auto inSet = [&](const CPipe& pipe, const std::string& setName) {
            // Without any range sets no size counts as a member, so the pipe is handled as not
            // fitting.
            return sets && sets->IsSizeInPipeSizeRange(pipe.Material, pipe.Size, pipe.MaterialType, setName);
        };
        const std::string backupMST = backup.Material + " " + backup.Size + " " + backup.MaterialType;
        if (call.materialRow) {
            // Only the material changed, so it must belong to the set the pipe already had. A pipe
            // without a set name accepts any material.
            if (pipeEditapplyDefined(backup.PipeSizeRangeName) && !inSet(*this, backup.PipeSizeRangeName)) {
                recordEditMessage(call, pipeText + ", '" + Material + " " + Size + " " + MaterialType +
                                            "' is not part of Pipe Range Set '" + backup.PipeSizeRangeName +
                                            "'. Material and diameter changes not made.");
                CopyMeFromMST(backup, false);
            }
        } else if (pipeEditapplyDefined(PipeSizeRangeName) && !inSet(backup, PipeSizeRangeName)) {
            // The branch tested the backup's size, because the range row may already have put the
            // template's names on this pipe. Zero stands for an unknown set, and having no sets at
            // all is treated the same way.
            const int16_t set = sets ? sets->FindPipeSizeRangeIndex(PipeSizeRangeName) : int16_t{0};
            if (set == 0) {
                // The range row may already have put the template's material names on this pipe: they go back
                // with the set name, so names and section never disagree.
                const std::string tried = PipeSizeRangeName;
                // The restore also overwrites the set name, which is why the rejected one was
                // saved first: the message shows that name and then the one now in force.
                CopyMeFromMST(backup, false);
                recordEditMessage(call, pipeText + ", error setting Pipe Range Set to '" + tried +
                                            "'. Pipe Range Set was set back to '" + PipeSizeRangeName + "'.");
            } else {
                // The set exists but lacks the old size, so its first member is assigned instead.
                const PipeSizeRangeMember first = sets->Member(set, 1);
                Material = sets->Material(set);
                Size = first.Size;
                MaterialType = first.Type;
                int16_t m = 0, s = 0, t = 0;
                PIPEMod::FindPipeMaterialSizeType(Material, Size, MaterialType, m, s, t);
                if (t == 0) {
                    // The set's names are already on the pipe at this point, so a failed catalog
                    // lookup has to undo them before reporting.
                    CopyMeFromMST(backup, false);
                    recordEditMessage(call, pipeText + ", error setting Material and Diameter data. Data returned to '" +
                                                backupMST + "'. Material and diameter changes not made.");
                } else {
                    // The change is kept here, yet it is recorded as an error so that the user
                    // learns of the replaced size. The call therefore returns -1 although the pipe
                    // was updated.
                    recordEditMessage(call, pipeText + ", '" + backupMST + "' is not part of Pipe Range Set '" +
                                                PipeSizeRangeName + "'. Alternate material and diameter was assigned.");
                    const CPipeType& catalog = PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);
                    Geometry(PipesState().PipeMaterials[m].Geometry);
                    // Values and units are both taken from the catalog, so no conversion is
                    // needed, unlike in the first block.
                    ID(catalog.ID);
                    IDUnits(catalog.IDUnits);
                    NonCylinderDimension1(catalog.NonCylinder1);
                    NonCylinderDimension1Units(catalog.NonCylinder1Units);
                    NonCylinderDimension2(catalog.NonCylinder2);
                    NonCylinderDimension2Units(catalog.NonCylinder2Units);
                }
            }
        }
    }

    if (OptimizeFlag == 5 && call.rangeSet) UpdateRangeSetForLinkedPipes(pipes);

    // Still set only when a range row asked for it and the block above did not settle the matter.
    // A failed check brings back the backup.
    if (call.consistency) {
        int16_t failed = 0;
        std::string text;
        ChkPipeMSTConsistency(pipes, source.PipeIndex, source.Geometry(), failed, text);
        if (failed != 0) {
            SetErrorString(text + "'. Material and diameter changes not made.");
            call.error = true;
            CopyMeFromMST(backup, false);
        }
    }

    // The caller suspended updates for the whole edit. They are switched on for this one refresh,
    // once material and diameter have settled, and then put back as they were.
    const bool suspended = SuspendUpdates(false);
    UpdatePipeOnMSTAndIDChange();
    SuspendUpdates(suspended);

    if (pipeEditapplyDefined(IDUnits()) && InternalLayersApplied()) {
        bool tooThick = false;
        // Called only for its flag; the lined diameter itself is not used. It runs last because it
        // needs the final diameter and layers, and a lining that is too thick is reported without
        // undoing anything.
        LinedIDFeet(DiameterBasis::Own, tooThick);
        if (tooThick)
            recordEditMessage(call, pipeText +
                                        " internal insulation thickness is greater than the internal pipe dimensions.");
    }
}
