// Loss factors of fittings and junctions: area changes, bends, orifices, screens, library fittings, and the
// Crane fully turbulent friction factor they scale with. Pure functions of their arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Junction {

// Crane TP-410 fT of clean commercial steel by nominal size in inches, linear between the table's sizes.
float CraneFrictionFactorFT(float nominalInches);

// True when any of the first `count` values is not 0.
bool AnyNonZero(int32_t count, std::span<const float> values);

// Diameters D are in feet; K refers to the area its formula names. A formula that cannot be evaluated
// (division by zero, a root of a negative number, an overflow) gives 0, never an infinite or NaN loss.
float GetBendKForRadiusRatio(float D, float rOverD);
float MitreBend90K(float D);
float MitreBendK(float D, float angle);
float StandardElbowAngleK(float D);
float StandardElbow90K(float D);
float SilkScreenK(float openFraction);
float WireScreenK(float openFraction);

// r: the smaller flow area over the larger one; angle: the included angle in degrees.
float SuddenExpansionK(float r);
float SuddenContractionK(float r);
float GradualExpansionK(float r, float angle);
float GradualContractionK(float r, float angle);

float BendLossKForAngle(float D, float rOverD, float angle);

// Bend types of ElbowLossK.
enum class BendType : int16_t { SmoothBend = 0, StandardElbow = 1, Mitre = 2, UserSpecified = 3 };
// Screen types of ScreenLossK.
enum class ScreenType : int16_t {
    PerforatedPlateSharpEdged = 0,
    PerforatedPlateRoundEdged = 1,
    CircularWireScreen = 2,
    SilkThreadScreen = 3,
    UserSpecified = 4,
};

// s is the junction's base area ratio: the results are K x s^2, referred to the junction's base area.
// p and q: the open area over the upstream and over the downstream pipe area.
std::optional<double> ElbowLossK(int16_t bendType, float D, float angle, float rOverD, float s);
float SharpEdgedOrificeLossK(float p, float q, float s);
float OrificeLossK(float p, float q, float rOverD, float s);
std::optional<double> ScreenLossK(int16_t screenType, float p, float q, float rOverD, float s);
// The catalog item at listIndex of the global fittings catalog, evaluated without a pipe and without a
// flow; nothing for an index outside the catalog or an item whose loss needs a flow.
std::optional<double> LibraryFittingLossK(int32_t listIndex, float D, float s);
// A handbook valve's K for a diameter in feet (negative: none known), referred to the base area by r²; 0 where the
// library item gives none.
float ValveLossFromPipe(int32_t listIndex, float diameterFeet, float r);

// The fitting ID of the current catalog for a fitting code of old valve records; 0 for no fitting.
int32_t MapValveDataCode(int32_t oldCode);

}  // namespace Junction
