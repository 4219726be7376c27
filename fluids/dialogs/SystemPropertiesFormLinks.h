// What the System Properties and mixture dialogs ask of the layers above the fluids: the application shell
// (results, check list, Model Data window, scenarios, help), the model's junctions and the user's fluid
// database. Each layer installs its side as Link<SystemPropertiesFormLinks::…> at start-up; with nothing
// installed the calls do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Link.h"

class CFluid;

namespace SystemPropertiesFormLinks {

class ApplicationShell {
public:
    virtual ~ApplicationShell() = default;
    // Clears the results after a model change, asking first when the preferences want it; true when the
    // user declined (nothing was cleared).
    virtual bool ClearResultsAfterChange() = 0;
    // The main window's check list: item 2 the system properties, item 3 the pipes and junctions.
    virtual bool CheckListStatus(int item) const = 0;
    virtual void SetCheckListStatus(int item, bool done) = 0;
    // Brings check-list item 3 up to date after junction data changed and redraws the workspace.
    virtual void UpdateChecklistStatus(bool changed, bool done) = 0;
    // Which primary window is active; 2 is the Model Data window.
    virtual int PrimaryWindowActive() const = 0;
    virtual void FillModelDataGeneral() = 0;
    virtual void SetModelDataRefreshPending() = 0;
    // The model counts as changed for the save question.
    virtual void MarkModelChanged() = 0;
    // The scenario loaded in the working model; 1 is the base scenario.
    virtual int CurrentScenarioNumber() const = 0;
    // Copies the parent scenario's system properties into the global record at a copy level
    // (1 fluid data, 3 system data, 0 both).
    virtual void SetSysPropsSameAsParent(int copyLevel) = 0;
    virtual void ShowHelpTopic(int32_t contextId) = 0;
    // The fixed text of a common-dialog error number.
    virtual std::string GetCommonDialogErrorText(int number) const = 0;
};

// The model's junctions at array indexes 1..NumJcts. Types 1 to 4 carry a fluid name on their type object.
class ModelJunctions {
public:
    virtual ~ModelJunctions() = default;
    virtual int NumJcts() const = 0;
    virtual int JctType(int index) const = 0;
    virtual std::string Fluidname(int index) const = 0;
    virtual void SetFluidname(int index, const std::string& name) = 0;
    // A branch's boundary flow unit; undefined when the branch has no boundary flow.
    virtual std::string BoundaryFlowUnits(int index) const = 0;
    virtual void SetDefined(int index, bool defined) = 0;
    // Evaluates the junction's defined state again, stores it and returns it.
    virtual bool IsJctDefined(int index) = 0;
};

// The fluids of the connected engineering databases (positions 1..Count) and the user's fluid database.
class UserFluidDatabase {
public:
    virtual ~UserFluidDatabase() = default;
    virtual int Count() const = 0;
    virtual std::shared_ptr<CFluid> Fluid(int position) const = 0;
    // Position of the first fluid of that name (case ignored); 0 when none.
    virtual int16_t FindCustomFluidByName(const std::string& name) const = 0;
    // Copies the library fluid (by name when position is 0) with its full database data into the fluid;
    // status 0 on success, 2 when no fluid has the name, 1 for a position outside the library.
    virtual void LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t position, int16_t& status) = 0;
    // Adds the fluid to the user's fluid database and saves it (reporting its own failures).
    virtual void AddFluidToDatabase(const CFluid& fluid) = 0;
};

// The installed sides; null means none.
inline ApplicationShell* Shell() { return Link<ApplicationShell>::get(); }
inline ModelJunctions* Junctions() { return Link<ModelJunctions>::get(); }
inline UserFluidDatabase* UserFluids() { return Link<UserFluidDatabase>::get(); }

}  // namespace SystemPropertiesFormLinks
