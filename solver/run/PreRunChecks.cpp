// The pre-run checks and how each reports: the information window interactively, the information lines or
// the batch log in batch mode, where nothing may wait for a user.
#include "solver/run/PreRunChecks.h"

#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "model/pipes/PIPEMod_events.h"
#include "platform/Prompt.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunStatus.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace SOLVMOD {

namespace {

bool pipeExists(const RunCheckModel& model, int16_t number) {
    return std::any_of(model.Pipes.begin(), model.Pipes.end(), [&](const CheckPipe& p) { return p.Number == number; });
}

const CheckJunction* findJunction(const RunCheckModel& model, int16_t number) {
    for (const auto& j : model.Junctions)
        if (j.Number == number) return &j;
    return nullptr;
}

// Batch runs put a listing into the information lines, each line after a tab, below an error line.
void addListingToInfoLines(const InfoListing& listing) {
    AddInfoLine("  - Error: See information below");
    AddInfoLine("\t" + listing.Caption);
    AddInfoLine("\t" + listing.Header);
    for (const auto& line : listing.Lines) AddInfoLine("\t" + line);
}

void report(const InfoListing& listing) {
    if (FoundationState().BatchMode) addListingToInfoLines(listing);
    else Info::Show(listing);
}

std::string formatNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string withoutParenthesisedPart(const std::string& name) {
    std::string result;
    int depth = 0;
    for (char c : name) {
        if (c == '(') ++depth;
        else if (c == ')' && depth > 0) --depth;
        else if (depth == 0) result += c;
    }
    const auto first = result.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return result.substr(first, result.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool CheckTransientEventReferences(const RunCheckModel& model) {
    InfoListing listing{"Invalid Events", "The following events were based on pipes or junctions that no longer exist:",
                        {}, false, 0};
    for (const auto& jct : model.Junctions) {
        if (!jct.JctHasEvents || jct.AbsoluteTime <= 0 || jct.TransientSpecialCondition != 0) continue;
        const int lastEvent = jct.AbsoluteTime == 1 ? 0 : 1;
        for (int e = 0; e <= lastEvent; ++e) {
            const CheckEvent& event = jct.Events[e];
            const std::string eventName = jct.AbsoluteTime == 1 ? "The event" : (e == 0 ? "The first event" : "The second event");
            std::string first, second;
            const int16_t kind = PIPEMod::GetEventParameterLocationType(event.Parameter);
            if (kind == -1 && !pipeExists(model, event.FirstObject)) {
                first = eventName + " for Junction " + jct.NumberAndName + " was based on Pipe " +
                        std::to_string(event.FirstObject) + ", which does not exist.";
            }
            if (kind == -2 && !pipeExists(model, event.SecondObject)) {
                second = eventName + " for Junction " + jct.NumberAndName + " was based on Pipe " +
                         std::to_string(event.SecondObject) + ", which does not exist.";
            }
            if (kind > 0) {
                const CheckJunction* target = findJunction(model, event.FirstObject);
                if (target == nullptr) {
                    first = eventName + " for Junction " + jct.NumberAndName + " was based on Junction " +
                            std::to_string(event.FirstObject) + ", which does not exist.";
                } else if (kind == 2 && target->NumPipes == 1) {
                    first = "Transient event at Junction " + jct.NumberAndName +
                            " is not valid. Event uses differential pressure or head at Junction " +
                            target->NumberAndName + ", but there is only one pipe at the junction.";
                }
            }
            if (!first.empty()) listing.Lines.push_back(first);
            if (!second.empty()) listing.Lines.push_back(second);
        }
    }
    if (listing.Lines.empty()) return true;
    report(listing);
    return false;
}

bool CheckInputValues(const RunCheckModel& model) {
    InfoListing listing{"Invalid Input", "The following input cannot be used; correct it before running:", {}, false, 0};
    const auto valueText = [](const CheckValue& v) {
        return formatNumber(v.Value) + (v.Units.empty() ? std::string() : " " + v.Units);
    };
    for (const CheckPipe& pipe : model.Pipes)
        for (const CheckValue& v : pipe.Dimensions)
            if (!(std::isfinite(v.Value) && v.Value > 0.0))
                listing.Lines.push_back("Pipe " + pipe.NumberAndName + ": " + v.Name + " " + valueText(v) +
                                        " must be a positive number.");
    for (const std::string& field : model.UnreadableInput)
        listing.Lines.push_back(field + " is not a number that can be used.");
    for (const CheckJunction& jct : model.Junctions)
        for (const CheckValue& v : jct.BoundaryState) {
            if (!std::isfinite(v.Value))
                listing.Lines.push_back("Junction " + jct.NumberAndName + ": " + v.Name + " " + valueText(v) +
                                        " is not a number.");
            else if (v.Absolute && !(std::isfinite(*v.Absolute) && *v.Absolute > 0.0))
                listing.Lines.push_back("Junction " + jct.NumberAndName + ": " + v.Name + " " + valueText(v) +
                                        " must be above absolute zero.");
        }
    if (listing.Lines.empty()) return true;
    report(listing);
    if (FoundationState().BatchMode)
        for (const std::string& line : listing.Lines) COMMON::ShowMessage(line);
    return false;
}

bool CheckSettingsValues(const std::vector<std::string>& problems) {
    if (problems.empty()) return true;
    InfoListing listing{"Invalid Input", "The following input cannot be used; correct it before running:", problems,
                        false, 0};
    report(listing);
    if (FoundationState().BatchMode)
        for (const std::string& line : listing.Lines) COMMON::ShowMessage(line);
    return false;
}

void CheckSteadyTransientConsistency(const RunCheckModel& model, int32_t& status) {
    InfoListing listing{"Inconsistent Input", "Inconsistencies exist between steady-state and initial transient input:",
                        {}, false, 0};
    int findings = 0;
    for (const auto& jct : model.Junctions) {
        if (jct.JctType != kJctTank || jct.SteadyTransientConsistent) continue;
        if (findings > 0) listing.Lines.emplace_back();
        ++findings;
        for (const auto& line : SplitNonEmptyLines("Junction " + jct.NumberAndName + " - " + jct.ConsistencyMessage))
            listing.Lines.push_back(line);
    }
    if (findings == 0) return;
    report(listing);
    status = code(RunStatusCode::SteadyTransientInconsistent);
}

void CheckChemLibFluids(const RunCheckModel& model, int32_t& status) {
    if (model.FluidPropertyMode != kFluidModeChemLib) return;
    std::string problems;
    for (const auto& jct : model.Junctions) {
        if (jct.JctType != kJctTank && jct.JctType != kJctAssignedFlow && jct.JctType != kJctAssignedPressure) continue;
        const std::string name = withoutParenthesisedPart(jct.Fluidname);
        const bool known = std::any_of(model.Fluids.begin(), model.Fluids.end(),
                                       [&](const CheckFluid& f) { return TextBasics::equalsIgnoringCase(f.Name, name); });
        if (known) continue;
        if (problems.empty()) {
            problems = std::string("The following junctions do not have a defined fluid.") + kLineBreak +
                       "Please check System Properties for the fluids listed." + kLineBreak;
        }
        problems += std::string(kLineBreak) + "   J" + std::to_string(jct.Number) + " - fluid: " + name;
    }
    if (problems.empty()) return;
    status = code(RunStatusCode::GeneralError);
    const InfoListing listing{"ChemLib Fluid Problems", "Junction and Undefined Fluid Names",
                              SplitNonEmptyLines(problems), false, 0};
    // A batch run cannot wait on the window: the list goes to the batch log and the item fails.
    if (FoundationState().BatchMode) COMMON::ShowMessage(listing.Caption + kLineBreak + problems);
    else Info::Show(listing);
}

void CheckCustomFluidReference(const RunCheckModel& model, int32_t& status) {
    if (model.FluidPropertyMode != kFluidModeCustom || model.Fluids.empty()) return;
    const CheckFluid& fluid = model.Fluids.front();
    std::string missing;
    if (fluid.ReferenceTemperature < -99998.0) missing += " No reference temperature was entered.";
    if (!fluid.ReferenceEnthalpyUnitDefined) missing += " No reference enthalpy was entered.";
    if (missing.empty()) return;
    status = code(RunStatusCode::CustomFluidReference);
    // In batch mode ShowMessage writes the batch log instead of waiting on a box.
    COMMON::ShowMessage("This model uses a user specified custom fluid. This fluid is not properly specified." +
                            missing + " This data can be entered in the Fluid Database window.",
                        platform::vbExclamation);
}

int16_t CheckPipeMaterials(const RunCheckModel& model) {
    if (FoundationState().BatchMode) return 0;
    std::vector<const CheckPipe*> missing;
    for (const auto& pipe : model.Pipes) {
        if (!pipe.MaterialDefined) continue;
        if (!pipe.MaterialFound || !pipe.SizeFound || !pipe.TypeFound) missing.push_back(&pipe);
    }
    if (missing.empty()) return 0;
    std::stable_sort(missing.begin(), missing.end(), [](const CheckPipe* a, const CheckPipe* b) { return a->Number < b->Number; });
    InfoListing listing{"", "The material was not found in the databases for the following pipes.", {}, false, 0};
    for (const CheckPipe* pipe : missing)
        listing.Lines.push_back(pipe->NumberAndName + " -- " + pipe->Material + ", " + pipe->Size + ", " + pipe->Type);
    Info::Show(listing);
    return code(RunStatusCode::PipeMaterialMissing);
}

bool CheckCompressorCurves(const RunCheckModel& model) {
    std::string list;
    for (const auto& jct : model.Junctions) {
        if (jct.JctType != kJctCompressorFan || jct.CurveFitValid) continue;
        list += "Junction " + jct.NumberAndName;
        if (jct.NumConfigurations > 1) {
            list += " - Configuration: RPM= " + formatNumber(jct.ConfigurationSpeed) +
                    ", Impeller= " + formatNumber(jct.ImpellerDiameter) + " " + jct.DiameterUnit;
        }
        list += kLineBreak;
    }
    if (list.empty()) return true;
    const std::string message = list + kLineBreak +
                                "The above compressor(s)/fan(s) appears to have an invalid curve fit. The curve fit "
                                "constants do not close off the first quandrant." +
                                " Please consult the User Guide or Help System for more information.";
    constexpr int32_t kCurveFitHelpTopic = 583;
    COMMON::ShowMessage(message, platform::vbCritical, kCurveFitHelpTopic);
    if (FoundationState().BatchMode) return false;
    return platform::MsgBox("Do you still want to run this model?", platform::vbOKCancel + platform::vbQuestion) ==
           platform::vbOK;
}

void CheckOptimizationSetup(int16_t optimizationType, int16_t numObjectiveCostTypes, OptimizationListings* listings) {
    constexpr int32_t kAssistantHelpTopic = 2523;
    InfoListing listing{"Optimization Assistant", "Items found analyzing model:", {}, false, kAssistantHelpTopic};
    if (optimizationType == 0) {
        listing.Lines = {"The model is not being optimized. ",
                         "You can choose the optimization type from the Optimization Control on the Analysis Menu."};
    } else if (numObjectiveCostTypes == 0) {
        listing.Lines = {"No objective has been set for the optimization. ",
                         "Please choose an objective from the Optimization Control on the Analysis Menu."};
    } else if (listings != nullptr) {
        listings->Prepare();
        for (const auto& found : {listings->PipeCostProblems(), listings->JunctionCostProblems(),
                                  listings->PipeLinkProblems(), listings->LinkedPipeStartProblems()})
            listing.Lines.insert(listing.Lines.end(), found.begin(), found.end());
    }
    if (listing.Lines.empty()) listing.Lines.push_back("No problems found with model.");
    Info::Show(listing);
}

}  // namespace SOLVMOD
