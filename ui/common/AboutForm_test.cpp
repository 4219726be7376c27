#include "ui/common/AboutForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/Version.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/DisplayList.h"

namespace {

// Knows every picture name: a square, so that a box showing a named picture shows something.
class AnyPicture : public platform::canvas::PictureNames {
public:
    std::optional<platform::canvas::DisplayList> drawing(const std::string&) const override {
        platform::canvas::DisplayList square;
        square.width = square.height = 100;
        return square;
    }
};

// The program's picture stands in its box, and the rule under the description runs across the window.
TEST(AboutForm, ShowsTheProgramPictureAndARuleAcrossTheWindow) {
    Version::SetVersionInfo();
    auto previous = platform::canvas::setPictureNames(std::make_shared<AnyPicture>());
    AboutForm form;
    form.Load();
    const platform::canvas::DisplayList box = platform::canvas::BoxPicture(form.picIcon);
    EXPECT_TRUE(std::any_of(box.items.begin(), box.items.end(), [](const platform::canvas::Primitive& p) {
        return p.kind == platform::canvas::PrimitiveKind::Picture && p.picture;
    })) << "the picture box is empty";
    EXPECT_EQ(form.picIcon.picture(), "112");
    for (int i = 0; i < 2; ++i) {
        const platform::ui::Line& line = form.linSeparator[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(line.y1, line.y2);
        EXPECT_GT(line.y1, form.lblDescription.top() + form.lblDescription.height() - 1);
        EXPECT_LT(line.y1, form.lblDisclaimer.top());
        // Across the disclaimer's width, within the window.
        EXPECT_LE(line.x1, form.lblDisclaimer.left());
        EXPECT_GE(line.x2, form.lblDisclaimer.left() + form.lblDisclaimer.width());
        EXPECT_LE(line.x2, form.scaleWidth());
    }
    EXPECT_NE(form.linSeparator[0].borderColor, form.linSeparator[1].borderColor) << "an etched rule has two shades";
    form.Unload();
    platform::canvas::setPictureNames(std::move(previous));
}

}  // namespace
