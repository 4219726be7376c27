// Test support of the relief, check and three-way valve tests: the valve fixture with those three classes
// registered too, typed accessors and the reader of a type part.
#pragma once

#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/ValveTestSupport.h"

#include "model/junctions/JctEditGridRows.h"

#include <algorithm>
#include <vector>

class ValveTypesTest : public ValveTest {
protected:
    ValveTypesTest()
        : checkMaker_(code(JctTypeCode::CheckValve), &MakeJctCheckValve),
          reliefMaker_(code(JctTypeCode::ReliefValve), &MakeJctReliefValve),
          threeWayMaker_(code(JctTypeCode::ThreeWayValve), &MakeJctThreeWayValve) {}

    static CJctReliefValve& reliefOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctReliefValve*>(jct.SpecificJunctionType());
    }
    static CJctCheckValve& checkOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctCheckValve*>(jct.SpecificJunctionType());
    }
    static CJctThreeWayValve& threeWayOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctThreeWayValve*>(jct.SpecificJunctionType());
    }
    // Reads a type part (its leading comma ends the common part); returns the position reached.
    static int32_t parseInto(CJctType& type, const std::string& record, bool custom, int16_t version) {
        int32_t position = 2;
        int16_t error = 0;
        type.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, 0.0f);
        return position;
    }
    // Feet per inch as the loss formulas take it.
    static constexpr float kFeetPerInch = 0.08333333f;

private:
    JctTypeFactory::Scoped checkMaker_;
    JctTypeFactory::Scoped reliefMaker_;
    JctTypeFactory::Scoped threeWayMaker_;
};

// The grid row of a data item, not a group heading; null when the grid has none.
inline const JctEditGridRow* findRow(const std::vector<JctEditGridRow>& rows, int16_t id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const JctEditGridRow& r) { return !r.Group && r.Id == id; });
    return it == rows.end() ? nullptr : &*it;
}
