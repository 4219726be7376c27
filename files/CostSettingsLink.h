// What the scenario loading, the scenario manager, the run window's summary and the output control ask of the
// cost code, which lies above them. Without it the cost table unit and the objective's unit stay as they were and
// no energy cost is taken from the cost databases.
#pragma once

class Model;

class CostSettingsServices {
public:
    virtual ~CostSettingsServices() = default;
    // The unit of the model's cost tables, from its shown cost report parameters and its cost data type.
    virtual void SetCostTableUnits(const Model& model) = 0;
    // Takes, once, an energy cost written as one value in a connected cost database into the model's cost settings.
    virtual void ReadEnergyCostFromDatabases(const Model& model) = 0;
    // The objective's unit of the model: the preferred unit of the objective's family, as the run's objective
    // set-up chooses it, so that what names it before that set-up names the unit the run prices in.
    virtual void SetObjectiveUnits(const Model& model) = 0;
};
