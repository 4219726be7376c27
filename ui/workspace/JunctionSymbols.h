// The junction symbols: one drawing per junction type after the process-diagram conventions engineers read (a
// valve's bow-tie, a compressor's trapezoid in a circle, a tank's vessel), as vector paths on a square of any
// size, turned by quarter turns, in colour or in black and white, with stubs out to where the pipes meet it.
#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <vector>

namespace JunctionSymbols {

// How a variant of a symbol looks besides its type and rotation.
enum class Fill { Tint, White, Solid };       // the body: a tint of the type's colour, white, or its full colour
enum class Frame { None, Tile, Ring, Border };  // what stands behind the symbol

struct Look {
    Fill fill = Fill::Tint;
    Frame frame = Frame::None;
    bool vertical = false;      // drawn a quarter turn on, before the icon's own rotation
    bool blackAndWhite = false;  // ink only: every part black or white, for monochrome printing
};

// True for the type codes that have a symbol of their own.
bool HasSymbol(int16_t jctType);
// The type's accent colour.
platform::canvas::Color AccentOf(int16_t jctType);
// Draws the symbol over the whole canvas (a square), turned `rotation` quarter turns clockwise.
void Draw(platform::canvas::Canvas& canvas, int16_t jctType, int16_t rotation, const Look& look);
// Where the symbol's stubs meet the edges of a square of side `side`, in the order of the type's pipe positions.
std::vector<platform::canvas::Point> ConnectionPoints(int16_t jctType, int16_t rotation, bool vertical, double side);
// The rotation (0 to 3 quarter turns clockwise) whose stubs point nearest the directions in which the junction's
// pipes leave it (y down, any length; a zero direction counts for nothing). `current` is kept when no turn fits
// better, so a pipe in line with either stub, or none at all, leaves the symbol as it is.
int16_t RotationToward(int16_t jctType, bool vertical, const std::vector<platform::canvas::Point>& directions, int16_t current);

}  // namespace JunctionSymbols
