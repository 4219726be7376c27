#include "model/junctions/views/JctMDSelection.h"

#include <algorithm>

void FillJctTypeMDSelection(const CJctType& type, platform::ui::ListBox& LocalList, int& InsertLineNum) {
    for (const JctMDGroup& group : type.MDGroups()) {
        ++InsertLineNum;
        const int at = std::clamp(InsertLineNum, 0, LocalList.listCount());
        LocalList.AddItem(group.Text, at);
        LocalList.setItemData(at, group.Code);
    }
    for (int i = 0; i < LocalList.listCount(); ++i)
        if (type.MDParamIndex(static_cast<int16_t>(LocalList.itemData(i))) > 0) LocalList.setSelected(i, true);
}
