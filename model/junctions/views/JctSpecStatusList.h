// The Specifications window's list of a junction's undefined items.
#pragma once

#include "model/junctions/CJctCommon.h"
#include "platform/ui/ListControls.h"

// Runs the junction's definedness check against its model's raw data sets and fills the list box with its undefined
// items, numbered, or with the one line "All Items Defined".
void ShowSpecWindowStatus(CJctCommon& jct, const CRawDataManager* rawData, platform::ui::ListControl& LocalListBox);
