// Row index of an output table.
#include "files/CMSOutput.h"

void CMSOutput::AddGridItem(int16_t objIndex, int16_t currentScenarioObjIndex, int16_t tag, int16_t scenIndex,
                            int16_t msOutScenIndex, const std::string& dispText, int32_t objTypeIndex) {
    rows_.push_back({objIndex, currentScenarioObjIndex, tag, scenIndex, msOutScenIndex, dispText, objTypeIndex});
}

void CMSOutput::ClearAll() { rows_.clear(); }

int32_t CMSOutput::GetRowFromTag(int16_t tag, int16_t inScenario) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].tag == tag && rows_[i].scenIndex == inScenario) return static_cast<int32_t>(i + 1);
    return 0;
}

const CMSOutput::Row* CMSOutput::at(int32_t row) const {
    return row >= 1 && row <= NumItems() ? &rows_[static_cast<size_t>(row - 1)] : nullptr;
}

int16_t CMSOutput::ObjIndex(int32_t row) const { return at(row) ? at(row)->objIndex : 0; }
int16_t CMSOutput::CurrentScenarioObjIndex(int32_t row) const { return at(row) ? at(row)->currentScenarioObjIndex : 0; }
int16_t CMSOutput::ObjTag(int32_t row) const { return at(row) ? at(row)->tag : 0; }
int16_t CMSOutput::ScenIndex(int32_t row) const { return at(row) ? at(row)->scenIndex : 0; }
int16_t CMSOutput::MSOutScenIndex(int32_t row) const { return at(row) ? at(row)->msOutScenIndex : 0; }
std::string CMSOutput::DispText(int32_t row) const { return at(row) ? at(row)->dispText : std::string(); }
int32_t CMSOutput::ObjTypeIndex(int32_t row) const { return at(row) ? at(row)->objTypeIndex : 0; }

void CMSOutput::ReOrderGridInfo(const std::vector<int32_t>& refRowIndex) {
    const int32_t n = NumItems();
    if (n <= 1) return;
    if (static_cast<int32_t>(refRowIndex.size()) < n + 1) return;
    for (int32_t i = 1; i <= n; ++i)
        if (refRowIndex[static_cast<size_t>(i)] < 1 || refRowIndex[static_cast<size_t>(i)] > n) return;
    const std::vector<Row> old = rows_;
    for (int32_t i = 1; i <= n; ++i) rows_[static_cast<size_t>(i - 1)] = old[static_cast<size_t>(refRowIndex[static_cast<size_t>(i)] - 1)];
}
