// The program's named pictures: the junction symbols for each icon key (type, variant, rotation) in two sets (the
// screen's and the black-and-white one for printing), one toolbox picture per junction type, and a curve's equation
// as a line of text. A picture is named by a text ("icon:17010", "toolbox:17", "equation:dH = a + bQ");
// Drawing turns an icon's or tool's name into its drawing, 480 twips square.
#pragma once

#include "ui/common/Junction.h"
#include "ui/workspace/JunctionSymbols.h"

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/DisplayList.h"

#include <cstdint>
#include <string>

namespace IconPictures {

// How many variants a junction type's icon comes in (0 for a type without pictures).
int16_t VariantCount(int16_t jctType);
// The look of an icon variant: the type's built-in icon index is the plain symbol.
JunctionSymbols::Look LookOfVariant(int16_t jctType, int16_t variant, bool blackAndWhite);
std::string IconPictureKey(int16_t key);
// The small black square that marks a vertex of the selected pipe or a corner of the selected annotation.
inline constexpr const char* kHandlePicture = "handle";
std::string ToolboxPictureKey(int16_t jctType);
platform::canvas::DisplayList Drawing(const std::string& picture);

// The icon and toolbox pictures by name, for the screen and the headless picture of a box.
class Names : public platform::canvas::PictureNames {
public:
    std::optional<platform::canvas::DisplayList> drawing(const std::string& name) const override;
};

// The program's pictures for the junction icon loaders.
class Resources : public Junction::IconResources {
public:
    std::string IconPicture(int16_t key) override;
    std::string ToolboxPicture(int16_t jctType) override { return ToolboxPictureKey(jctType); }
};

}  // namespace IconPictures
