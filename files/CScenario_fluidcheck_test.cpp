/*
 * Runs the database fluid check against a fake library that holds Methane and Ethane and replies
 * with an answer set by the test. The fixture swaps the model's fluids for a list with one
 * up-to-date fluid and one outdated fluid that occurs twice, and puts the saved list back
 * afterwards. The tests then look at three things: the return code, the names the library was
 * asked about, and the data left in the model. Batch mode is a global setting, so the fixture
 * clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "files/CScenario.h"
#include "files/Model.h"
#include "files/ScenarioLinks.h"
#include "files/ScenarioTestFixture.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"

namespace {

// Type 1 is the one fluid type the check looks at; with another type every test fluid would be
// skipped.
std::shared_ptr<CFluid> fluid(const std::string& name, float molecularWeight, const std::string& alias = "None") {
    auto f = std::make_shared<CFluid>();
    f->FluidType = 1;
    f->Fluidname = name;
    f->FluidNameAlias = alias;
    f->MolecularWeight = molecularWeight;
    return f;
}

class FakeFluidLibrary : public ScenarioFluidLibrary {
public:
    std::map<std::string, std::shared_ptr<CFluid>> fluids;
    int16_t answer = 1;
    // One entry per question, so its size tells whether and how often the user would have been
    // asked.
    std::vector<std::vector<std::string>> asked;
    std::shared_ptr<CFluid> FindLibraryFluid(const std::string& name) override {
        auto found = fluids.find(name);
        return found == fluids.end() ? nullptr : found->second;
    }
    int16_t AskUpdateFluids(const std::vector<std::string>& names) override {
        asked.push_back(names);
        return answer;
    }
};

class DatabaseFluidCheck : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        saved_ = model.SystemProperties().Fluids;
        FoundationState().BatchMode = false;
        library.fluids["Methane"] = fluid("Methane", 16.04f, "CH4 (database)");
        library.fluids["Ethane"] = fluid("Ethane", 30.07f);
        // Fluids are counted from 1, hence the null entry at position 0. Methane differs from the
        // library in weight (16.0 against 16.04) and alias, Ethane in nothing.
        model.SystemProperties().Fluids = {nullptr, fluid("Methane", 16.0f, "Gas"), fluid("Ethane", 30.07f),
                                   fluid("Methane", 16.0f, "Second")};
    }
    void TearDown() override {
        model.SystemProperties().Fluids = saved_;
        FoundationState().BatchMode = false;
        ScenarioTest::TearDown();
    }
    CScenario& base() { return *manager().Scenario(1); }

    FakeFluidLibrary library;
    // Declared after the library, so it is destroyed first and the link never outlives the object
    // it points to.
    Link<ScenarioFluidLibrary>::Scoped libraryLink{&library};
    std::vector<std::shared_ptr<CFluid>> saved_;
};

TEST_F(DatabaseFluidCheck, OnlyOutOfDateFluidsAreNamedOnceAndTheAnswerDecides) {
    struct Case {
        int16_t answer, result;
        float molecularWeightAfter;
    };
    // Answer 1 updates, answer 2 keeps, and both 3 and 0 fall into the -1 result with the model's
    // weight unchanged.
    for (const Case& c : {Case{1, 1, 16.04f}, Case{2, 0, 16.0f}, Case{3, -1, 16.0f}, Case{0, -1, 16.0f}}) {
        // The first case copies 16.04 into this fluid, so the difference has to be restored before
        // the next case.
        model.SystemProperties().Fluids[1]->MolecularWeight = 16.0f;
        library.answer = c.answer;
        library.asked.clear();
        EXPECT_EQ(base().CheckDatabaseFluids(OpenModel()), c.result) << c.answer;
        ASSERT_EQ(library.asked.size(), 1u);
        EXPECT_EQ(library.asked[0], std::vector<std::string>{"Methane"});
        EXPECT_EQ(model.SystemProperties().Fluids[1]->MolecularWeight, c.molecularWeightAfter) << c.answer;
        EXPECT_EQ(model.SystemProperties().Fluids[1]->FluidNameAlias, "Gas");
    }
}

TEST_F(DatabaseFluidCheck, AnAliasAloneIsNoDifferenceAndBatchRunsNeverAsk) {
    model.SystemProperties().Fluids[1]->MolecularWeight = 16.04f;
    // The second Methane is brought level as well, so that the aliases are the one thing left that
    // differs.
    model.SystemProperties().Fluids[3]->MolecularWeight = 16.04f;
    EXPECT_EQ(base().CheckDatabaseFluids(OpenModel()), 0);
    EXPECT_TRUE(library.asked.empty());

    // A real difference is set up here, so the silence that follows can come from batch mode
    // alone.
    model.SystemProperties().Fluids[1]->MolecularWeight = 1.0f;
    FoundationState().BatchMode = true;
    EXPECT_EQ(base().CheckDatabaseFluids(OpenModel()), 0);
    EXPECT_TRUE(library.asked.empty());
    EXPECT_EQ(model.SystemProperties().Fluids[1]->MolecularWeight, 1.0f);
}

TEST_F(DatabaseFluidCheck, TheExplanationListsEveryFluid) {
    const std::string text = CScenario::FluidUpdateExplanation({"Methane", "Ethane"});
    EXPECT_NE(text.find("database:\n\nMethane\nEthane\n\nNOTE: Fluid updates"), std::string::npos) << text;
}

}  // namespace
