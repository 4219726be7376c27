// The layout every output table grid shares: the data row height, the alignment codes of its cells, the padding
// of a label column, and the threshold below which a value is a marker rather than a result.
#pragma once

namespace SOLVMOD::OutputGridLayout {

inline constexpr double kSetThreshold = -0.15e30;
inline constexpr int kDataRowHeight = 225;
inline constexpr int kLeftBottom = 2;
inline constexpr int kCentreTop = 3;
inline constexpr int kCentre = 4;
inline constexpr int kCentreBottom = 5;
inline constexpr int kRightBottom = 8;
inline constexpr int kLabelPad = 300;

}  // namespace SOLVMOD::OutputGridLayout
