// The output parameter catalogue: every column an output table, graph, the visual report or the
// extended-time results file can show, built once at start-up. Numbers never change, since model
// files, settings files and results files store them.
#pragma once

#include <cstdint>

#include "files/OutputControl.h"

class Model;

// Object type codes of the catalogue's tables (ObjType of the base tables, GridType of the row index).
namespace OutputObjType {
constexpr int16_t Junction = 1;
constexpr int16_t Pipe = 2;
constexpr int16_t PipeSection = 11;
constexpr int16_t OptimizedPipe = 12;
constexpr int16_t Compressor = 21;
constexpr int16_t HeatExchanger = 22;
constexpr int16_t Valve = 23;
constexpr int16_t CostReport = 24;
constexpr int16_t PipeHeatTransfer = 25;
constexpr int16_t Tank = 26;
}  // namespace OutputObjType

namespace OUTPUT {

// Creates all sixteen tables afresh, each extended-time table after the base table it reads.
void BuildOutputParameterCatalogue(const Model& model);

// The row of the cost report table whose entry carries that id; 0 when none does.
int16_t FindCostReportRow(const Model& model, int16_t id);

}  // namespace OUTPUT
