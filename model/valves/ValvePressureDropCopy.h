// The pressure-drop data that a level-4 copy (a junction changing its type) carries between the valve, check
// valve and relief valve: base area, loss model, curve, loss value and the shared multiplier table.
#pragma once

class CJctCommon;
class CRawDataManager;

namespace ValvePressureDrop {

// CJctCommon.CopyPressureDropData for a source and a target of the types 8, 10 and 21: collects what the
// source type hands over and stores it into the target through its setters. Returns false, changing nothing,
// when the source hands nothing over or either junction is of another type. `rawData` is the manager of the
// junctions' model: a target's curve registers its data set there, and a relief valve's last Cv is read there.
bool CopyPressureDropData(CRawDataManager* rawData, CJctCommon& target, const CJctCommon& source);

}  // namespace ValvePressureDrop
