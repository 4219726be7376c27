// The pipe label measured on the screen: text in the label's font by the screen's text metrics, in twips.
#pragma once

#include "model/pipes/PipeLabelLinks.h"
#include "platform/ui/ListControls.h"

class CPipe;

class PipeLabelScreen : public PipeLabelSurface {
public:
    float TextWidth(const std::string& text, const PipeLabelFont& font) const override;
    float TextHeight(const std::string& text, const PipeLabelFont& font) const override;
    // The workspace zoom; the workspace sets it as the user zooms.
    float Zoom() const override { return zoom; }
    void SetZoom(float value) override { zoom = value > 0 ? value : 1.0f; }
    float TwipsPerPixel() const override;

    float zoom = 1;
};

namespace PIPEMod {
// Fills the pipe dialog's status box with the pipe's undefined items.
void ShowSpecWindowStatus(CPipe& pipe, platform::ui::ListBox& LocalListBox);
}  // namespace PIPEMod
