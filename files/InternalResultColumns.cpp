// The columns of the internal pipe results.
#include "files/InternalResultColumns.h"

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

#include <algorithm>

namespace OUTPUT {


namespace {

constexpr int16_t kPipeLengthParam = 102;

// The pipe parameter ids each internal parameter follows, by internal id.
struct Family {
    int16_t internalId;
    std::vector<int16_t> pipeIds;
};
const std::vector<Family>& families() {
    static const std::vector<Family> table = {
        {1, {102}},           {2, {83, 84, 85}},   {3, {32, 33, 34}},   {4, {35, 36, 37}},   {5, {8, 9, 10}},
        {6, {11, 12, 13}},    {7, {50, 51, 52}},   {8, {53, 54, 55}},   {9, {39, 40, 41}},   {10, {42, 43, 44}},
        {11, {62, 63, 64}},   {12, {59, 60, 61}},  {13, {65, 66, 67}},  {14, {5, 6, 7}},     {15, {75, 76, 77}},
        {16, {87, 88, 89}},   {17, {1, 2, 3}},     {18, {4}},           {19, {93, 94, 95}},  {20, {96, 97, 98}},
        {21, {86}},           {22, {81}},          {23, {80}},          {24, {71, 72, 73}},  {25, {21}},
        {26, {20}},           {27, {19}},          {28, {18}},
    };
    return table;
}

}  // namespace

int16_t InternalParameterOfPipeParameter(int16_t pipeParamId) {
    for (const Family& family : families())
        if (std::find(family.pipeIds.begin(), family.pipeIds.end(), pipeParamId) != family.pipeIds.end())
            return family.internalId;
    return 0;
}

void SetupInternalResultColumns(const Model& model) {
    FilesModelModuleState& files = model.Files();
    files.InternalColumnOrder.assign(kNumInternalParams + 1, 0);
    files.NumInternalColumns = 1;
    files.InternalColumnOrder[1] = 1;
    if (COutputParam* length = files.PipeSectionOutputParams.param(1)) {
        const COutputParam* pipeLength = files.PipeOutputParams.param(kPipeLengthParam);
        if (pipeLength && pipeLength->DisplayOrder > 0)
            length->Units = pipeLength->Units;
        else
            length->Units = Units::ActiveParameterPreferences().PreferredUnits[Units::LengthUnits];
        length->DisplayOrder = 1;
    }
    for (int16_t pipeId : ShownTableIds(files.OutputControl.PipeTableParams, files.PipeOutputParams)) {
        const int16_t k = InternalParameterOfPipeParameter(pipeId);
        if (k == 0) continue;
        const auto placed = files.InternalColumnOrder.begin() + 1;
        if (std::find(placed, placed + files.NumInternalColumns, k) != placed + files.NumInternalColumns) continue;
        ++files.NumInternalColumns;
        files.InternalColumnOrder[static_cast<size_t>(files.NumInternalColumns)] = k;
        COutputParam* internal = files.PipeSectionOutputParams.param(k);
        const COutputParam* source = files.PipeOutputParams.param(pipeId);
        if (!internal) continue;
        if (source) internal->Units = source->Units;
        internal->DisplayOrder = files.NumInternalColumns;
    }
}

}  // namespace OUTPUT
