// The Specifications window's list of a junction's undefined items.
#include "model/junctions/views/JctSpecStatusList.h"

void ShowSpecWindowStatus(CJctCommon& jct, const CRawDataManager* rawData, platform::ui::ListControl& LocalListBox) {
    const std::vector<std::string> lines = jct.ShowSpecWindowStatus(rawData);
    LocalListBox.Clear();
    for (const std::string& line : lines) LocalListBox.AddItem(line);
}
