// Junction components of the connected databases: the lists the junction dialogs offer, the check of the
// component a junction names, and a component's data applied to the junctions that use it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "files/Model.h"
#include "model/junctions/JunctionLinks.h"

class Model;

namespace CUSTOM {

// The components of CustomJcts of that junction type (of that database position unless it is 0), in library
// order, each with its position as item data; only "None" (item data 0) when there are none and addNone is set.
std::vector<std::pair<std::string, int32_t>> FillCustomJunctionList(int16_t database, int16_t jctType, bool addNone);

// The position in CustomJcts of the component a junction names. A defined name that the library no longer holds is
// reported once ("Error reading in custom junction component '<name>'. This component is no longer in your user
// data file.") and the junction's name becomes "None"; the answer is then 0.
int16_t CheckCustomComponentName(std::string& customName);

// Copies the component's data into each listed junction (indexes of Junctions) of its type that uses it (every one
// of the type for a negative position), through the scratch junction 0; a component position below 1 applies the
// scratch junction as the caller prepared it. The component's raw data sets become new shared sets of the model and
// the junctions' raw data references follow; the current scenario records the result. dataReady -1: the component
// is already loaded (and stays loaded). prepare: the scratch junction is made afresh of the component's type.
// A component that cannot be loaded applies nothing: ErrFlag is its loader's flag and every junction keeps its data.
void ApplyCustomComponentToJunction(const Model& model, int16_t component, const std::vector<int16_t>& jctIndexes,
                                    int16_t dataReady, bool prepare, int16_t& ErrFlag);

}  // namespace CUSTOM

// The junction dialogs' and global edits' way to a component: over ApplyCustomComponentToJunction, loading the
// component and preparing the scratch junction. The junctions' grid asks through the model layer, which names no
// model: the library is made for the model whose junctions it edits.
class CustomComponentLibrary : public JctCustomLibrary {
public:
    explicit CustomComponentLibrary(const Model& model) : model_(model) {}
    void ApplyCustomComponentToJunction(int16_t component, const std::vector<int16_t>& jctIndexes) override;

private:
    Model model_;
};
