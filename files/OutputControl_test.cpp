/*
 * Checks the junction difference functions: kind names, the text of an entry, renumbering, and
 * removal of entries whose junctions are gone. Each case fills a files state through setDeltas,
 * calls an OUTPUT function and reads the entries back by position, counted from 1. Removal takes
 * its junction lookup from a scoped Link rather than as an argument, so that link has to be in
 * place before the call.
 */
#include "files/OutputControl.h"

#include <gtest/gtest.h>

#include <set>

#include "files/FilesState.h"
#include "files/ScenarioTestFixture.h"
#include "platform/Link.h"
#include "files/CScenario.h"

namespace {

class ExistingJunctions : public JunctionNumberLookup {
public:
    explicit ExistingJunctions(std::set<int16_t> numbers) : numbers_(std::move(numbers)) {}
    bool JunctionExists(int16_t number) const override { return numbers_.count(number) > 0; }

private:
    std::set<int16_t> numbers_;
};

// Entry i of the vector goes to position i + 1, because position 0 is the scratch entry. The list
// is resized first, so the slots exist when they are written.
void setDeltas(FilesModelModuleState& files, const std::vector<JctDeltaEntry>& entries) {
    files.JctDeltas.resize(static_cast<int16_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) files.JctDeltas.Entries[i + 1] = entries[i];
}

TEST(JunctionDifferences, KindNames) {
    const std::pair<int16_t, std::string> cases[] = {{1, "dP"},  {3, "dPo"}, {7, "dHGL"}, {9, "dEGL"},
                                                     {14, "dT"}, {36, "dEl"}, {12, "dTs"}, {0, ""}, {2, ""}};
    for (const auto& [kind, name] : cases) EXPECT_EQ(OUTPUT::GetDeltaKindName(kind), name) << kind;
}

TEST(JunctionDifferences, Descriptions) {
    FilesModelModuleState files;
    // The second entry has blanks around its unit to show that they are trimmed, and a negative
    // first end, which must come out as "J3(out)".
    setDeltas(files, {{1, "psid", 12, -15}, {36, " feet ", -3, 4}, {12, "deg. F", 5, 6}});
    EXPECT_EQ(OUTPUT::GetDeltaDescription(files, 1), "dP (psid) J12(in)->J15(out)");
    EXPECT_EQ(OUTPUT::GetDeltaDescription(files, 2), "dEl (feet) J3(out)->J4(in)");
    EXPECT_EQ(OUTPUT::GetDeltaDescription(files, 3), "dTs (deg. F) J5(in)->J6(in)");
    EXPECT_EQ(OUTPUT::GetDeltaDescription(files, 99), "");
}

// The renumbered model is the one handed, its scenarios included; the model in use keeps its numbers.
TEST(JunctionDifferences, RenumberingKeepsSignsAndReachesEveryScenarioOfTheHandedModel) {
    FilesModelModuleState& inUse = OpenModel().Files();
    const JctDeltaList inUseBefore = inUse.JctDeltas;
    // Both ends are 15, the number renumbered below, so a change that wrongly reached this model
    // would show.
    setDeltas(inUse, {{1, "psid", 15, 15}});
    ModelInUsesFile handed;
    FilesModelModuleState& files = handed.files;
    files.ScenarioManager = std::make_unique<CScenarioManager>(handed.model);
    files.ScenarioManager->Scenario(1)->ScenarioJctDeltas.resize(1);
    files.ScenarioManager->Scenario(1)->ScenarioJctDeltas.Entries[1] = {1, "psid", 15, 15};
    setDeltas(files, {{1, "psid", 12, -15}, {3, "psid", 7, 8}});
    OUTPUT::RenumberDeltaObject(files, 15, 20);
    EXPECT_EQ(files.JctDeltas.Entries[1], (JctDeltaEntry{1, "psid", 12, -20}));
    EXPECT_EQ(files.JctDeltas.Entries[2], (JctDeltaEntry{3, "psid", 7, 8}));
    // Only the first end of an entry whose first end matched changes.
    EXPECT_EQ(files.ScenarioManager->Scenario(1)->ScenarioJctDeltas.Entries[1], (JctDeltaEntry{1, "psid", 20, 15}));
    EXPECT_EQ(inUse.JctDeltas.Entries[1], (JctDeltaEntry{1, "psid", 15, 15}));
    // OpenModel() is shared with other tests, so its list is put back.
    inUse.JctDeltas = inUseBefore;
}

TEST(JunctionDifferences, EntriesOfDeletedJunctionsAreRemovedInOrder) {
    // The second end of b is -9, while the lookups hold 9: b survives the first case only if the
    // sign is dropped before the lookup. The other cases show that one missing end removes an
    // entry, as {1, 4, 5, 9} lacks 2 for a and 3 for b.
    const JctDeltaEntry a{1, "psid", 1, 2}, b{1, "psid", 3, -9}, c{1, "psid", 4, 5};
    const struct {
        std::set<int16_t> existing;
        std::vector<JctDeltaEntry> expected;
    } cases[] = {
        {{1, 2, 3, 4, 5, 9}, {a, b, c}},
        {{1, 2, 4, 5}, {a, c}},
        {{1, 4, 5, 9}, {c}},
    };
    for (const auto& t : cases) {
        FilesModelModuleState files;
        setDeltas(files, {a, b, c});
        ExistingJunctions junctions(t.existing);
        Link<JunctionNumberLookup>::Scoped link(&junctions);
        OUTPUT::RemoveDeltasWithMissingObjects(files);
        ASSERT_EQ(files.JctDeltas.NumJctDeltas, static_cast<int16_t>(t.expected.size()));
        for (size_t i = 0; i < t.expected.size(); ++i) EXPECT_EQ(files.JctDeltas.Entries[i + 1], t.expected[i]);
        EXPECT_GE(files.JctDeltas.Entries.size(), 6u);
    }
    FilesModelModuleState files;
    ExistingJunctions none({});
    Link<JunctionNumberLookup>::Scoped link(&none);
    OUTPUT::RemoveDeltasWithMissingObjects(files);
    EXPECT_EQ(files.JctDeltas.NumJctDeltas, 0);
}

}  // namespace
