// The dialogs' drawn pictures: every name a dialog shows has a drawing inside its square, and the marks a person
// tells apart look different.
#include "ui/workspace/DialogPictures.h"

#include <gtest/gtest.h>

#include <string>

#include "files/Model.h"
#include "foundation/Version.h"
#include "platform/canvas/DisplayList.h"
#include "ui/common/InfoForm.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"

namespace {

using platform::canvas::DisplayList;

// Names() and Drawing() read the same table, so the name lookup holds by design; what can fail is
// an empty drawing, a point outside the 480 square, or a name that IconPictures does not resolve.
// Only the items' points are measured, so line widths do not count.
TEST(DialogPictures, EveryNameIsDrawnInsideItsSquareAndTheProgramsNamesKnowIt) {
    ASSERT_FALSE(DialogPictures::Names().empty());
    // The second lookup goes through IconPictures, so a picture added to the table alone fails at
    // the last check of the loop.
    IconPictures::Names names;
    for (const std::string& name : DialogPictures::Names()) {
        SCOPED_TRACE(name);
        const auto drawing = DialogPictures::Drawing(name);
        ASSERT_TRUE(drawing.has_value());
        EXPECT_FALSE(drawing->items.empty());
        for (const auto& p : drawing->items)
            for (const auto& point : p.points) {
                EXPECT_GE(point.x, 0.0);
                EXPECT_LE(point.x, 480.0);
                EXPECT_GE(point.y, 0.0);
                EXPECT_LE(point.y, 480.0);
            }
        EXPECT_TRUE(names.drawing(name).has_value()) << "the dialog would show an empty square";
    }
    // An unknown name must give an empty optional rather than an empty drawing, which callers
    // could not tell from a real one.
    EXPECT_FALSE(DialogPictures::Drawing("NoSuchPicture").has_value());
}

// The names come from the form's own image controls, so changing a control's picture to one
// without a drawing fails here.
TEST(DialogPictures, TheScaleAndFlipWindowsPicturesAreAllDrawn) {
    ScaleWSForm form(OpenModel());
    for (const platform::ui::Image* image : {&form.IMG_ScaleHorizontal, &form.IMG_ScaleVertical, &form.IMG_ScaleAll,
                                             &form.IMG_FlipHorizontal, &form.IMG_FlipVertical, &form.IMG_Flip})
        EXPECT_TRUE(DialogPictures::Drawing(image->picture()).has_value()) << image->name();
}

TEST(DialogPictures, TheInformationWindowsQuestionHasItsPicture) {
    InfoForm form;
    EXPECT_TRUE(DialogPictures::Drawing(form.IMG_Msgbox.picture()).has_value()) << "an empty square beside the question";
}

TEST(DialogPictures, TheProgramsPictureIsDrawnForTheSplashAndTheAboutWindow) {
    // The numeric id is turned into decimal text because the drawings are keyed by strings, "112"
    // among them.
    for (const std::string& name : {std::to_string(Version::GetImageResourceId(1)), std::string("IMG_Stravo64")})
        EXPECT_TRUE(DialogPictures::Drawing(name).has_value()) << name;
}

TEST(DialogPictures, MarksThatMeanDifferentThingsLookDifferent) {
    for (const auto& [a, b] : {std::pair{"CheckOn", "CheckOff"}, {"CheckOff", "CheckDisabled"},
                               {"ScaleHorizontal", "ScaleVertical"}, {"FlipHorizontal", "FlipVertical"}}) {
        const auto first = DialogPictures::Drawing(a), second = DialogPictures::Drawing(b);
        // Both must exist before they are dereferenced below.
        ASSERT_TRUE(first && second);
        const bool differ = first->items != second->items;
        EXPECT_TRUE(differ) << a << " and " << b << " look the same";
    }
}

}  // namespace
