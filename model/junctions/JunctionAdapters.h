// The junction model's implementations of links that lower layers declare: the junction ends a pipe asks
// about, and where composed scenario fields record their data origins. app/Startup.cpp registers both.
#pragma once

#include "foundation/ScenarioMerge.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/PipeJunctions.h"
#include "platform/Link.h"

#include <optional>

class CJctCommon;

struct FoundationModelModuleState;
struct JunctionsModelModuleState;
struct PipeListModuleState;

// One model's junctions by array index, as that model's pipes see them.
class JunctionEnds : public PipeEndJunctions {
public:
    explicit JunctionEnds(JunctionsModelModuleState& junctions) : junctions_(&junctions) {}
    int16_t NumJcts() const override;
    int16_t GetJctIndexByNumber(int16_t number) const override;
    int16_t JctNumber(int16_t jctIndex) const override;
    int16_t AddPipe(int16_t jctIndex, int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) override;
    int16_t RemovePipe(int16_t jctIndex, int16_t pipeTag) override;
    int16_t PipeConnectedAt(int16_t jctIndex, int16_t pipeTag) const override;
    bool ChangePipeTag(int16_t jctIndex, int16_t oldPipeTag, int16_t newPipeTag) override;
    bool ReversePipeTag(int16_t jctIndex, int16_t pipeTag) override;
    void UpdatePipeAreaForLoss(int16_t jctIndex, int32_t diaChangeType) override;
    float PipeElevationFeet(int16_t jctIndex, int16_t pipeTag) const override;
    std::string JctElevationUnits(int16_t jctIndex) const override;
    std::string JctClosedBy(int16_t jctIndex) const override;
    float ImageLeft(int16_t jctIndex) const override;
    float ImageTop(int16_t jctIndex) const override;
    float JctIconSize(int16_t jctIndex) const override;

protected:
    // For the program's link, whose list is whichever model is open when a pipe asks.
    JunctionEnds() = default;
    virtual JunctionsModelModuleState& junctions() const { return *junctions_; }

private:
    CJctCommon* junctionAt(int16_t jctIndex) const;

    JunctionsModelModuleState* junctions_ = nullptr;
};

// Data origins of composed scenario fields: pipe fields to the scratch pipe, junction fields to TemplateJct.
class JunctionDataOrigins final : public CommonStrings::ScenarioDataOrigins {
public:
    void SetPipeDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
    void SetJctDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
};

// One model's pipe array as a junction sees it. Junction code reads it through JctPipes(): the program registers
// the open model's (OpenModelPipeAccess), a run hands its own model's while junction code works for it (see
// SOLVMOD::ModelPipesInUse).
class ModelPipeAccess : public JctPipeAccess {
public:
    // `foundation` is the same model's piece, whose raw data sets the junctions read (looked up at each call: a
    // model read anew replaces its manager).
    ModelPipeAccess(PipeListModuleState& pipes, FoundationModelModuleState& foundation)
        : pipes_(&pipes), foundation_(&foundation) {}
    int16_t NumPipes() const override;
    int16_t PipeNumber(int16_t pipeIndex) const override;
    int16_t GetPipeIndexByNumber(int16_t number) const override;
    int16_t UpdateJctTag(int16_t pipeIndex, int16_t sgnPipeTag, int16_t jctTag, int16_t jctIndex,
                         bool onlyUpdateTag) override;
    std::string PipeClosedBy(int16_t pipeIndex) const override;
    double Area(int16_t pipeIndex, int32_t changeType) const override;
    float XStart(int16_t pipeIndex) const override;
    float YStart(int16_t pipeIndex) const override;
    float XEnd(int16_t pipeIndex) const override;
    float YEnd(int16_t pipeIndex) const override;
    int16_t UpstreamJctLabel(int16_t pipeIndex) const override;
    int16_t DownstreamJctLabel(int16_t pipeIndex) const override;
    void SetUpstreamJctIndex(int16_t pipeIndex, int16_t jctIndex) override;
    void SetDownstreamJctIndex(int16_t pipeIndex, int16_t jctIndex) override;
    CRawDataManager* RawData() const override;
    int16_t FlowTolType() const override;
    // The array itself, for code that reads more of the junction's pipes than this access answers (the valves).
    virtual PipeListModuleState& pipes() const { return *pipes_; }

protected:
    // For the program's link, whose array is whichever model is open when a junction asks.
    ModelPipeAccess() = default;

private:
    PipeListModuleState* pipes_ = nullptr;
    FoundationModelModuleState* foundation_ = nullptr;
};

// The program's link (app/Startup.cpp): the open model's pipes, asked anew at each call. A run's model need not be
// the open one, so a run stands its own model's pipes in for this link, though not for pipes a caller registered.
class OpenModelPipeAccess : public ModelPipeAccess {
public:
    PipeListModuleState& pipes() const override = 0;
    CRawDataManager* RawData() const override = 0;

protected:
    OpenModelPipeAccess() = default;
};

// Whether the pipe link in force answers no model of its own: nothing registered, or the program's link to the open
// model. Code working on a model of its own stands that model's pipes in for such a link only.
bool AnswersTheOpenModel(const JctPipeAccess* registered);

// For its scope the junctions reach the pipes, and the pipes the junctions at their ends, of the model handed, where
// the program's links answer the open model: code working on a model beside the open one (its window, a pass over
// all its connections) joins that model's pipes. Pipes or ends a caller registered of its own (a test's fakes, a
// run's sections) stay in force.
class ModelJunctionLinks {
public:
    ModelJunctionLinks(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                       FoundationModelModuleState& foundation);
    ModelJunctionLinks(const ModelJunctionLinks&) = delete;
    ModelJunctionLinks& operator=(const ModelJunctionLinks&) = delete;

private:
    ModelPipeAccess pipes_;
    JunctionEnds ends_;
    std::optional<Link<JctPipeAccess>::Scoped> pipesLink_;
    std::optional<Link<PipeEndJunctions>::Scoped> endsLink_;
};
