// The Auxiliary Graph Formatting window's layout: the table of curves at the top; below it the frame with the five
// thickness pictures (the marker moves over them in steps of their height) beside the curve colours, and the
// background colours; the buttons at the bottom.
#include "ui/graphs/GraphFormattingForm.h"

#include "platform/ui/Layout.h"

using namespace platform::ui;

namespace {

// Where the thickness pictures stand in their frame: the marker's places.
constexpr int kPicturesTop = 800;
constexpr int kPictureStep = 215;
constexpr int kPictureWidth = 1200;
constexpr int kSwatchesWidth = 1500;
constexpr int kFrameHeight = kPicturesTop + 5 * kPictureStep + 240;

}  // namespace

void GraphFormattingForm::layOutDialog() {
    for (int i = 0; i <= 4; ++i) {
        IMG_LineThickness[i].setContainer(&FRM_LineThickness);
        IMG_LineThickness[i].Move(240, kPicturesTop + i * kPictureStep + 15, kPictureWidth, kPictureStep - 30);
    }
    SHP_LineThickness.setContainer(&FRM_LineThickness);
    SHP_LineThickness.Move(150, kPicturesTop, kPictureWidth + 180, kPictureStep);
    GRD_Colors.setContainer(&FRM_LineThickness);
    GRD_Colors.Move(kPictureWidth + 480, 270, kSwatchesWidth, kFrameHeight - 390);
    declareLayout(*this, column({item(GRD_LineData, 6300, 2700),
                                 row({item(FRM_LineThickness, kPictureWidth + kSwatchesWidth + 600, kFrameHeight),
                                      item(GRD_BackgroundColor, kSwatchesWidth, kFrameHeight)}),
                                 row({item(BTN_AppDefaults), item(BTN_SetAsDefault), item(BTN_UserDefaults)}),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}
