// Writes the sample cost databases into a folder: make_cost_databases "data/Cost Databases"
#include <cstdio>

#include "tools/costdata/SampleCostDatabases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cost_databases <output folder>\n");
        return 2;
    }
    if (!CostData::WriteSampleCostDatabases(argv[1])) {
        std::fprintf(stderr, "make_cost_databases: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
