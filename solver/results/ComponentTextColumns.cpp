// Summary text columns from the junction models of the rows.
#include "solver/results/ComponentTextColumns.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputRows.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kCompressorTextGroup = 10;
constexpr int16_t kTankTextGroup = 20;

// The name of a tank model; empty for a code no model has.
std::string tankTypeText(int16_t tankType) {
    switch (tankType) {
        case TankModel::Infinite: return "Infinite";
        case TankModel::FiniteOpen: return "Finite Open";
        case TankModel::Finite: return "Finite";
        default: return {};
    }
}

const CJctCommon* junctionModel(const Model& model, int16_t jct) {
    const auto i = static_cast<size_t>(jct);
    const auto& junctions = model.JunctionList().Junctions;
    return i < junctions.size() ? junctions[i].get() : nullptr;
}

// Each row resolved without results files; the text of a row with a junction comes from textOf, which leaves
// the row alone when it returns false.
template <class TextOf>
void fillTexts(const NetworkRun& run, const OutputRowContext* list, OutputRowTable table, int16_t count, const std::vector<int16_t>& rows,
               std::vector<std::string>& texts, int16_t paramId, int16_t rowMode, TextOf textOf) {
    int32_t first = 1, last = count;
    if (rowMode >= 1) first = last = rowMode;
    if (rowMode == -1) last = list ? list->NumItems(table) : 0;
    if (last >= static_cast<int32_t>(texts.size())) texts.resize(static_cast<size_t>(last) + 1);
    const Model source = ModelOf(run.net);
    for (int32_t row = first; row <= last; ++row) {
        std::string& text = texts[static_cast<size_t>(row)];
        int16_t jct = 0;
        double unused = 0;
        ResolveComponentRow(run, list, table, rowMode, static_cast<int16_t>(row), rows, paramId, 0, false, jct, unused);
        const CJctCommon* model = jct >= 1 ? junctionModel(source, jct) : nullptr;
        if (!model) {
            text = COMMON::GetNotApplicableText();
            continue;
        }
        std::string value;
        if (textOf(*model, value)) text = value;
    }
}

}  // namespace

void GetCompressorTextValues(const NetworkRun& run, const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                             std::vector<std::string>& texts, int16_t paramId, int16_t rowMode) {
    fillTexts(run, list, OutputRowTable::Compressor, count, rows, texts, paramId, rowMode,
              [paramId](const CJctCommon& jct, std::string& text) {
                  const auto* machine = dynamic_cast<const CJctCompressor*>(jct.SpecificJunctionType());
                  switch (paramId) {
                  case 15: text = jct.Name(); return true;
                  case 29:
                      if (!machine) break;
                      if (machine->NumberParallelPumps() >= 2) {
                          text = std::to_string(machine->NumberParallelPumps()) + " " +
                                 OutputLanguage::text(kCompressorTextGroup, "parallel");
                      } else if (machine->NumberSeriesPumps() >= 2) {
                          text = std::to_string(machine->NumberSeriesPumps()) + " " +
                                 OutputLanguage::text(kCompressorTextGroup, "series");
                      } else {
                          text = "1";
                      }
                      return true;
                  case 30: {
                      const CCompressorConfiguration* config =
                          machine && machine->NumConfigs() >= 1 && machine->CurrentConfig >= 1
                              ? machine->CompConfig(machine->CurrentConfig)
                              : nullptr;
                      if (!config || !CommonStrings::IsStringDefined(config->ImpellerDiaUnits)) break;
                      text = CommonNumbers::textOfSingle(config->ImpellerDia) + " " + config->ImpellerDiaUnits;
                      return true;
                  }
                  case 31: {
                      static const char* const kModels[] = {"Compressor/Fan Curve", "Fixed Vol. Flow",
                                                            "Fixed Mass Flow", "Fixed Head Rise",
                                                            "Fixed Pressure Rise"};
                      const int16_t type = machine ? machine->CompressorType() : int16_t{-1};
                      if (type < 0 || type > 4) return false;
                      text = OutputLanguage::text(kCompressorTextGroup, kModels[type]);
                      return true;
                  }
                  default: break;
                  }
                  text = COMMON::GetNotApplicableText();
                  return true;
              });
}

void GetHeatExchangerTextValues(const NetworkRun& run, const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                                std::vector<std::string>& texts, int16_t paramId, int16_t rowMode) {
    fillTexts(run, list, OutputRowTable::HeatExchanger, count, rows, texts, paramId, rowMode,
              [paramId, source = ModelOf(run.net)](const CJctCommon& jct, std::string& text) {
                  const auto* hex = dynamic_cast<const CJctHeatExch*>(jct.SpecificJunctionType());
                  text = COMMON::GetNotApplicableText();
                  switch (paramId) {
                  case 8: text = jct.Name(); break;
                  case 16:
                      // A heat exchanger set to a special condition passes no heat to its partner.
                      if (hex && hex->LinkThermalToHexNumber > 0 && jct.SpecialCondition() == 0)
                          if (const CJctCommon* partner = junctionModel(source, hex->LinkThermalToHexIndex))
                              text = partner->NumberAndName(true, 1, true);
                      break;
                  case 18:
                      if (hex) text = HexModel::ConfigurationText(hex->HexType);
                      break;
                  default: break;
                  }
                  return true;
              });
}

void GetTankTextValues(const NetworkRun& run, const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                       std::vector<std::string>& texts, int16_t paramId, int16_t rowMode) {
    fillTexts(run, list, OutputRowTable::Tank, count, rows, texts, paramId, rowMode,
              [paramId](const CJctCommon& jct, std::string& text) {
                  const auto* tank = dynamic_cast<const CJctTank*>(jct.SpecificJunctionType());
                  text = COMMON::GetNotApplicableText();
                  if (paramId == 1) {
                      text = jct.Name();
                  } else if (paramId == 2 && tank) {
                      const std::string type = tankTypeText(tank->TankType);
                      text = type.empty() ? type : OutputLanguage::text(kTankTextGroup, type);
                  }
                  return true;
              });
}

}  // namespace SOLVMOD
