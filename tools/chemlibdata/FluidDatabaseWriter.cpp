// Property-data records of the common gases, fitted from the component table over each fit's range.
//
// Each record holds the gas's molecular weight, critical constants and acentric factor (sources in
// ComponentTable.cpp) and three polynomials in T (deg. K), c0 + c1 T + ... + c4 T^4:
//   specific heat (kJ/kg-K): the ideal-gas Cp0 of Poling et al., 5th ed., Appendix A, Section C, exactly;
//   viscosity (centipoise) and thermal conductivity (W/m-K): least-squares fits, on 200 points, of the
//   low-pressure values of Correlations.cpp (Chung et al. 1988; NIST WebBook power laws for He and H2).
// The range MinTemp..MaxTemp is that of the heat-capacity fit (at least 200 K, at most 1000 K).
#include "tools/chemlibdata/FluidDatabaseWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "fluids/CFluid.h"
#include "foundation/PolynomialFits.h"
#include "tools/chemlibdata/ComponentTable.h"
#include "tools/chemlibdata/Correlations.h"

namespace ChemLibData {

namespace {

struct DatabaseGas {
    int number;        // library number of the component that supplies the data
    const char* name;  // the fluid's name in the database
};

constexpr DatabaseGas kGases[] = {
    {18, "Air"},
    {14, "Nitrogen"},
    {15, "Oxygen"},
    {37, "Hydrogen"},
    {17, "Helium"},
    {16, "Argon"},
    {19, "Carbon Monoxide"},
    {20, "Carbon Dioxide"},
    {1, "Methane"},
    {2, "Ethane"},
    {3, "Propane"},
    {4, "n-Butane"},
    {5, "Isobutane"},
    {26, "Ethylene"},
    {27, "Propylene"},
    {34, "Acetylene"},
    {21, "Hydrogen Sulfide"},
    {22, "Sulfur Dioxide"},
    {23, "Ammonia"},
    {24, "Chlorine"},
    {25, "Hydrogen Chloride"},
    {36, "Nitrous Oxide"},
};

constexpr double kMolarGasConstant = 8.314472;  // J/mol-K, as in Correlations.cpp
constexpr int kFitPoints = 200;
constexpr double kScale = 1000.0;  // the fits are made in T/1000 K and turned into powers of T

const PureComponent& fluidDatabaseWriterComponentNumbered(int n) {
    for (const PureComponent& c : pureComponents())
        if (c.number == n) return c;
    return pureComponents().front();
}

// Least-squares quartic of f over [tMin, tMax], as coefficients of powers of T.
std::vector<double> quarticFit(double tMin, double tMax, double (*f)(const PureComponent&, double),
                               const PureComponent& c, double factor) {
    std::vector<double> x(kFitPoints + 1, 0.0), y(kFitPoints + 1, 0.0);
    for (int i = 1; i <= kFitPoints; ++i) {
        const double T = tMin + (tMax - tMin) * (i - 1) / (kFitPoints - 1);
        x[i] = T / kScale;
        y[i] = f(c, T) * factor;
    }
    std::vector<double> a(5, 0.0);
    CommonNumbers::FitLeastSquaresBasis(x, y, kFitPoints, 1, 5, a);
    for (int i = 0; i < 5; ++i) a[i] /= std::pow(kScale, i);
    return a;
}

std::string gasRecord(const DatabaseGas& gas) {
    const PureComponent& c = fluidDatabaseWriterComponentNumbered(gas.number);
    CFluid fluid;
    fluid.FluidType = 1;
    fluid.Fluidname = gas.name;
    fluid.FluidNameAlias = gas.name;
    fluid.TemperatureUnits = "deg. K";
    const double tMin = std::max(200.0, c.cpTmin);
    const double tMax = std::min(1000.0, c.cpTmax);
    fluid.MinTemp = static_cast<float>(tMin);
    fluid.MaxTemp = static_cast<float>(tMax);
    fluid.MolecularWeight = static_cast<float>(c.MW);
    fluid.TC = static_cast<float>(c.Tc);
    fluid.TcUnits = "deg. K";
    fluid.PC = static_cast<float>(c.Pc);
    fluid.PcUnits = "bar";
    fluid.AcentricFactor = static_cast<float>(c.omega);
    // Enthalpies are counted from the ideal gas at the standard reference temperature, 298.15 K (IUPAC); only
    // their differences enter a run, but a run of a database fluid needs the datum to be given.
    fluid.RefTemp = 298.15f;
    fluid.RefEnthalpy = 0.0f;
    fluid.RefEnthalpyUnits = "kJ/kg";

    // A gas has no density polynomial (its density follows from the equation of state); setting the density
    // table to polynomial empties that polynomial.
    fluid.SetDensityTableCurveFitType(CFluid::kPolynomial);

    fluid.SetSpecificHeatCurveFitType(CFluid::kPolynomial);
    fluid.SpecificHeatUnits = "kJ/kg-K";
    for (int i = 0; i < 5; ++i) fluid.SetSpecificHeatConstant(i, static_cast<float>(c.cp[i] * kMolarGasConstant / c.MW));

    fluid.SetViscosityCurveFitType(CFluid::kPolynomial);
    fluid.ViscosityUnits = "centipoise";
    const std::vector<double> mu = quarticFit(tMin, tMax, lowPressureViscosity, c, 1000.0);  // Pa-s to cP
    for (int i = 0; i < 5; ++i) fluid.SetViscosityConstant(i, static_cast<float>(mu[i]));

    fluid.SetThermalConductivityCurveFitType(CFluid::kPolynomial);
    fluid.ThermalConductivityUnits = "W/m-K";
    const std::vector<double> k = quarticFit(tMin, tMax, lowPressureConductivity, c, 1.0);
    for (int i = 0; i < 5; ++i) fluid.SetThermalConductivityConstant(i, static_cast<float>(k[i]));
    return fluid.BuildData();
}

}  // namespace

std::string fluidListSection() {
    std::ostringstream out;
    out << "[Fluid List]\n";
    out << "Number= " << std::size(kGases) << "\n";
    for (const DatabaseGas& gas : kGases) out << gasRecord(gas) << "\n";
    return out.str();
}

bool writeFluidDatabase(const std::filesystem::path& file, std::string& error) {
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    if (lines.empty()) {
        lines.push_back(kInternalDatabaseDescription);
        lines.push_back("");
        // The sources of the numbers, ahead of every section; no reader takes lines outside sections.
        lines.push_back(
            "Fluid List: molecular weights, critical constants and acentric factors from Poling, Prausnitz and");
        lines.push_back(
            "O'Connell, The Properties of Gases and Liquids, 5th ed. (2001), Appendix A (air: Lemmon et al. 2000);");
        lines.push_back(
            "specific heat: their ideal-gas Cp0 polynomials; viscosity and conductivity: quartic fits of the");
        lines.push_back("Chung et al. (1988) low-pressure methods (helium, hydrogen: NIST WebBook); T in deg. K.");
    }

    // The section runs from its heading through its count line and records, up to the next heading.
    auto isHeading = [](const std::string& l) {
        const auto first = l.find_first_not_of(" \t");
        return first != std::string::npos && l[first] == '[';
    };
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return s;
    };
    size_t start = lines.size(), end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string trimmed = lines[i];
        trimmed.erase(0, trimmed.find_first_not_of(" \t"));
        trimmed.erase(trimmed.find_last_not_of(" \t") + 1);
        if (lower(trimmed) == "[fluid list]") {
            start = i;
            end = i + 1;
            while (end < lines.size() && !isHeading(lines[end])) ++end;
            break;
        }
    }
    std::vector<std::string> section;
    std::istringstream sectionText(fluidListSection());
    for (std::string l; std::getline(sectionText, l);) section.push_back(l);
    section.push_back("");
    if (start == lines.size() && !lines.back().empty()) lines.push_back("");
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.begin() + static_cast<std::ptrdiff_t>(end));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(start), section.begin(), section.end());

    std::ofstream out(file, std::ios::trunc);
    for (const std::string& l : lines) out << l << "\n";
    out.close();
    if (!out) {
        error = "Cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ChemLibData
