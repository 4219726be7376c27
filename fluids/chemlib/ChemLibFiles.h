// The chemical library's data files: their layout, the loaders of the shared tables and of one component.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fluids/chemlib/ChemLibState.h"

namespace ChemLib {

constexpr int kIntegerRecordLength = 2;
constexpr int kRealRecordLength = 4;
constexpr int kTextRecordLength = 40;

constexpr int kHighestComponentNumber = 1500;
constexpr int kFirstStoredMixture = 1001;

// Records per component block.
constexpr int kCP0Records = 6;
constexpr int kCP1Records = 13;
constexpr int kZeroRecords = 6;
constexpr int kCP21Records = 20;
constexpr int kCP18Records = 5;

// The eleven-value tables of a component, in the order the loader reads them.
constexpr std::array<const char*, 10> kComponentTableFiles = {
    "CP2.DTR", "CP3.DTR", "CP4.DTR", "CP5.DTR", "CP7.DTR", "CP8A.DTR", "CP8B.DTR", "CP8C.DTR", "CP30.DTR", "CP31.DTR"};

constexpr std::array<const char*, kQuantities> kQuantityNames = {"VZ",  "LV",  "VDH",  "LDH",
                                                                 "VDS", "LDS", "VDCP", "VDCV"};

// File name of a generalized table: the quantity followed by the reference fluid 1..3.
std::string generalizedTableFile(Quantity quantity, int fluid);

// "CPUC.DTR": the value count of every section, in file order, one entry per header line (item 9 has three).
struct CpucSection {
    int item;
    int values;
};
const std::vector<CpucSection>& cpucSections();

// Reads "CPUC.DTR" and the 24 generalized tables of the folder. False, with "Error reading " and the file's
// path in lastError, when a file is missing, short or malformed; the tables then count as not loaded.
bool LoadLibraryTables(const std::filesystem::path& folder);

// Loads component `currentNumber` of the mixture handed from the data folder into its current component.
// False when its data are absent (data-present flag not 1) or a file cannot be read; the current component is
// then marked unusable, so that no request is answered from another fluid's data.
bool LoadComponent(MixtureModuleState& mixture);

// R/MW, the temperature step, the acentric factor, the saturated-liquid volume at 0.8 Tc, the polar parameter,
// the weights of the reference fluids and Zc of the component handed, from its constants and tables.
void deriveCurrentConstants(Component& current);

// Byte-level helpers shared with the data generator.
void appendInteger(std::string& bytes, int16_t value);
void appendReal(std::string& bytes, float value);
void appendText(std::string& bytes, const std::string& text);  // padded with blanks to 40 bytes

// Reads `count` records from record `first` (1-based). False, with the message in `error`, when the file
// cannot be opened or is too short.
bool readIntegerRecords(const std::filesystem::path& file, long first, int count, int16_t* out, std::string& error);
bool readRealRecords(const std::filesystem::path& file, long first, int count, float* out, std::string& error);
bool readTextRecords(const std::filesystem::path& file, long first, int count, std::string* out, std::string& error);

}  // namespace ChemLib
