// The row index of one output table: for each row, which object of which scenario it stands for and
// its label. With several scenarios side by side a table holds one row per object and scenario.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMSOutput {
public:
    // The table kind, as the catalogue's object type code (2 pipes, 1 junctions, 21 compressors, ...).
    int16_t GridType = 0;

    void AddGridItem(int16_t objIndex, int16_t currentScenarioObjIndex, int16_t tag, int16_t scenIndex,
                     int16_t msOutScenIndex, const std::string& dispText, int32_t objTypeIndex);
    void ClearAll();
    // The first row with that tag in that scenario; 0 when none.
    int32_t GetRowFromTag(int16_t tag, int16_t inScenario) const;
    int32_t NumItems() const { return static_cast<int32_t>(rows_.size()); }

    // Row getters (rows 1..NumItems); 0 or the empty text outside.
    int16_t ObjIndex(int32_t row) const;
    int16_t CurrentScenarioObjIndex(int32_t row) const;
    int16_t ObjTag(int32_t row) const;
    int16_t ScenIndex(int32_t row) const;
    int16_t MSOutScenIndex(int32_t row) const;
    std::string DispText(int32_t row) const;
    int32_t ObjTypeIndex(int32_t row) const;

    // New row i takes old row refRowIndex(i) for i = 1..NumItems (refRowIndex(0) unused). A permutation
    // shorter than the rows, or naming a row that does not exist, leaves the rows as they are.
    void ReOrderGridInfo(const std::vector<int32_t>& refRowIndex);

private:
    struct Row {
        int16_t objIndex = 0;
        int16_t currentScenarioObjIndex = 0;
        int16_t tag = 0;
        int16_t scenIndex = 0;
        int16_t msOutScenIndex = 0;
        std::string dispText;
        int32_t objTypeIndex = 0;
    };
    const Row* at(int32_t row) const;
    std::vector<Row> rows_;
};
