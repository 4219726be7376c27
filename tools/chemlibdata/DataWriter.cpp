// The data folder of the chemical library: component files, generalized tables, "CPUC.DTR" and reference states.
#include "tools/chemlibdata/DataWriter.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/chemlib/ChemLibState.h"
#include "fluids/chemlib/ChemLibThermo.h"
#include "tools/chemlibdata/ComponentTable.h"
#include "tools/chemlibdata/Correlations.h"
#include "tools/chemlibdata/GeneralizedTables.h"

namespace ChemLibData {

namespace {

bool writeFile(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "Cannot write " + file.string();
        return false;
    }
    return true;
}

// Shortest text that reads back as the same single-precision value.
std::string realText(float value) {
    char buffer[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

const PureComponent* componentNumbered(int n) {
    for (const PureComponent& c : pureComponents())
        if (c.number == n) return &c;
    return nullptr;
}

// Temperatures of the component's own grid, Tmin to Tc.
double gridTemperature(const PureComponent& c, int k) {
    return c.Tmin + (k - 1) * (c.Tc - c.Tmin) / 10.0;
}
double fixedTemperature(int k) {
    return ChemLib::kFixedGridStart + (k - 1) * ChemLib::kFixedGridStep;
}

std::string cpucText() {
    // Item texts: the header line of each section says what its values are.
    std::ostringstream out;
    auto section = [&](const std::string& header, const std::vector<double>& values, int perLine) {
        out << header << "\n";
        for (size_t i = 0; i < values.size(); ++i) {
            out << realText(static_cast<float>(values[i]));
            out << ((i + 1) % perLine == 0 || i + 1 == values.size() ? "\n" : ", ");
        }
    };
    auto reserved = [&](int item, int count, int perLine) {
        section("Item " + std::to_string(item) + " reserved: not used by this program", std::vector<double>(count, 0.0),
                perLine);
    };
    reserved(1, 24, 2);
    reserved(2, 7, 7);
    reserved(3, 8, 8);
    reserved(4, 70, 7);
    reserved(5, 8, 8);
    const auto& tr = reducedTemperatureGrid();
    const auto& pr = reducedPressureGrid();
    section("Item 6 reduced temperatures Tr of the generalized tables", std::vector<double>(tr.begin(), tr.end()), 10);
    section("Item 7 reduced pressures Pr of the generalized tables", std::vector<double>(pr.begin(), pr.end()), 10);
    reserved(8, 22, 11);
    for (int part = 1; part <= 3; ++part) {
        section("Item 9 part " + std::to_string(part) + " reserved: not used by this program",
                std::vector<double>(44, 0.0), 2);
    }
    reserved(10, 8, 8);
    reserved(11, 18, 6);
    reserved(12, 9, 9);
    // Ely, J. F. and Hanley, H. J. M., Ind. Eng. Chem. Fundam. 22 (1983) 90 (the TRAPP method of Poling et al.,
    // 5th ed., Section 10-5): shape factors theta (a1..a4) and phi (b1..b4); nine places not used; the dense-gas
    // excess conductivity of methane (j1..j7, W/m-K after division by 1000) and its first density coefficient
    // (e1..e4, W/m-K per g/cm3).
    section("Item 13 conductivity: a1-a4 b1-b4 (9 not used) j1-j7 e1-e4",
            {0.090569,
             -0.862762,
             0.316636,
             -0.465684,
             0.394901,
             -1.023545,
             -0.932813,
             -0.754639,
             0,
             0,
             0,
             0,
             0,
             0,
             0,
             0,
             0,
             -7.19771,
             85.67822,
             12.47183,
             -984.6252,
             0.3594685,
             69.79841,
             -872.8833,
             -0.25276920e-3,
             0.334328590e-3,
             1.12,
             168.0},
            4);
    // Lucas, K. (1980), the high-pressure gas viscosity of Poling et al., 5th ed., Eqs. 9-4.15 to 9-6.12:
    // u1 (xi constant, not used) .. u7 of the low-pressure term Z1 = u2 + u3 Tr^g0 + u4 exp(u5 Tr) + u6 exp(u7 Tr),
    // g0; a1 a2 ga; b1 b2; c1 c2 gc; d1 d2 gd; f1 f2 gf of the dense-gas ratio Z2.
    section("Item 14 viscosity: u1-u7 g0 a1 a2 ga b1 b2 c1 c2 gc d1 d2 gd f1 f2 gf",
            {0.176,  0.018,  0.807,  -0.357, -0.449,   0.340,  -4.058, 0.618,   1.245e-3, 5.1726,  -0.3286,
             1.6553, 1.2723, 0.4489, 3.0578, -37.7332, 1.7368, 2.2310, -7.6351, 0.9425,   -0.1853, 0.4489},
            7);
    return out.str();
}

// Reference states by the library's own method, from the files already written.
bool referenceStates(const std::filesystem::path& folder, std::map<int, ChemLib::ReferenceState>& states,
                     std::string& error) {
    // A mixture of the writer's own: no model's is touched.
    ChemLib::MixtureModuleState mixture;
    ChemLib::ResetChemLib(mixture);
    ChemLib::ModuleState& st = ChemLib::moduleState();
    st.dataFolder = folder.string();
    if (!ChemLib::LoadLibraryTables(folder)) {
        error = st.lastError;
        return false;
    }
    for (const PureComponent& c : pureComponents()) {
        mixture.currentNumber = static_cast<int16_t>(c.number);
        if (!ChemLib::LoadComponent(mixture)) {
            error = st.lastError;
            return false;
        }
        // The entropy offset that the library adds to computed references of one component number belongs to
        // those computed references, not to the component's own reference state.
        mixture.currentNumber = 0;
        ChemLib::SetReferenceState(mixture);
        states[c.number] = mixture.current.reference;
    }
    ChemLib::ResetChemLib(mixture);
    return true;
}

}  // namespace

bool writeChemLibData(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    std::string cp0, cp1, cp18;
    std::array<std::string, 10> tables;  // CP2 CP3 CP4 CP5 CP7 CP8A CP8B CP8C CP30 CP31
    for (int n = 1; n <= kListedComponents; ++n) {
        const PureComponent* c = componentNumbered(n);
        if (!c) {
            for (int r = 0; r < ChemLib::kCP0Records; ++r) ChemLib::appendInteger(cp0, 0);
            for (int r = 0; r < ChemLib::kCP1Records; ++r) ChemLib::appendReal(cp1, 0.0f);
            for (auto& t : tables)
                for (int k = 0; k < ChemLib::kTablePoints; ++k) ChemLib::appendReal(t, 0.0f);
            for (int r = 0; r < ChemLib::kCP18Records; ++r) ChemLib::appendText(cp18, "");
            continue;
        }
        for (int16_t v : {static_cast<int16_t>(c->classCode), static_cast<int16_t>(polarityClassOf(*c)),
                          static_cast<int16_t>(polarFlagOf(*c)), int16_t{0}, int16_t{1}, int16_t{0}})
            ChemLib::appendInteger(cp0, v);

        // Records 4, 5, 12 and 13 are empty; 9 to 11 hold the acentric factor, Zc and the dipole moment for
        // the reader's information (the library derives its own from the tables).
        const std::array<double, ChemLib::kCP1Records> constants = {c->MW,
                                                                    c->Tmin,
                                                                    c->Tc,
                                                                    0,
                                                                    0,
                                                                    c->Tc,
                                                                    c->Pc * 1e5,
                                                                    c->Vc / c->MW / 1000.0,
                                                                    c->omega,
                                                                    c->Vc * c->Pc * 1e5 / (8314.39 * c->Tc) * 1e-3,
                                                                    c->dipole,
                                                                    0,
                                                                    0};
        for (double v : constants) ChemLib::appendReal(cp1, static_cast<float>(v));

        for (int k = 1; k <= ChemLib::kTablePoints; ++k) {
            const double Tg = gridTemperature(*c, k);
            const double Tf = fixedTemperature(k);
            ChemLib::appendReal(tables[0], static_cast<float>(saturatedLiquidDensity(*c, Tg)));
            ChemLib::appendReal(tables[1], 0.0f);
            ChemLib::appendReal(tables[2], 0.0f);
            ChemLib::appendReal(tables[3], 0.0f);
            ChemLib::appendReal(tables[4], static_cast<float>(lnReducedVapourPressure(*c, Tg)));
            ChemLib::appendReal(tables[5], static_cast<float>(idealGasCp(*c, Tf)));
            ChemLib::appendReal(tables[6], static_cast<float>(idealGasEnthalpy(*c, Tf)));
            ChemLib::appendReal(tables[7], static_cast<float>(idealGasEntropy(*c, Tf)));
            ChemLib::appendReal(tables[8], static_cast<float>(lowPressureViscosity(*c, Tf)));
            ChemLib::appendReal(tables[9], static_cast<float>(lowPressureConductivity(*c, Tf)));
        }
        for (const char* text : {c->formula, c->name, c->synonym1, c->synonym2, c->structure})
            ChemLib::appendText(cp18, text);
    }

    if (!writeFile(folder / "CP0.DTR", cp0, error) || !writeFile(folder / "CP1.DTR", cp1, error) ||
        !writeFile(folder / "CP18.DTR", cp18, error))
        return false;
    for (size_t t = 0; t < tables.size(); ++t) {
        if (!writeFile(folder / ChemLib::kComponentTableFiles[t], tables[t], error)) return false;
    }
    // No stored mixtures ship with the library.
    if (!writeFile(folder / "CP21.DTR", std::string(), error)) return false;

    const auto generalized = buildGeneralizedTables();
    for (int q = 0; q < ChemLib::kQuantities; ++q) {
        for (int fluid = 1; fluid <= ChemLib::kReferenceFluids; ++fluid) {
            std::string bytes;
            for (float v : generalized[q * 3 + fluid - 1]) ChemLib::appendReal(bytes, v);
            if (!writeFile(folder / ChemLib::generalizedTableFile(static_cast<ChemLib::Quantity>(q), fluid), bytes,
                           error))
                return false;
        }
    }
    if (!writeFile(folder / "CPUC.DTR", cpucText(), error)) return false;
    const std::string version =
        "ChemLib data 1.0, written by make_chemlib_data (tools/chemlibdata), where every source is named\n";
    if (!writeFile(folder / "cp_ver.txt", version, error)) return false;

    // ZERO.DTR last: the reference states are found by the library from the files above.
    std::string zero(static_cast<size_t>(kListedComponents) * ChemLib::kZeroRecords * ChemLib::kRealRecordLength, '\0');
    if (!writeFile(folder / "ZERO.DTR", zero, error)) return false;
    std::map<int, ChemLib::ReferenceState> states;
    if (!referenceStates(folder, states, error)) return false;
    zero.clear();
    for (int n = 1; n <= kListedComponents; ++n) {
        ChemLib::ReferenceState r;
        if (auto it = states.find(n); it != states.end()) r = it->second;
        for (float v : {r.Tref, r.Pref, r.H0ref, r.S0ref, r.href, r.sref}) ChemLib::appendReal(zero, v);
    }
    return writeFile(folder / "ZERO.DTR", zero, error);
}

}  // namespace ChemLibData
