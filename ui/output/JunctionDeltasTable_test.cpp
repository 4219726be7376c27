#include "ui/output/JunctionDeltasTable.h"
#include "files/Model.h"

#include "files/OutputControl.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Solved values by (junction output parameter, junction number), in the entry's unit.
class SolvedJunctions : public SOLVMOD::JunctionDeltaValues {
public:
    std::map<std::pair<int16_t, int16_t>, double> values;
    // The sign chooses the parameter and the size chooses the junction: kind 1 at -7 looks up {2,
    // 7}, while kind 1 at 3 looks up {1, 3}. A pair that was not stored gives a marker value,
    // which the table shows as "N/A".
    double GetJunctionDeltaEndValue(const JctDeltaEntry& entry, int16_t signedNumber) const override {
        const int16_t id = SOLVMOD::DeltaEndParameter(entry.DeltaType, signedNumber < 0);
        auto found = values.find({id, static_cast<int16_t>(std::abs(signedNumber))});
        return found == values.end() ? -0.9e30 : found->second;  // "N/A" marker
    }
    // Junction 3 alone has a name, so the test can tell that the table takes its labels from here.
    std::string JunctionText(int16_t number) const override {
        return number == 3 ? "3 (Inlet Header)" : std::to_string(number);
    }
};

class JunctionDeltasTable : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    JunctionDeltasTable() { form.Show(); }
    // Tests change the output settings of the model in use, so they are put back for the tests
    // that follow.
    ~JunctionDeltasTable() override { model.Files().OutputControl = saved; }
    OutputControlRecord saved = model.Files().OutputControl;
    OutputForm form{OpenModel()};
    SolvedJunctions solved;
};

// The list counts from 1: the first element given goes to Entries[1].
JctDeltaList entries(std::vector<JctDeltaEntry> list) {
    JctDeltaList deltas;
    deltas.resize(static_cast<int16_t>(list.size()));
    for (size_t k = 0; k < list.size(); ++k) deltas.Entries[k + 1] = list[k];
    return deltas;
}

TEST_F(JunctionDeltasTable, DifferencesBetweenJunctionSidesWithFiveDigitsAtMost) {
    solved.values[{1, 3}] = 100.123456;  // static pressure at J3's inlet
    solved.values[{2, 7}] = 50.0;        // static pressure at J7's outlet
    solved.values[{14, 3}] = 80.0;
    solved.values[{15, 7}] = -0.8e30;    // no solution on J7's outlet side
    model.Files().OutputControl.Digits = 8;
    // The first entry gives 100.123456 - 50 = 50.123456, shown as "50.123" because five digits are
    // the limit even with Digits at 8. The second has no stored value at either end, and the third
    // has a marker at its outlet end, so both show "N/A".
    SOLVMOD::BuildJunctionDeltasTable(form,
                                      entries({{1, "psid", 3, -7}, {7, "feet", 3, 7}, {14, "deg. F", 3, -7}}),
                                      solved);
    // The five-digit limit must not remain in the model's own setting.
    EXPECT_EQ(model.Files().OutputControl.Digits, 8);
    const platform::ui::Grid& grid = *form.GRD_Summary(9);
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.tag(), "Junction Deltas");
    const std::vector<std::string> first = {"dP", "3 (Inlet Header)  (inlet)", "7  (outlet)", "50.123", "psid"};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.textMatrix(1, col), first[static_cast<size_t>(col)]) << col;
    EXPECT_EQ(grid.textMatrix(0, 3), "Parameter\r\nValue");
    EXPECT_EQ(grid.textMatrix(2, 0), "dHGL");
    EXPECT_EQ(grid.textMatrix(2, 3), "N/A");
    EXPECT_EQ(grid.textMatrix(3, 3), "N/A");
    EXPECT_GE(form.TBS_OutputGeneral.findKey("Junction Deltas"), 1);
}

TEST_F(JunctionDeltasTable, NoEntriesAddNoTab) {
    SOLVMOD::BuildJunctionDeltasTable(form, JctDeltaList{}, solved);
    EXPECT_EQ(form.TBS_OutputGeneral.count(), 0);
}

TEST_F(JunctionDeltasTable, OutletTwinsOfEachKind) {
    // Pairs of kind and outlet parameter. On the inlet side the kind is itself the parameter;
    // kinds 7 and 9 give 0 on the outlet side.
    const std::pair<int16_t, int16_t> twins[] = {{1, 2}, {3, 4}, {12, 13}, {14, 15}, {36, 51}, {7, 0}, {9, 0}};
    for (const auto& [kind, outlet] : twins) {
        EXPECT_EQ(SOLVMOD::DeltaEndParameter(kind, false), kind);
        EXPECT_EQ(SOLVMOD::DeltaEndParameter(kind, true), outlet) << kind;
    }
}

}  // namespace
