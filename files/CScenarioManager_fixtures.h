// Scenario trees of any shape written as model file text, for the tests and the benchmarks of reading, switching
// and saving them: a chain of levels each the child of the one before, and a root with many children.
#pragma once

#include <string>
#include <vector>

namespace ScenarioTreeFixtures {

// `model` is a model file of one scenario (its "[SCENARIO MANAGER]" lists the Base Scenario alone). Below the Base
// Scenario come `scenarios` more: with `deep` each the child of the one before ("Base Scenario/L2/L3/..."), else
// every one a child of the Base Scenario. Scenario k (from 2) changes the first pipe's name to "Pipe k" and keeps
// every other record of its parent, so each one's own difference is one line.
inline std::string withScenarioTree(const std::string& model, int scenarios, bool deep) {
    const std::string managerHeading = "[SCENARIO MANAGER]\r\n";
    const std::size_t manager = model.find(managerHeading);
    const std::size_t managerEnd = model.find("\r\n[", manager + managerHeading.size());
    const std::size_t pipes = model.find("[PIPES -- SCENARIO #1 -- Base Scenario]\r\n");
    if (manager == std::string::npos || managerEnd == std::string::npos || pipes == std::string::npos) return {};
    // The first pipe's record, as the scenario's own difference: every field its parent's but the name.
    const std::size_t firstRecord = model.find("\r\n", model.find("NumberOfPipes=", pipes)) + 2;
    const std::string record = model.substr(firstRecord, model.find("\r\n", firstRecord) - firstRecord);
    const std::size_t nameStart = record.find(',') + 1;
    const std::size_t nameEnd = record.find(',', nameStart);
    const int total = scenarios + 1;

    std::string text = model.substr(0, manager) + managerHeading;
    text += "Number of Scenarios= " + std::to_string(total) + "\r\n";
    text += "Scenario #1= Base Scenario,,0,,0,0\r\n";
    std::vector<std::string> paths{"", "Base Scenario"};
    for (int k = 2; k <= total; ++k) {
        const std::string& parent = deep ? paths.back() : paths[1];
        text += "Scenario #" + std::to_string(k) + "= L" + std::to_string(k) + "," + parent + ",0,,0,0\r\n";
        paths.push_back(parent + "/L" + std::to_string(k));
    }
    text += "Starting Scenario = " + std::to_string(total) + "\r\n";
    for (int k = 1; k <= total; ++k) text += "Outfile #" + std::to_string(k) + "= \r\n";
    text += "NextKBaseID= 0\r\nOutput Scenario Order= 0\r\nOutput Scenario Color= 0\r\nOutput Name Format= 0\r\n"
            "Output Display Current= 1\r\n";

    const std::size_t afterBase = model.find("\r\n[", model.find("[ARCHIVE INFO -- SCENARIO #1 -- Base Scenario]"));
    text += model.substr(managerEnd, afterBase - managerEnd) + "\r\n";
    for (int k = 2; k <= total; ++k) {
        const std::string tail = " -- SCENARIO #" + std::to_string(k) + " -- L" + std::to_string(k) + "]\r\n";
        text += "\r\n[JUNCTIONS" + tail + "NumberOfJunctions= 0\r\n";
        text += "\r\n[PIPES" + tail + "NumberOfPipes= 1\r\n" + record.substr(0, nameStart) + "Pipe " + std::to_string(k) +
                record.substr(nameEnd) + "\r\n";
        text += "\r\n[ARCHIVE INFO" + tail + "NumberOfArchiveSets= 0\r\n";
    }
    return text + model.substr(afterBase + 2);
}

}  // namespace ScenarioTreeFixtures
