// One model's junctions as the System Properties dialog sees them: their types and the fluid named on the
// boundary types (branch, tank, assigned flow, assigned pressure). The app registers one
// Link<SystemPropertiesFormLinks::ModelJunctions> with an object of this class over the open model.
#pragma once

#include "fluids/dialogs/SystemPropertiesFormLinks.h"

#include <string>

class CJctCommon;
class InternedText;
struct JunctionsModelModuleState;

class JunctionFluidNames : public SystemPropertiesFormLinks::ModelJunctions {
public:
    explicit JunctionFluidNames(JunctionsModelModuleState& junctions) : junctions_(&junctions) {}
    int NumJcts() const override;
    int JctType(int index) const override;
    // The empty text for a junction without a fluid of its own or an index outside 1..NumJcts.
    std::string Fluidname(int index) const override;
    void SetFluidname(int index, const std::string& name) override;
    std::string BoundaryFlowUnits(int index) const override;
    void SetDefined(int index, bool defined) override;
    bool IsJctDefined(int index) override;

protected:
    // For the program's link, whose list is whichever model is open when the dialog asks.
    JunctionFluidNames() = default;
    virtual JunctionsModelModuleState& junctions() const { return *junctions_; }

private:
    CJctCommon* junctionAt(int index) const;
    // The fluid name field of a boundary type, or nullptr for another type.
    InternedText* fluidOf(int index) const;

    JunctionsModelModuleState* junctions_ = nullptr;
};
