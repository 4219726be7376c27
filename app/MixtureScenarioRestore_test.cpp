// A model whose gas is a mixture of the chemical library, run, saved and opened again: the scenario's stored
// results come back as the run showed them, the mixture's molecular weight included.
#include "app/BatchTestText.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "app/ModelRunShell.h"
#include "app/OpenedModelTest.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/run/RunDriver.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mixture_restore {
namespace {

namespace fs = std::filesystem;

// Molar masses, g/mol (IUPAC standard atomic weights: C 12.011, H 1.008, N 14.007, O 15.999).
constexpr double kMethane = 12.011 + 4 * 1.008;      // 16.043
constexpr double kEthane = 2 * 12.011 + 6 * 1.008;   // 30.070
constexpr double kNitrogen = 2 * 14.007;             // 28.014
constexpr double kOxygen = 2 * 15.999;               // 31.998

struct Component {
    const char* name;
    int libraryNumber;
    double fraction;
    double molarMass;
};

struct MixtureCase {
    const char* label;
    int basis;  // fraction basis of the model: 1 mass, 2 mole
    std::vector<Component> components;
};

// The mixture's molar mass from its fractions: Σ x M on a mole basis, 1 / Σ (w / M) on a mass basis.
double molarMassOf(const MixtureCase& c) {
    double sum = 0.0;
    for (const Component& k : c.components) sum += c.basis == 2 ? k.fraction * k.molarMass : k.fraction / k.molarMass;
    return c.basis == 2 ? sum : 1.0 / sum;
}

// Component k's mass fraction: x M / Σ x M on a mole basis, the fraction itself on a mass basis.
double massFractionOf(const MixtureCase& c, size_t k) {
    if (c.basis != 2) return c.components[k].fraction;
    double sum = 0.0;
    for (const Component& m : c.components) sum += m.fraction * m.molarMass;
    return c.components[k].fraction * c.components[k].molarMass / sum;
}

std::string fractionText(double fraction) {
    std::string text = std::to_string(fraction);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

// The bundled steam line (a tank feeding a fixed outflow through four pipes) carrying the mixture.
std::string mixtureModel(const MixtureCase& c) {
    std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
    auto replaceAll = [&](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    };
    auto replaceLine = [&](const std::string& key, const std::string& value) {
        const size_t at = text.find("\n" + key + "= ");
        ASSERT_NE(at, std::string::npos) << key;
        const size_t end = text.find('\r', at + 1);
        text.replace(at + 1, end - at - 1, key + "= " + value);
    };
    std::string fluid = "Test Gas,2,0,0,None,1," + std::to_string(c.components.size());
    for (const Component& k : c.components)
        fluid += std::string(",") + k.name + "," + k.name + "," + std::to_string(k.libraryNumber) + "," +
                 fractionText(k.fraction);
    replaceAll(",ASME '97 Steam,", ",Test Gas,");
    replaceLine("Fluid Database Source", "2");
    replaceLine("Fluid 1", fluid);
    replaceLine("StateModel", "5");
    replaceLine("EnthalpyModel", "2");
    replaceLine("Fraction Units Type", std::to_string(c.basis));
    return text;
}

// The bundled gas network on the chemical library: its supply tank holds methane, and the plant's delivery
// becomes an inflow of 1200 kg/hr of ethane at the town gate, where 3000 kg/hr leave for the town.
std::string twoGasModel() {
    std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    auto replaceLine = [&](const std::string& key, const std::string& value) {
        const size_t at = text.find("\n" + key + "= ");
        ASSERT_NE(at, std::string::npos) << key;
        const size_t end = text.find('\r', at + 1);
        text.replace(at + 1, end - at - 1, key + "= " + value);
    };
    replaceLine("Fluid Database Source", "2");
    replaceLine("Number of Fluids", "2");
    replaceLine("Fluid 1", "Methane,2,0,0,None,0,1,Methane,Methane,1,1\r\nFluid 2= Ethane,2,0,0,None,0,1,Ethane,Ethane,2,1");
    replaceLine("StateModel", "5");
    replaceLine("EnthalpyModel", "2");
    replaceLine("ConcentrationBalance", "-1");
    const size_t plant = text.find("Delivery Plant");
    EXPECT_NE(plant, std::string::npos);
    const std::string outflow = ",1,1200,kg/hr,1,0,None,0,Methane,", inflow = ",1,1200,kg/hr,0,15,deg. C,0,Ethane,";
    const size_t at = text.find(outflow, plant);
    EXPECT_LT(at, text.find('\r', plant));
    text.replace(at, outflow.size(), inflow);
    return text;
}

// The number after "<label> =" on the first line that holds it; -1 when there is none.
double numberAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label + " =");
    if (at == std::string::npos) return -1.0;
    return std::strtod(text.c_str() + at + label.size() + 2, nullptr);
}

class MixtureScenarioRestore : public opened_model_test::OpenedModelTest {
protected:
    // The output text the program writes when it runs the model alone in a batch.
    std::string programRunOf(const fs::path& modelFile) const {
        const fs::path folder = temp.path() / "batch";
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(modelFile, folder / "model.svx");
        std::ofstream(folder / "models.lst", std::ios::binary) << "model.svx\r\n";
        const std::string command =
            "cd '" + folder.string() + "' && '" + STRAVO_PROGRAM + "' --batch models.lst > printed.txt 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << testsupport::readWholeFile(folder / "printed.txt");
        return StartUp::batchtest::maskedLines(testsupport::readWholeFile(folder / "model_1.dat"),
                                               {"Analysis run on:", "Input File:", "Output File:", "Execution Time="});
    }

    // Runs the model as the Run command does, saves it with its results and opens it again; gives the output of
    // the run and the restored output.
    std::pair<std::string, std::string> runSaveAndReopen(const std::string& modelText) {
        const fs::path path = models() / "model.svx";
        std::ofstream(path, std::ios::binary) << modelText;
        open(path);
        FoundationState().BatchMode = true;
        const SOLVMOD::RunOutcome outcome = RunDocumentModel(SOLVMOD::RunRequest{.Batch = true});
        FoundationState().BatchMode = false;
        EXPECT_TRUE(outcome.Ran);
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_TRUE(outcome.OutputExists);
        const std::string run = outputText("run.txt");
        save(path);
        open(path);
        EXPECT_NE(model.Files().OutputControl.OutputExists, 0);
        return {run, outputText("restored.txt")};
    }
    const CJctCommon* junctionNumbered(int16_t number) {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
            if (model.JunctionList().Junctions[static_cast<size_t>(j)] && model.JunctionList().Junctions[static_cast<size_t>(j)]->Number() == number)
                return model.JunctionList().Junctions[static_cast<size_t>(j)].get();
        return nullptr;
    }

};

TEST_F(MixtureScenarioRestore, AReopenedModelShowsTheRunsResultsAndTheMixturesMolecularWeight) {
    const std::vector<MixtureCase> cases = {
        {"methane-ethane by mole", 2, {{"Methane", 1, 0.9, kMethane}, {"Ethane", 2, 0.1, kEthane}}},
        {"methane-ethane by mass", 1, {{"Methane", 1, 0.8, kMethane}, {"Ethane", 2, 0.2, kEthane}}},
        {"air-like nitrogen-oxygen by mole", 2, {{"Nitrogen", 14, 0.79, kNitrogen}, {"Oxygen", 15, 0.21, kOxygen}}},
    };
    for (const MixtureCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto [run, restored] = runSaveAndReopen(mixtureModel(c));
        // The library's molecular weights differ from the standard atomic weights in the last digits.
        const double expected = molarMassOf(c);
        EXPECT_NEAR(numberAfter(run, "Test Gas Molecular Weight"), expected, 2e-3 * expected) << run;
        EXPECT_NEAR(numberAfter(restored, "Test Gas Molecular Weight"), expected, 2e-3 * expected) << restored;
        // Every junction of the reopened model holds the mixture it solved to, the interior ones included.
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
            const CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(j)];
            ASSERT_EQ(jct.NumOutputConcs(), static_cast<int16_t>(c.components.size())) << jct.Number();
            for (size_t k = 0; k < c.components.size(); ++k)
                EXPECT_NEAR(jct.OutputConc(static_cast<int16_t>(k + 1)), massFractionOf(c, k), 1e-3) << jct.Number();
        }
        // The program itself, with its databases, runs the saved model: what the reopened model shows is what
        // that run writes.
        EXPECT_EQ(restored, programRunOf(models() / "model.svx"));
    }
}

// The rows of the pipe table block whose heading line holds the given word: each row's numbers, the pipe number
// first (a pipe's name, being text, is passed over).
std::vector<std::vector<double>> tableRows(const std::string& text, const std::string& headingWord) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(text);
    std::string line;
    bool inBlock = false;
    int headingLinesLeft = 0;
    while (std::getline(lines, line)) {
        if (!inBlock) {
            inBlock = line.rfind("Pipe ", 0) == 0 && line.find(headingWord) != std::string::npos;
            headingLinesLeft = 3;  // the heading's two further lines, then a blank one
            continue;
        }
        if (headingLinesLeft-- > 0) continue;
        std::istringstream words(line);
        std::vector<double> numbers;
        for (std::string word; words >> word;) {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            if (end != word.c_str() && *end == '\0') numbers.push_back(value);
        }
        if (numbers.empty()) break;
        rows.push_back(numbers);
    }
    return rows;
}

// One mixture supplies every boundary, so the run has nothing to mix: the library must still answer for the
// mixture and not for the last component it loaded. The static enthalpy at each pipe's inlet is then the
// stagnation enthalpy less the velocity head, h = h0 - V^2 / (2 gc J).
TEST_F(MixtureScenarioRestore, WithOneMixtureEverywhereTheStaticEnthalpyIsTheStagnationLessTheVelocityHead) {
    const MixtureCase c{"methane-ethane by mole", 2, {{"Methane", 1, 0.9, kMethane}, {"Ethane", 2, 0.1, kEthane}}};
    const std::string run = runSaveAndReopen(mixtureModel(c)).first;
    const auto velocities = tableRows(run, "Mass");
    const auto enthalpies = tableRows(run, "dH");
    ASSERT_EQ(velocities.size(), 4u) << run;
    ASSERT_EQ(enthalpies.size(), 4u) << run;
    constexpr double kTwoGcJ = 2.0 * 32.174 * 778.169;  // ft2/s2 per Btu/lbm
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("pipe " + std::to_string(i + 1));
        ASSERT_EQ(velocities[i].size(), 5u);
        ASSERT_EQ(enthalpies[i].size(), 6u);
        const double velocityIn = velocities[i][2];
        const double stagnationIn = enthalpies[i][3], staticIn = enthalpies[i][5];
        // Both printed to 0.1 Btu/lbm; the velocity head is about 0.11 Btu/lbm here.
        EXPECT_NEAR(staticIn, stagnationIn - velocityIn * velocityIn / kTwoGcJ, 0.1);
    }
}

// Two gases meet at the town gate: the town takes 1200 kg/hr of ethane in its 3000 kg/hr (0.4 by mass), the
// ring's junctions carry methane alone; the reopened model holds these mixtures and shows the program's run.
TEST_F(MixtureScenarioRestore, TwoGasesMixedByTheRunComeBackMixedTheSameWay) {
    const auto [run, restored] = runSaveAndReopen(twoGasModel());
    const struct {
        int16_t junction;
        double ethane;
    } expected[] = {{1, 0.0}, {3, 0.0}, {8, 0.4}, {9, 0.4}, {10, 1.0}};
    for (const auto& e : expected) {
        const CJctCommon* jct = junctionNumbered(e.junction);
        ASSERT_NE(jct, nullptr) << e.junction;
        ASSERT_EQ(jct->NumOutputConcs(), 2) << e.junction;
        EXPECT_NEAR(jct->OutputConc(2), e.ethane, 1e-4) << e.junction;
        EXPECT_NEAR(jct->OutputConc(1), 1.0 - e.ethane, 1e-4) << e.junction;
    }
    EXPECT_EQ(restored, run);
    EXPECT_EQ(restored, programRunOf(models() / "model.svx"));
}

}  // namespace
}  // namespace mixture_restore
