#include "solver/setup/CompressorControl.h"

#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JunctionList.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

#include <memory>

namespace PUMPMod {

bool CheckCompressorCurveFit(const Model& model, int16_t jctIndex, bool showMessage) {
    const JunctionsModelModuleState& junctions = model.JunctionList();
    if (jctIndex < 1 || jctIndex > junctions.NumJcts || static_cast<size_t>(jctIndex) >= junctions.Junctions.size()) return true;
    const auto& jct = junctions.Junctions[static_cast<size_t>(jctIndex)];
    if (!jct) return true;
    auto compressor = std::dynamic_pointer_cast<CJctCompressor>(jct->SpecificJunctionTypeShared());
    if (!compressor) return true;
    CCompressorConfiguration* config = compressor->CompConfig(compressor->CurrentConfig);
    if (config == nullptr) return true;
    CompressorCurveConfiguration curve;
    curve.Number = jct->Number();
    curve.Name = jct->Name();
    curve.CompressorType = compressor->CompressorType();
    curve.CurveFitType = config->CurveFitType;
    curve.NumCurveFitConsts = config->NumCurveFitConsts;
    for (int16_t i = 0; i < config->NumCurveFitConsts && i < CCompressorConfiguration::kMaxConsts; ++i)
        curve.Constants.push_back(config->CurveFitConstant(i));
    curve.ConfigName = config->ConfigName;
    curve.NumConfigurations = compressor->NumConfigs();
    const bool accepted = CheckCompressorCurveFit(curve, showMessage);
    if (curve.NumCurveFitConsts != config->NumCurveFitConsts) config->NumCurveFitConsts = curve.NumCurveFitConsts;
    return accepted;
}

}  // namespace PUMPMod
