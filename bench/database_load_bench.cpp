// Loading a generated pair of connected databases (an internal one and a local user one that repeats part of its
// fluids and components and adds sizes to its materials) into the libraries, one section at a time. The
// argument scales every section: 1 gives 5,000 pipe sizes with their types, 500 fluids and 1,000 components per
// database; 2 doubles each, so the ratio of the two times shows how the load grows with the items.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseLinks.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "files/databases/DatabasesState.h"

namespace {

class QuietWindow final : public DatabaseInformationWindow {
public:
    void ShowInformation(const std::string&, const std::string&, int32_t, const std::vector<std::string>&) override {}
};

// Materials of 100 sizes, each size with one type; the local file gives each material new sizes of its own.
std::string generatedDatabase(const std::string& description, int scale, bool local) {
    const int fluids = 500 * scale, components = 1000 * scale, sizes = 5000 * scale, perMaterial = 100;
    std::string text = description + "\n\n[Fluid List]\nNumber= " + std::to_string(fluids) + "\n";
    for (int i = 0; i < fluids; ++i)
        text += "Fluid " + std::to_string(local ? i + fluids / 2 : i) + ",1,28.97,deg. R,1,2,3,4\n";
    text += " \n[Pipe Material List]\nNumber= " + std::to_string(sizes) + "\n";
    for (int i = 0; i < sizes; ++i) {
        const std::string size = std::to_string(i % perMaterial) + (local ? " inch L" : " inch");
        text += "0,Material " + std::to_string(i / perMaterial) + "," + size + ",STD,1.5,inches,0.1,inches,10,,0,1,,0\n";
    }
    for (const char* heading : {"[Tank List]", "[Valve List]"}) {
        text += std::string(" \n") + heading + "\nNumber= " + std::to_string(components / 2) + "\n";
        for (int i = 0; i < components / 2; ++i)
            text += std::string(heading[1] == 'T' ? "Tank " : "Valve ") + std::to_string(local ? i + components / 4 : i) +
                    ",40007,1,data\n";
    }
    return text + " \n";
}

struct GeneratedPair {
    std::string internal, local;
};

const GeneratedPair& databasesOfScale(int scale) {
    static std::map<int, GeneratedPair> made;
    auto found = made.find(scale);
    if (found != made.end()) return found->second;
    const auto folder = std::filesystem::temp_directory_path() / ("stravo-database-bench-" + std::to_string(scale));
    std::filesystem::create_directories(folder);
    GeneratedPair pair{(folder / "internal.dat").string(), (folder / "local.dat").string()};
    std::ofstream(pair.internal, std::ios::binary) << generatedDatabase("Bench Internal", scale, false);
    std::ofstream(pair.local, std::ios::binary) << generatedDatabase("Bench Local", scale, true);
    return made.emplace(scale, pair).first->second;
}

void connectScale(int scale) {
    static ConnectedEngineeringDatabases engineering;
    static QuietWindow window;
    Link<EngineeringDatabases>::set(&engineering);
    Link<DatabaseInformationWindow>::set(&window);
    const GeneratedPair& pair = databasesOfScale(scale);
    DatabasesState().Databases.Clear();
    for (const auto& [path, source] : {std::pair{pair.internal, 1}, std::pair{pair.local, 2}}) {
        CDatabaseObject db;
        db.ParseDBInfo("3,1,1,2,1,3,1,Bench,1," + std::to_string(source) + ",None", path);
        DatabasesState().Databases.Add(db);
    }
}

template <void (*Step)()>
void BM_Section(benchmark::State& state) {
    connectScale(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Step();
        benchmark::ClobberMemory();
    }
}

void readFluidsAndRemoveDuplicates() {
    ReadFluidNames();
    ReadCompNames();
    RemoveAllDBDups();
}

BENCHMARK_TEMPLATE(BM_Section, ReadFluidNames)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Section, ReadCompNames)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Section, ReadMaterialList)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Section, readFluidsAndRemoveDuplicates)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Section, ReadUserDataFile)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
