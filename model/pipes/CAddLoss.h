// CAddLoss: one item of the fittings and losses catalog, its record and its loss factor for a diameter.
#pragma once

#include "foundation/CRawDataSet.h"

#include <cstdint>
#include <memory>
#include <string>

// Categories by ID range; 0 holds only the five items a pipe computes itself.
struct PipeListModuleState;

enum class LossCategory : int32_t {
    AreaChange = 0,
    ElbowBend = 1,
    Valve = 2,
    CheckValve = 3,
    Orifice = 4,
    EntranceExit = 5,
    Other = 6,
    Flange = 7,
};

// Who published an item's data.
enum class LossSource : int32_t {
    JunctionDatabase = -1,
    UserDefined = 0,
    Crane = 1,
    Idelchik = 2,
    Miller = 3,
    Other = 4,
};

// What an item's geometry value means.
enum class LossGeometry : int32_t {
    None = 0,
    Angle = 1,
    OpenPercentage = 2,
    AreaRatio = 3,
    LOverD = 4,
    ROverD = 5,
    Type = 6,
};

enum class LossModel : int32_t {
    KConstant = 1,
    KVariable = 2,
    Polynomial = 3,
    KOverFT = -3,
    KOfD = -4,
    KOfDOverFT = -5,
    SmoothBendCrane = -6,
};

class CAddLoss {
public:
    CAddLoss() = default;
    // Copies own a copy of the K(d) table.
    CAddLoss(const CAddLoss& other);
    CAddLoss& operator=(const CAddLoss& other);
    CAddLoss(CAddLoss&&) noexcept = default;
    CAddLoss& operator=(CAddLoss&&) noexcept = default;

    int32_t ID = -1;
    int32_t Source = 0;
    int32_t Category = 0;
    std::string AddLossType;
    std::string AddLossSubType;
    int32_t AddLossGeometry = 0;
    float AddLossGeometryValue = 0.0f;
    std::string Name;
    std::string Reference;
    int32_t LossModelType = 0;
    float LossValue = 0.0f;
    // The K(d) or K(d)/fT table of models -4 and -5: X the diameter, one Y column.
    std::unique_ptr<CRawDataSet> AddLossRawData;
    float BendRadiusRatio = 0.0f;
    bool IsDynamicK = false;
    bool OrigFromModelFile = false;
    int16_t DBSourceNum = 1;
    bool ReadOnly = false;
    // Declared for polynomial items; nothing fills them yet.
    int32_t CurveFitType = 0;
    int32_t NumCurveFitConsts = 0;
    int32_t PressureType = 0;
    std::string PressureUnits;
    int32_t FlowType = 0;
    std::string FlowUnits;

    std::string BuildData() const;
    // Reads the record from `position` (1-based) and leaves `position` behind it. A record that ends early
    // leaves the remaining fields as they were.
    void ParseData(const std::string& record, int32_t& position);
    // ShowType 1 with the category, 2 without, 3 the tree and grid form, 4 the valve list.
    std::string GetDisplayName(int16_t ShowType, bool ShowSourceLetter) const;
    // Pipe index -1 takes InputPipeDia (feet); otherwise the working diameter of the pipe at that position of
    // `pipes` (none without a list). Negative: no loss without a flow.
    float CalcLossForItem(int32_t pipeIndex, float InputPipeDia, double InputPipeFlow,
                          const PipeListModuleState* pipes = nullptr) const;
};

// The inner diameter in feet for the catalog of the pipe at pipeIndex of `pipes`: the solver's copy, or with
// `fallback` the user's value when the solver's copy is 0. 0 without a list or for a position outside it.
float AddLossPipeDiameterFeet(const PipeListModuleState* pipes, int32_t pipeIndex, bool fallback);
