// The model file's graph sets section on any bytes: read, written, read again and written again, which must
// give the same text; every stored set is then loaded into a selection and a graph.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "foundation/SectionReader.h"
#include "platform/graph/GraphControl.h"
#include "ui/graphs/CGraphSet.h"

namespace {

std::string readAndWrite(const std::string& text, CGraphSet& sets) {
    std::istringstream file(text);
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[GRAPH SETS]", count);
    std::string error;
    sets.ReadAllSets(error);
    std::ostringstream out;
    sets.SaveAllSets(out);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CGraphSet first;
    const std::string once = readAndWrite(text, first);
    CGraphSet second;
    const std::string twice = readAndWrite(once, second);
    CGraphSet third;
    if (readAndWrite(twice, third) != twice) std::abort();
    platform::graph::GraphControl graph;
    for (int16_t i = 1; i <= second.NumGraphSets() && i <= 50; ++i) {
        CGraphSet selection;
        second.LoadSet(second.GraphSetName(i), selection, graph);
        selection.ParseParameterData(selection.BuildParameterData());
    }
    return 0;
}
