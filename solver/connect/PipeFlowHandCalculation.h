// Hand calculations the solve is checked against: isothermal flow of an ideal gas in a round pipe.
#pragma once

#include <cmath>

namespace SOLVMOD::handcalc {

inline constexpr double kGc = 32.174;                // lbm·ft/(lbf·s²)
inline constexpr double kAirRft = 1545.35 / 28.97;   // ft·lbf/(lbm·°R)

// The outlet stagnation pressure (psia) of isothermal flow W (lbm/s) of air at T (°R) through a pipe of
// diameter D and length L (ft) with Darcy friction factor f, from the inlet stagnation pressure P0 (psia):
// P1² − P2² = (G² R T / gc)(f L / D + 2 ln(P1 / P2)) in static pressures; the ends' stagnation pressures by
// their Mach numbers with γ = 1.4.
inline double IsothermalOutletStagnation(double P0, double T, double W, double D, double L, double f) {
    const double A = 3.14159265358979 * D * D / 4.0, G = W / A, gamma = 1.4;
    auto mach = [&](double psia) { return G * kAirRft * T / (psia * 144.0) / std::sqrt(gamma * kGc * kAirRft * T); };
    auto stagnation = [&](double psia) {
        const double M = mach(psia);
        return psia * std::pow(1.0 + 0.5 * (gamma - 1.0) * M * M, gamma / (gamma - 1.0));
    };
    double P1 = P0;
    for (int i = 0; i < 50; ++i) P1 = P0 * P1 / stagnation(P1);
    const double c = G * G * kAirRft * T / kGc;
    double P2 = P1;
    for (int i = 0; i < 200; ++i) {
        const double p1 = P1 * 144.0, p2 = P2 * 144.0;
        P2 = std::sqrt(p1 * p1 - c * (f * L / D + 2.0 * std::log(p1 / p2))) / 144.0;
    }
    return stagnation(P2);
}

// Air as the fluid database writes it, with its enthalpy measured from 77 deg. F.
inline const char* kAirRecord =
    "Air Test,1,Air Test,0,deg. F,500,-100,28.97,0,-221.3,deg. F,546.9,psia,0.035,0,0,-3,lbm/ft3,2,0.08,-0.0001,-3,"
    "lbm/s-ft,2,1.1E-05,2E-08,-3,None,0,-3,Btu/lbm-R,1,0.24,-3,Btu/hr-ft-R,1,0.014,-3,Btu/lbm,psia,0,0,,-99999,0,"
    "None,0";

}  // namespace SOLVMOD::handcalc
