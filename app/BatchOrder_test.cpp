// A run's answer is its model's alone: run after any other model in the same process, or after itself, a model
// writes the same output text, the same results file and the same summary as when it runs alone.
#include "app/BatchTestText.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace StartUp {
namespace batchorder_test {

namespace fs = std::filesystem;
using batchtest::linesOf;

// One model of the table: a bundled example with some of its lines replaced ("Key= value" lines, matched by key)
// after some texts were replaced wherever they stand.
struct OrderModel {
    std::string name;
    const char* example;
    std::vector<std::pair<std::string, std::string>> lines;
    std::vector<std::pair<std::string, std::string>> texts = {};
};

std::string exampleWithLines(const OrderModel& model) {
    std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / model.example);
    for (const auto& [from, to] : model.texts) {
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << model.name << ": " << from;
        for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    }
    for (const auto& [key, value] : model.lines) {
        const std::string start = "\n" + key + "= ";
        const size_t at = text.find(start);
        EXPECT_NE(at, std::string::npos) << model.name << ": " << key;
        if (at == std::string::npos) continue;
        const size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + "= " + value);
    }
    return text;
}

// The models: the two bundled examples; one with no local-iteration limit and one with a limit of 3 (a run
// with the low limit must not leave it to the next); one that stops at its iteration limit without converging;
// the steam line carrying a methane-ethane mixture of the chemical library (its species must not outlive the run);
// the steam line solved for an extended time (the analysis type is the model's, not the run's before it).
std::vector<OrderModel> orderModels() {
    return {
        {"gas", "gas_network.svx", {}},
        {"steam", "steam_line.svx", {}},
        {"local_none", "gas_network.svx", {{"Maximum Local Iterations", "0"}}},
        {"local_three", "gas_network.svx", {{"Maximum Local Iterations", "3"}}},
        {"stops_early", "gas_network.svx", {{"Maximum Iterations", "4"}}},
        {"mixture",
         "steam_line.svx",
         {{"Fluid Database Source", "2"},
          {"Fluid 1", "Pipeline Gas,2,0,0,None,0,2,Methane,Methane,1,0.9,Ethane,Ethane,2,0.1"},
          {"StateModel", "5"},
          {"EnthalpyModel", "2"}},
         {{",ASME '97 Steam,", ",Pipeline Gas,"}}},
        {"extended", "steam_line.svx", {{"AnalysisType", "0"}}},
    };
}

// Dates, times, durations and paths differ from run to run and folder to folder: their lines keep their label.
std::string maskedText(const std::string& text) {
    return batchtest::maskedLines(text, {"Analysis run on:", "Input File:", "Output File:", "Execution Time="});
}

// The results file's fourth 4-byte record is the day and time it was made.
std::string maskedResults(std::string bytes) {
    constexpr size_t kStampAt = 12, kStampSize = 4;
    if (bytes.size() >= kStampAt + kStampSize) bytes.replace(kStampAt, kStampSize, kStampSize, '\0');
    return bytes;
}

// The batch's summary of one model: its status line and the overall results under it, without the folder.
std::string summaryOf(const std::string& printed, const std::string& model) {
    const std::string start = model + ".svx: ";
    std::string summary;
    bool in = false;
    for (const std::string& line : linesOf(printed)) {
        if (in && line.rfind("  ", 0) != 0) in = false;
        if (line.find(start) != std::string::npos && line.rfind("  ", 0) != 0) {
            in = true;
            summary.clear();  // the last run of the model counts
            summary += line.substr(line.find(start)) + "\n";
            continue;
        }
        if (in && line.find("Output sent to file") == std::string::npos) summary += line + "\n";
    }
    return summary;
}

// What the batch log says of the model's last run: the lines from the one that names it to the next that names one.
std::string logOf(const std::string& log, const std::string& model) {
    const std::string start = model + ".svx: ";
    std::string said;
    bool in = false;
    for (const std::string& line : linesOf(log)) {
        if (line.find(".svx: ") != std::string::npos) {
            in = line.rfind(start, 0) == 0;
            if (in) said.clear();
        }
        if (in) said += line + "\n";
    }
    return said;
}

// What one run of a model left: its summary, its batch-log lines, its output text and its results file.
struct RunRecord {
    std::string summary, log, text, results;
    bool hasText = false, hasResults = false;
};

class BatchOrder : public ::testing::Test {
protected:
    // Runs the list of models, in this order, in one process of the program in a folder of its own with every
    // model of the table in it, and gives what the last run of each model left.
    std::map<std::string, RunRecord> runList(const std::string& folderName, const std::vector<std::string>& list) {
        const fs::path folder = folder_ / folderName;
        fs::create_directory(folder);
        for (const OrderModel& m : orderModels()) {
            std::ofstream file(folder / (m.name + ".svx"), std::ios::binary);
            file << exampleWithLines(m);
        }
        {
            std::ofstream file(folder / "models.lst", std::ios::binary);
            for (const std::string& name : list) file << name << ".svx\r\n";
        }
        // The user's settings give an extended-time run its stop time: without it the model is not defined.
        const fs::path appdata = folder_ / "appdata";
        fs::create_directories(appdata / "Corvane" / "Corvane Stravo" / "4.0");
        std::ofstream(appdata / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini", std::ios::binary)
            << "CORVANE STRAVO 4.0 INI FILE\r\n[TRANSIENT CONTROL]\r\nStop Time= 2\r\nTime Step= 1\r\n";
        // A configuration folder of its own: a settings file there would be read instead of the one above, and the
        // account's own may hold anything.
        const fs::path config = folder_ / "config";
        fs::create_directories(config);
        const std::string command = "cd '" + folder.string() + "' && XDG_DATA_HOME='" + appdata.string() +
                                    "' XDG_CONFIG_HOME='" + config.string() + "' '" +
                                    STRAVO_PROGRAM + "' --batch models.lst > printed.txt 2>&1";
        const int status = std::system(command.c_str());
        (void)status;  // a list with a failing model fails the batch: the records tell each model's outcome
        const std::string printed = testsupport::readWholeFile(folder / "printed.txt");
        std::map<std::string, RunRecord> records;
        for (const std::string& name : list) {
            RunRecord r;
            r.summary = summaryOf(printed, name);
            r.log = logOf(testsupport::readWholeFile(folder / "BATCH.LOG"), name);
            const fs::path text = folder / (name + "_1.dat"), results = folder / (name + "_1.out");
            r.hasText = fs::exists(text);
            r.hasResults = fs::exists(results);
            if (r.hasText) r.text = maskedText(testsupport::readWholeFile(text));
            if (r.hasResults) r.results = maskedResults(testsupport::readWholeFile(results));
            records[name] = r;
        }
        return records;
    }

    testsupport::TempFolder folder_{"stravo-batch-order"};
};

TEST_F(BatchOrder, EveryModelWritesTheSameAloneAfterAnyOtherAndAfterItself) {
    const std::vector<OrderModel> models = orderModels();
    std::map<std::string, RunRecord> alone;
    for (const OrderModel& m : models) {
        alone[m.name] = runList("alone_" + m.name, {m.name}).at(m.name);
        EXPECT_FALSE(alone[m.name].summary.empty() && alone[m.name].log.empty()) << m.name;
    }
    // The table's models do what they are there for.
    EXPECT_TRUE(alone["gas"].hasText && alone["gas"].hasResults);
    EXPECT_TRUE(alone["steam"].hasText && alone["steam"].hasResults);
    EXPECT_TRUE(alone["gas"].log.empty());
    // A low local-iteration limit stops the solve.
    EXPECT_NE(alone["local_three"].log.find("Error occurred while running Solver."), std::string::npos);
    // A run stopped at its iteration limit still writes its output, marked as not converged.
    EXPECT_NE(alone["stops_early"].text.find("***ERROR*** Pressure did not converge."), std::string::npos);
    // The mixture solves with its own fluid, and the extended-time model runs as one.
    EXPECT_TRUE(alone["mixture"].log.empty()) << alone["mixture"].log;
    EXPECT_NE(alone["mixture"].text.find("Fluid Database: ChemLib"), std::string::npos);
    EXPECT_NE(alone["mixture"].summary.find("Calculations converged."), std::string::npos) << alone["mixture"].summary;
    EXPECT_TRUE(alone["extended"].hasText && alone["extended"].hasResults);
    EXPECT_NE(alone["extended"].results, alone["steam"].results);
    // Its tables read the saved step from its results file: the steady steam line has no missing value either.
    EXPECT_EQ(alone["extended"].text.find("N/A"), std::string::npos) << alone["extended"].text;

    for (const OrderModel& before : models) {
        // Each model right after `before`, one pair after another, in one process.
        std::vector<std::string> list;
        for (const OrderModel& m : models) {
            list.push_back(before.name);
            list.push_back(m.name);
        }
        const std::map<std::string, RunRecord> after = runList("after_" + before.name, list);
        for (const OrderModel& m : models) {
            SCOPED_TRACE(m.name + " after " + before.name);
            const RunRecord& a = alone.at(m.name);
            const RunRecord& b = after.at(m.name);
            EXPECT_EQ(b.summary, a.summary);
            EXPECT_EQ(b.log, a.log);
            EXPECT_EQ(b.hasText, a.hasText);
            EXPECT_EQ(b.text, a.text);
            EXPECT_EQ(b.hasResults, a.hasResults);
            EXPECT_TRUE(b.results == a.results) << "the results files differ";
        }
    }
}

}  // namespace batchorder_test
}  // namespace StartUp
