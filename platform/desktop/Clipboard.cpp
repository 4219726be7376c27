// The system clipboard through the toolkit.
#include "platform/desktop/Clipboard.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/mstream.h>
#include <wx/wx.h>

#include "platform/canvas/PictureClipboard.h"
#include "platform/canvas/Renderer.h"
#include "platform/desktop/ControlPeers.h"
#include "platform/system/Clipboard.h"

namespace platform::desktop {

namespace {

struct ClipboardState {
    bool following = false;
    // True while the program's clipboard is being set from the system's, so it is not sent back.
    bool pulling = false;
    const canvas::DisplayList* lastPicture = nullptr;
};

ClipboardState& state() {
    static ClipboardState s;
    return s;
}

// A picture as the system clipboard takes it, from the bytes the program holds (any image format the toolkit reads).
wxBitmap bitmapOf(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(in, wxBITMAP_TYPE_ANY)) return {};
    return wxBitmap(image);
}

// The display list rendered as the program writes its PNG pictures, in memory: no file is made, so none can be
// planted in its place.
wxBitmap bitmapOf(const canvas::DisplayList& picture) {
    const std::string png = canvas::pngBytes(picture);
    return bitmapOf(std::vector<std::uint8_t>(png.begin(), png.end()));
}

void putOnSystem(const std::string* text, const wxBitmap* picture) {
    if (!wxTheClipboard || !wxTheClipboard->Open()) return;
    const bool hasPicture = picture && picture->IsOk();
    if (text || hasPicture) {
        auto* both = new wxDataObjectComposite;
        if (text) both->Add(new wxTextDataObject(fromUtf8(*text)), true);
        if (hasPicture) both->Add(new wxBitmapDataObject(*picture), !text);
        wxTheClipboard->SetData(both);
    } else {
        wxTheClipboard->Clear();
    }
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
}

void programClipboardChanged(const system::Clipboard& clipboard) {
    if (state().pulling) return;
    const wxBitmap picture = bitmapOf(clipboard.hasPicture(system::PictureFormat::Bitmap)
                                          ? clipboard.picture(system::PictureFormat::Bitmap)
                                          : std::vector<std::uint8_t>{});
    putOnSystem(clipboard.hasText() ? &clipboard.GetText() : nullptr, &picture);
}

}  // namespace

void mirrorClipboard(bool on) {
    state().following = on;
    state().lastPicture = canvas::clipboardPicture().get();
    if (on) system::clipboard().setObserver(programClipboardChanged);
    else system::clipboard().setObserver({});
}

void followClipboardPicture() {
    ClipboardState& s = state();
    if (!s.following) return;
    const std::shared_ptr<const canvas::DisplayList> picture = canvas::clipboardPicture();
    if (picture.get() == s.lastPicture) return;
    s.lastPicture = picture.get();
    if (!picture) return;
    const wxBitmap bitmap = bitmapOf(*picture);
    putOnSystem(nullptr, &bitmap);
}

void pullClipboardText() {
    ClipboardState& s = state();
    if (!s.following || !wxTheClipboard || !wxTheClipboard->Open()) return;
    std::string text;
    bool has = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject data;
        has = wxTheClipboard->GetData(data);
        text = toUtf8(data.GetText());
    }
    wxTheClipboard->Close();
    system::Clipboard& ours = system::clipboard();
    if (!has || (ours.hasText() && ours.GetText() == text)) return;
    s.pulling = true;
    ours.Clear();
    ours.SetText(text);
    s.pulling = false;
}

}  // namespace platform::desktop
