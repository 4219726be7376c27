// The junction ends a pipe asks about, the data origins of composed scenario fields, and the junctions' view of
// the model's pipe array.
#include "model/junctions/JunctionAdapters.h"

#include "foundation/FoundationState.h"

#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <cstdlib>

// Goes through the virtual junctions(), so a derived class that answers for another list redirects
// every method here at once. A class built with the protected default constructor has to override
// junctions(), since the pointer behind it is then null. The methods below test the result for
// null before using it.
CJctCommon* JunctionEnds::junctionAt(int16_t jctIndex) const { return JunctionAt(junctions(), jctIndex); }

int16_t JunctionEnds::NumJcts() const { return junctions().NumJcts; }

int16_t JunctionEnds::GetJctIndexByNumber(int16_t number) const { return WORKMOD::JctIndexByNumberIn(junctions(), number); }

int16_t JunctionEnds::JctNumber(int16_t jctIndex) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->Number() : 0;
}

// Without a junction the answer is 1, where the other counts and numbers here fall back to 0.
int16_t JunctionEnds::AddPipe(int16_t jctIndex, int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) {
    CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->AddPipe(pipeTag, updatePipeTags, forcePipeAdd) : 1;
}

// Turns the junction's answer into -1 for a removed pipe and 0 otherwise; a missing junction also
// gives 0, so the two cases look alike to the caller.
int16_t JunctionEnds::RemovePipe(int16_t jctIndex, int16_t pipeTag) {
    CJctCommon* jct = junctionAt(jctIndex);
    return jct && jct->RemovePipe(pipeTag) ? -1 : 0;
}

int16_t JunctionEnds::PipeConnectedAt(int16_t jctIndex, int16_t pipeTag) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->PipeConnectedAt(pipeTag) : 0;
}

bool JunctionEnds::ChangePipeTag(int16_t jctIndex, int16_t oldPipeTag, int16_t newPipeTag) {
    CJctCommon* jct = junctionAt(jctIndex);
    return jct && jct->ChangePipeTag(oldPipeTag, newPipeTag);
}

bool JunctionEnds::ReversePipeTag(int16_t jctIndex, int16_t pipeTag) {
    CJctCommon* jct = junctionAt(jctIndex);
    return jct && jct->ReversePipeTag(pipeTag);
}

void JunctionEnds::UpdatePipeAreaForLoss(int16_t jctIndex, int32_t diaChangeType) {
    if (CJctCommon* jct = junctionAt(jctIndex)) jct->UpdatePipeAreaForLoss(diaChangeType);
}

// A missing junction reads as 0, which is also a possible elevation, so the number alone does not
// show that the junction exists.
float JunctionEnds::PipeElevationFeet(int16_t jctIndex, int16_t pipeTag) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->PipeElevationFeet(pipeTag) : 0.0f;
}

// Gives the word "None" for a missing junction, not an empty string as JctClosedBy does.
std::string JunctionEnds::JctElevationUnits(int16_t jctIndex) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->ElevationUnits() : "None";
}

std::string JunctionEnds::JctClosedBy(int16_t jctIndex) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->JctClosedBy : std::string();
}

float JunctionEnds::ImageLeft(int16_t jctIndex) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->ImageLeft() : 0.0f;
}

float JunctionEnds::ImageTop(int16_t jctIndex) const {
    const CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->ImageTop() : 0.0f;
}

// Needs the non-const pointer that junctionAt hands out even from a const method, unlike the image
// position above.
float JunctionEnds::JctIconSize(int16_t jctIndex) const {
    CJctCommon* jct = junctionAt(jctIndex);
    return jct ? jct->JctIconSize() : 0.0f;
}

void JunctionDataOrigins::SetPipeDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
    // The pipe keeps no origin list yet: what the scratch pipe would record is read nowhere.
    (void)slotNumber;
    (void)scenarioName;
}

// The template junction belongs to the program's state and not to a model's list. While there is
// none, the origin is dropped without a report.
void JunctionDataOrigins::SetJctDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
    if (JunctionsProgramState().TemplateJct) JunctionsProgramState().TemplateJct->SetDataOrigin(slotNumber, scenarioName);
}

// Asks pipes() anew, as the methods below do, so a link to the open model follows a change of
// model between two calls.
int16_t ModelPipeAccess::NumPipes() const { return pipes().NumPipes; }

int16_t ModelPipeAccess::PipeNumber(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->Number() : 0;
}

int16_t ModelPipeAccess::GetPipeIndexByNumber(int16_t number) const { return WORKMOD::PipeIndexByNumberIn(pipes(), number); }

// Returns the pipe's own answer, or 0 when no pipe stands at the index, in which case nothing is
// changed.
int16_t ModelPipeAccess::UpdateJctTag(int16_t i, int16_t sign, int16_t jctTag, int16_t jctIndex, bool onlyTag) {
    CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->UpdateJctTag(sign, jctTag, jctIndex, onlyTag) : 0;
}

std::string ModelPipeAccess::PipeClosedBy(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->PipeClosedBy : std::string();
}

// A missing pipe gives an area of 0, which a caller must rule out before dividing by it.
double ModelPipeAccess::Area(int16_t i, int32_t changeType) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->Area(changeType) : 0.0;
}

// The start is position 1 of the pipe's workspace points, while XEnd and YEnd leave it to the pipe
// to find its last point. As with the other coordinates, 0 can mean a missing pipe or a real
// position.
float ModelPipeAccess::XStart(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->Xwksp(1) : 0.0f;
}

float ModelPipeAccess::YStart(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->Ywksp(1) : 0.0f;
}

float ModelPipeAccess::XEnd(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->XEnd() : 0.0f;
}

float ModelPipeAccess::YEnd(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->YEnd() : 0.0f;
}

int16_t ModelPipeAccess::UpstreamJctLabel(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->UpstreamJctLabel : 0;
}

int16_t ModelPipeAccess::DownstreamJctLabel(int16_t i) const {
    const CPipe* pipe = PipeAt(pipes(), i);
    return pipe ? pipe->DownstreamJctLabel : 0;
}

// Writes the array index only; the junction label read by UpstreamJctLabel stays as it was. An
// index without a pipe is ignored.
void ModelPipeAccess::SetUpstreamJctIndex(int16_t i, int16_t value) {
    if (CPipe* pipe = PipeAt(pipes(), i)) pipe->UpstreamJctIndex = value;
}

void ModelPipeAccess::SetDownstreamJctIndex(int16_t i, int16_t value) {
    if (CPipe* pipe = PipeAt(pipes(), i)) pipe->DownstreamJctIndex = value;
}

// The foundation piece keeps ownership, so the pointer should not be held across a new reading of
// the model, which replaces the manager. Null when the object was built without a foundation.
CRawDataManager* ModelPipeAccess::RawData() const { return foundation_ ? foundation_->RawDataManager.get() : nullptr; }

// Reads the value a freshly built settings object starts with, so it depends on no model.
int16_t JctPipeAccess::FlowTolType() const { return FoundationModelSettings{}.FlowTolType; }

// Uses the model's own setting, and the base class's default where the protected constructor left
// the foundation null.
int16_t ModelPipeAccess::FlowTolType() const {
    return foundation_ ? foundation_->FlowTolType : JctPipeAccess::FlowTolType();
}

// A plain ModelPipeAccess, such as one a run put in place for its own model, is no
// OpenModelPipeAccess and gives false. A ModelJunctionLinks made inside another's scope therefore
// leaves the outer one's pipes in force.
bool AnswersTheOpenModel(const JctPipeAccess* registered) {
    return !registered || dynamic_cast<const OpenModelPipeAccess*>(registered);
}

// Both accesses are members declared ahead of the two optional links, so they are built first and
// destroyed last; a link never points at an access that is already gone. The registered addresses
// are those of the members, which is why the object cannot be copied.
ModelJunctionLinks::ModelJunctionLinks(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                                       FoundationModelModuleState& foundation)
    : pipes_(pipes, foundation), ends_(junctions) {
    // The optional stays empty when the caller has pipes of its own registered, and then there is
    // nothing to undo at the end of the scope.
    if (AnswersTheOpenModel(Link<JctPipeAccess>::get())) pipesLink_.emplace(&pipes_);
    // With no ends registered the cast yields null and the link stays empty, whereas the pipes are
    // put in place in that case too.
    if (dynamic_cast<const JunctionEnds*>(Link<PipeEndJunctions>::get())) endsLink_.emplace(&ends_);
}

JctPipeAccess& JctPipes() {
    // The reference is good only as long as that link stays registered, so callers should ask
    // again and not store it.
    if (JctPipeAccess* registered = Link<JctPipeAccess>::get()) return *registered;
    // Nothing registered (a tool or test without the program's links, outside a run): a junction sees no pipes
    // rather than those of whatever model happens to be in use.
    static PipeListModuleState none;
    static FoundationModelModuleState noRawData;
    // Keeps the addresses of the two objects above, which are static for that reason: they must
    // last as long as this one. All three are built on the first call that finds no link and are
    // shared by later ones.
    static ModelPipeAccess noPipes(none, noRawData);
    return noPipes;
}
