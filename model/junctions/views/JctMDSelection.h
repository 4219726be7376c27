// The Model Data preferences list: the column groups a junction type offers, inserted among the common ones.
#pragma once

#include "model/junctions/JctType.h"
#include "platform/ui/ListControls.h"

// Inserts the type's groups one after another after line InsertLineNum (advanced past each), each with its code as
// item data, then selects every entry of the whole list whose code is in the type's list of groups.
void FillJctTypeMDSelection(const CJctType& type, platform::ui::ListBox& LocalList, int& InsertLineNum);
