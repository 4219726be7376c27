// What a pipe asks of the junctions at its ends; the junction model implements it and registers it at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Link.h"

// Junctions are addressed by their array index in Junctions (1..NumJcts). Pipe tags are signed: negative for a
// pipe that leaves the junction (its inlet lies there), positive for one that arrives.
class PipeEndJunctions {
public:
    virtual ~PipeEndJunctions() = default;

    virtual int16_t NumJcts() const = 0;
    // The index of the junction with that number, 0 when none.
    virtual int16_t GetJctIndexByNumber(int16_t number) const = 0;
    virtual int16_t JctNumber(int16_t jctIndex) const = 0;

    // 0 added (or listed and the pipe updated), 1 already listed or full, 2 a two-pipe junction that already has a
    // pipe of the same sign; with updatePipeTags the result of the pipe's UpdateJctTag (-1 when the pipe is closed).
    virtual int16_t AddPipe(int16_t jctIndex, int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) = 0;
    // Removes the pipe (either sign) and clears the junction at the pipe's end; the status of the removal.
    virtual int16_t RemovePipe(int16_t jctIndex, int16_t pipeTag) = 0;
    // 1-based position of the pipe in the connection list, 0 when not connected.
    virtual int16_t PipeConnectedAt(int16_t jctIndex, int16_t pipeTag) const = 0;
    virtual bool ChangePipeTag(int16_t jctIndex, int16_t oldPipeTag, int16_t newPipeTag) = 0;
    virtual bool ReversePipeTag(int16_t jctIndex, int16_t pipeTag) = 0;
    // The pipe's flow section changed: recompute the pipe area the junction's loss factor refers to.
    virtual void UpdatePipeAreaForLoss(int16_t jctIndex, int32_t diaChangeType) = 0;

    // Elevation at which the pipe meets the junction, in feet; the junction's elevation units.
    virtual float PipeElevationFeet(int16_t jctIndex, int16_t pipeTag) const = 0;
    virtual std::string JctElevationUnits(int16_t jctIndex) const = 0;
    // Empty while the junction is open.
    virtual std::string JctClosedBy(int16_t jctIndex) const = 0;

    // The icon square on the workspace, in workspace units: ImageLeft, ImageTop and the workspace icon size.
    virtual float ImageLeft(int16_t jctIndex) const = 0;
    virtual float ImageTop(int16_t jctIndex) const = 0;
    virtual float JctIconSize(int16_t jctIndex) const = 0;
};

using PipeEndJunctionsLink = Link<PipeEndJunctions>;
