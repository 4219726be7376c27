// The empirical tables of the tee and wye loss models and their lookups, all in single precision. Outside a
// table's grid the outermost segment continues linearly unless a lookup clamps. The odd points (kind 2 at
// 0.1 and 0.9, set C at 90 degrees and r = 1) are kept as the program has always had them.
#include <array>
#include <cstddef>

#include "foundation/NumericUtilities.h"
#include "solver/flow/JunctionLoss.h"

namespace TEEMod {

namespace {

using CommonNumbers::BilinearInterpolate;
using CommonNumbers::InterpolateLinear;

using Row5 = std::array<float, 5>;
using Set3 = std::array<Row5, 3>;  // rows F = 0.122, 0.34, 1; columns r = 0, 0.1, 0.3, 0.6, 1

constexpr std::array<std::array<float, 11>, 4> kFractionTables{{
    {0.6f, 0.65f, 0.7f, 0.8f, 0.95f, 1.1f, 1.15f, 1.15f, 1.15f, 1.15f, 1.2f},
    {0.6f, 1.0f, 0.77f, 0.77f, 0.81f, 0.84f, 0.86f, 0.88f, 0.93f, 1.3f, 0.9f},
    {0.8f, 0.7f, 0.65f, 0.61f, 0.62f, 0.65f, 0.725f, 0.81f, 0.92f, 1.04f, 1.2f},
    {0.525f, 0.45f, 0.375f, 0.36f, 0.375f, 0.4f, 0.46f, 0.54f, 0.63f, 0.73f, 0.85f},
}};

constexpr Row5 kRGrid{0.0f, 0.1f, 0.3f, 0.6f, 1.0f};
constexpr std::array<float, 3> kFGrid{0.122f, 0.34f, 1.0f};

constexpr Set3 TableA45{{{0.9f, 0.4f, 1.9f, 9.6f, 30.6f}, {0.9f, 0.62f, 0.35f, 0.9f, 3.55f}, {0.9f, 0.77f, 0.56f, 0.32f, 0.32f}}};
constexpr Set3 TableA60{{{1.0f, 0.9f, 2.7f, 12.0f, 36.7f}, {1.0f, 0.77f, 0.6f, 1.1f, 3.16f}, {1.0f, 0.84f, 0.67f, 0.53f, 0.62f}}};
constexpr Set3 TableA90{{{1.0f, 1.2f, 4.0f, 17.8f, 53.0f}, {1.1f, 1.15f, 1.42f, 2.65f, 6.3f}, {1.0f, 0.85f, 0.77f, 0.78f, 1.0f}}};
constexpr Set3 TableB45{{{0.3f, 0.1f, -0.5f, -3.2f, -9.7f}, {0.1f, 0.1f, 0.0f, 0.0f, -2.9f}, {0.1f, 0.14f, 0.19f, 0.19f, -0.58f}}};
constexpr Set3 TableB60{{{0.12f, 0.1f, -0.1f, -1.45f, -6.14f}, {0.05f, 0.15f, 0.19f, -0.26f, -1.65f}, {0.05f, 0.13f, 0.23f, 0.14f, 0.3f}}};
constexpr Set3 TableB90{{{0.0f, 0.12f, 0.29f, 0.36f, 0.35f}, {0.0f, 0.12f, 0.29f, 0.36f, 0.35f}, {0.0f, 0.12f, 0.29f, 0.36f, 0.35f}}};
constexpr Set3 TableC45{{{-1.1f, 0.0f, 4.3f, 19.5f, 53.7f}, {-0.9f, -0.47f, 0.3f, 2.1f, 5.4f}, {-1.0f, -0.62f, -0.17f, 0.22f, 0.3f}}};
constexpr Set3 TableC60{{{-0.9f, 0.0f, 5.5f, 21.9f, 60.0f}, {-0.9f, -0.43f, 0.42f, 2.3f, 6.18f}, {-0.9f, -0.6f, -0.14f, 0.3f, 0.53f}}};
constexpr Set3 TableC90{{{-0.9f, -0.5f, 4.6f, 23.6f, 29.0f}, {-0.9f, -0.36f, 0.54f, 2.62f, 7.11f}, {-0.9f, -0.6f, -0.1f, 0.43f, 0.87f}}};

// Table D: rows F_s = 0.1, 0.2, 0.33, 0.5; columns θ = 15, 30, 45, 60, 90.
constexpr std::array<float, 4> kDRows{0.1f, 0.2f, 0.33f, 0.5f};
constexpr Row5 kDCols{15.0f, 30.0f, 45.0f, 60.0f, 90.0f};
constexpr std::array<Row5, 4> kTableD{{
    {0.0f, 0.0f, 0.05f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.14f, 0.0f, 0.1f},
    {0.14f, 0.14f, 0.14f, 0.1f, 0.2f},
    {0.4f, 0.4f, 0.3f, 0.25f, 0.25f},
}};

// Table E: rows x = r / F_st; columns F_st = 0.4 .. 0.8.
constexpr std::array<float, 14> kERows{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
constexpr Row5 kECols{0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
constexpr std::array<Row5, 14> kTableE{{
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0.81f, 0.81f, 0.81f, 0.81f, 0.81f},
    {0.64f, 0.64f, 0.64f, 0.64f, 0.64f},
    {0.5f, 0.52f, 0.52f, 0.5f, 0.5f},
    {0.36f, 0.4f, 0.38f, 0.37f, 0.36f},
    {0.25f, 0.3f, 0.28f, 0.27f, 0.25f},
    {0.16f, 0.23f, 0.2f, 0.18f, 0.16f},
    {0.04f, 0.17f, 0.1f, 0.07f, 0.04f},
    {0.0f, 0.2f, 0.1f, 0.05f, 0.0f},
    {0.07f, 0.36f, 0.21f, 0.14f, 0.07f},
    {0.39f, 0.79f, 0.59f, 0.39f, 0.14f},
    {0.9f, 1.4f, 1.16f, 0.64f, 0.21f},
    {1.78f, 2.44f, 1.73f, 0.89f, 0.28f},
    {3.2f, 4.0f, 2.3f, 1.14f, 0.35f},
}};

// One table of a rounded-tee set at (r, F).
float LookupSet(const Set3& t, float r, float F) {
    const size_t c = r < 0.1f ? 0 : r < 0.3f ? 1 : r < 0.6f ? 2 : 3;
    const size_t w = F < 0.34f ? 0 : 1;
    return BilinearInterpolate(r, F, kRGrid[c], kRGrid[c + 1], kFGrid[w], kFGrid[w + 1], t[w][c], t[w + 1][c],
                               t[w][c + 1], t[w + 1][c + 1]);
}

float LookupByAngle(const Set3& t45, const Set3& t60, const Set3& t90, float r, float F, float theta) {
    const float v60 = LookupSet(t60, r, F);
    if (theta < 60.0f) return InterpolateLinear(theta, 45.0f, 60.0f, LookupSet(t45, r, F), v60);
    return InterpolateLinear(theta, 60.0f, 90.0f, v60, LookupSet(t90, r, F));
}

// Table D between rows i and i+1 and columns j and j+1.
float LookupD(size_t i, size_t j, float Fs, float theta) {
    return BilinearInterpolate(theta, Fs, kDCols[j], kDCols[j + 1], kDRows[i], kDRows[i + 1], kTableD[i][j],
                               kTableD[i + 1][j], kTableD[i][j + 1], kTableD[i + 1][j + 1]);
}

}  // namespace

float GetTableFactorByFraction(int16_t kind, float f) {
    if (kind < 1 || kind > 4) return 0.0f;
    const auto& t = kFractionTables[static_cast<size_t>(kind - 1)];
    if (f < 0.0f) f = 0.0f;
    if (f > 1.0f) f = 1.0f;
    const float x = 10.0f * f;
    if (x >= 10.0f) return t[10];
    const auto j = static_cast<size_t>(x);
    return InterpolateLinear(x, static_cast<float>(j), static_cast<float>(j + 1), t[j], t[j + 1]);
}

float GetTeeLossFactorA(float r, float F, float theta) { return LookupByAngle(TableA45, TableA60, TableA90, r, F, theta); }
float GetTeeLossFactorB(float r, float F, float theta) { return LookupByAngle(TableB45, TableB60, TableB90, r, F, theta); }
float GetTeeLossFactorC(float r, float F, float theta) { return LookupByAngle(TableC45, TableC60, TableC90, r, F, theta); }

float GetAngleLossFactor(float theta) {
    if (theta < 30.0f) return InterpolateLinear(theta, 15.0f, 30.0f, 0.04f, 0.16f);
    if (theta < 45.0f) return InterpolateLinear(theta, 30.0f, 45.0f, 0.16f, 0.36f);
    if (theta < 60.0f) return InterpolateLinear(theta, 45.0f, 60.0f, 0.36f, 0.64f);
    return InterpolateLinear(theta, 60.0f, 90.0f, 0.64f, 1.0f);
}

float GetAreaRatioCorrection(float Fs, float theta) {
    if (Fs < 0.2f) return 0.0f;
    if (Fs < 0.33f) {
        if (theta < 60.0f) return 0.0f;
        return BilinearInterpolate(Fs, theta, 0.2f, 0.33f, 60.0f, 90.0f, 0.0f, 0.1f, 0.0f, 0.2f);
    }
    if (theta < 45.0f) return 0.0f;
    if (theta < 60.0f) return BilinearInterpolate(Fs, theta, 0.33f, 0.5f, 45.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0.1f);
    return BilinearInterpolate(Fs, theta, 0.33f, 0.5f, 60.0f, 90.0f, 0.0f, 0.2f, 0.1f, 0.25f);
}

float GetTeeLossTableD(float Fs, float theta) {
    auto column = [](float t, bool from15) -> size_t {
        if (from15 && t < 30.0f) return 0;
        if (t < 45.0f) return 1;
        if (t < 60.0f) return 2;
        return 3;
    };
    if (Fs < 0.2f) {
        if (theta < 30.0f) return 0.0f;
        return LookupD(0, column(theta, false), Fs, theta);
    }
    return LookupD(Fs < 0.33f ? 1 : 2, column(theta, true), Fs, theta);
}

float GetTeeLossTableE(float r, float Fst, float theta) {
    const float x = r / Fst;
    size_t i = 13;  // the bracket [1.8, 2] from 1.8 up
    if (x < 1.8f) {
        for (size_t k = 1; k < kERows.size(); ++k) {
            if (kERows[k] > x) {
                i = k;
                break;
            }
        }
    }
    const float x1 = kERows[i - 1], x2 = kERows[i];
    auto column = [&](size_t c) { return InterpolateLinear(x, x1, x2, kTableE[i - 1][c], kTableE[i][c]); };
    const float L = column(0);
    if (theta <= 60.0f) return L;
    float T;
    if (Fst <= 0.4f) {
        T = L;
    } else if (Fst >= 0.8f) {
        T = column(4);
    } else {
        const size_t c = Fst <= 0.5f ? 0 : Fst <= 0.6f ? 1 : Fst <= 0.7f ? 2 : 3;
        T = BilinearInterpolate(x, Fst, x1, x2, kECols[c], kECols[c + 1], kTableE[i - 1][c], kTableE[i - 1][c + 1],
                                kTableE[i][c], kTableE[i][c + 1]);
    }
    if (theta == 90.0f) return T;
    return InterpolateLinear(theta, 60.0f, 90.0f, L, T);
}

}  // namespace TEEMod
