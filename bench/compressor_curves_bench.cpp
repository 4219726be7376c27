// Compressor curves as the solver reads them in every iteration (rise and efficiency at a flow, from
// polynomial constants and from a 50-point X-Y set), and reading the type part of a compressor with four
// configurations (each read runs the best-efficiency search).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "model/compressors/CJctCompressor.h"
#include "units/Units.h"
#include "foundation/FoundationState.h"

namespace {

// The raw data sets of the compressors' model: the shared curve of configuration 5.
CRawDataManager& rawData() {
    static CRawDataManager sets;
    return sets;
}

std::unique_ptr<CJctCompressor> compressor() {
    static const bool ready = [] {
        auto set = rawData().RawDataSet(rawData().CreateRawDataSet("RDS1"));
        set->ResetNumYGroups(2);
        for (int i = 0; i < 50; ++i) {
            const float q = static_cast<float>(i);
            const int32_t at = set->AddXYData(q, 400.0f - q * q * 0.1f, 1, -2);
            set->AddXYData(q, 10.0f * q - 0.2f * q * q, 2, at);
        }
        return true;
    }();
    (void)ready;
    auto c = std::make_unique<CJctCompressor>();
    std::string name;
    int16_t pipes = 0, condition = 0;
    c->InitializeJctType(name, pipes, condition);
    c->PressureType = 1;
    c->PowerUnits = "Percent";
    for (int k = 0; k < 4; ++k) {
        c->AddPumpConfig();
        CCompressorConfiguration& config = *c->CompConfig(c->NumConfigs());
        config.RPM = 1800.0f + 600.0f * static_cast<float>(k);
        config.CurveFitConstant(0, 400.0f);
        config.CurveFitConstant(2, -1.0f);
        config.EffCurveFitConstant(1, 10.0f);
        config.EffCurveFitConstant(2, -1.0f);
    }
    c->AddPumpConfig();
    c->CompConfig(5)->CurveFitType = 2;
    c->CompConfig(5)->EffCurveFitType = 2;
    c->CompConfig(5)->RawDataFileName = "RDS1";
    c->CurrentConfig = 1;
    return c;
}

void PolynomialRiseAndEfficiency(benchmark::State& state) {
    auto c = compressor();
    double q = 0.0;
    for (auto _ : state) {
        q = q > 19.0 ? 0.0 : q + 0.37;
        benchmark::DoNotOptimize(c->CalcPressureRise(&rawData(), 1, q, 0.075f, 32.174f));
        benchmark::DoNotOptimize(c->CalcEfficiency(RunHandle{}, &rawData(), 1, q, 0.075f));
    }
}
BENCHMARK(PolynomialRiseAndEfficiency);

void DataSetRiseAndEfficiency(benchmark::State& state) {
    auto c = compressor();
    double q = 0.0;
    for (auto _ : state) {
        q = q > 48.0 ? 0.0 : q + 0.37;
        benchmark::DoNotOptimize(c->CalcPressureRise(&rawData(), 5, q, 0.075f, 32.174f));
        benchmark::DoNotOptimize(c->CalcEfficiency(RunHandle{}, &rawData(), 5, q, 0.075f));
    }
}
BENCHMARK(DataSetRiseAndEfficiency);

void ParseFourConfigurations(benchmark::State& state) {
    auto source = compressor();
    source->ClearConfigs(nullptr);
    auto withFour = compressor();
    // Only the four polynomial configurations.
    withFour->ClearConfigs(nullptr);
    for (int k = 0; k < 4; ++k) {
        withFour->AddPumpConfig();
        withFour->CompConfig(withFour->NumConfigs())->EffCurveFitConstant(1, 10.0f);
        withFour->CompConfig(withFour->NumConfigs())->EffCurveFitConstant(2, -1.0f);
        withFour->CompConfig(withFour->NumConfigs())->CurveFitConstant(0, 400.0f);
        withFour->CompConfig(withFour->NumConfigs())->CurveFitConstant(2, -1.0f);
    }
    withFour->CurrentConfig = 2;
    const std::string record = withFour->BuildJctTypeData(false);
    for (auto _ : state) {
        int32_t position = 2;
        int16_t error = 0;
        source->ParseJctTypeData(&rawData(), record, position, 0, false, 2, error, 0.0f);
        benchmark::DoNotOptimize(source->BEP_Flow());
    }
}
BENCHMARK(ParseFourConfigurations);

}  // namespace

BENCHMARK_MAIN();
