// Form life cycle, activation, modal show, focus and keyboard routing.
#include "platform/ui/Form.h"
#include "platform/ui/FormCounts.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowSystem.h"

#include <algorithm>
#include <cctype>

namespace platform::ui {

namespace {

struct FormRegistry {
    std::vector<Form*> all;          // every form object alive, in creation order
    std::vector<Form*> activation;   // shown forms, the active one last
    Form* main = nullptr;
    FormCounts counts;
    std::shared_ptr<ModalRunner> runner = std::make_shared<TimerModalRunner>();
};

FormRegistry& registry() {
    static FormRegistry instance;
    return instance;
}

}  // namespace

Form::Form(std::string name, std::string caption) : Control(nullptr, std::move(name)), caption_(std::move(caption)) {
    form_ = this;
    setVisible(false);
    setWidth(4800);
    setHeight(3600);
    registry().all.push_back(this);
    ++registry().counts.constructed;
}

Form::~Form() {
    windowSystem().formDestroyed(*this);
    setBorderless(*this, false);
    forgetLayout(*this);
    auto& r = registry();
    std::erase(r.all, this);
    std::erase(r.activation, this);
    if (r.main == this) r.main = nullptr;
    // A form that outlives its owner (a window kept for the next program start) must not reach the gone one.
    for (Form* other : r.all)
        if (other->owner_ == this) other->owner_ = nullptr;
    // Member controls are gone already; any control still here outlives the form and is cut loose.
    for (Control* c : controls_)
        if (c) c->form_ = nullptr;
    controls_.clear();
}

void Form::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify("Caption");
}

void Form::adopt(Control* control) {
    control->formSlot_ = controls_.size();
    controls_.push_back(control);
    ++controlsVersion_;
}

void Form::forget(Control* control) {
    // The control has cut its children loose itself (Control's destructor).
    ++controlsVersion_;
    if (control->formSlot_ < controls_.size() && controls_[control->formSlot_] == control) {
        controls_[control->formSlot_] = nullptr;
        ++holes_;
        if (holes_ > controls_.size() / 2) closeUp();
    }
    if (activeControl_ == control) activeControl_ = nullptr;
    if (defaultButton_ == control) defaultButton_ = nullptr;
    if (cancelButton_ == control) cancelButton_ = nullptr;
    forgetAskedSize(*control);
}

void Form::closeUp() const {
    std::size_t kept = 0;
    for (Control* c : controls_)
        if (c) {
            c->formSlot_ = kept;
            controls_[kept++] = c;
        }
    controls_.resize(kept);
    holes_ = 0;
}

const std::vector<Control*>& Form::controls() const {
    if (holes_ > 0) closeUp();
    return controls_;
}

Control* Form::findControl(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c && c->name() == name && c->index() == index) return c;
    return nullptr;
}

void Form::Load() {
    if (loaded_) return;
    if (!initialized_) {
        initialized_ = true;
        raise(Event::Initialize);
    }
    loaded_ = true;
    ++registry().counts.loaded;
    notify("Loaded");
    windowSystem().formLoaded(*this);
    raise(Event::Load);
    if (loaded_ && !mdiChild_ && this != mainForm()) takeConventionalButtons();
    // Laid out once its lists and captions are filled, so that whoever places the form sees its real size. A form
    // that places controls itself when it is sized is left to do so.
    if (loaded_ && !shownOnce_ && !hasHandler(Event::Resize)) layOutOnFirstShow(*this, false);
}

namespace {

// A button's caption as a person reads it: without its access key's mark, in upper case.
std::string readCaption(const CommandButton& button) {
    std::string text;
    for (char c : button.caption())
        if (c != '&') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Form::takeConventionalButtons() {
    CommandButton *ok = nullptr, *cancel = nullptr, *close = nullptr;
    for (Control* control : controls()) {
        auto* button = dynamic_cast<CommandButton*>(control);
        if (!button) continue;
        const std::string caption = readCaption(*button);
        if (caption == "OK" && !ok) ok = button;
        else if (caption == "CANCEL" && !cancel) cancel = button;
        else if (caption == "CLOSE" && !close) close = button;
    }
    if (!defaultButton_ && ok) {
        ok->setDefault(true);
        conventionalDefault_ = true;
    }
    if (!cancelButton_ && (cancel || close)) (cancel ? cancel : close)->setCancel(true);
}

bool Form::isActive() const { return activeForm() == this; }

void Form::activate() {
    auto& order = registry().activation;
    Form* previous = activeForm();
    if (previous == this) return;
    std::erase(order, this);
    order.push_back(this);
    if (previous) previous->raise(Event::Deactivate);
    raise(Event::Activate);
    if (!activeControl_ && loaded_ && visible()) focusNext(false);
}

void Form::leave() {
    auto& order = registry().activation;
    const bool wasActive = !order.empty() && order.back() == this;
    std::erase(order, this);
    if (!wasActive) return;
    if (Form* next = activeForm()) {
        // The form now in front is activated again, as the owner of a closed dialog is.
        order.pop_back();
        next->activate();
    }
}

void Form::SetForeground() {
    if (loaded_ && visible()) activate();
}

void Form::setTopMost(bool on) {
    topMost_ = on;
    notify("TopMost");
}

void Form::Show(Modality modality, Form* owner) {
    Load();
    if (!loaded_) return;  // the Load handler unloaded the form again
    if (modality == vbModal && modal_) throw ModalError(name() + " is already shown modally");
    if (owner) owner_ = owner;
    else if (!owner_) owner_ = activeForm() != this ? activeForm() : nullptr;
    setVisible(true);
    if (!shownOnce_) {
        shownOnce_ = true;
        raise(Event::Resize);
    }
    // The window stands before Activate runs: work done there (a run inside the iteration window) is watched and
    // answered on screen, not behind a window that appears only when it is over.
    windowSystem().formShown(*this, modality == vbModal);
    activate();
    const bool modal = modality == vbModal && loaded_ && visible();
    if (!modal) return;
    modal_ = true;
    notify("Modal");
    try {
        modalRunner().run(*this);
    } catch (...) {
        modal_ = false;
        throw;
    }
    modal_ = false;
    notify("Modal");
}

void Form::Hide() {
    if (!visible()) return;
    setVisible(false);
    leave();
    windowSystem().formHidden(*this);
}

bool Form::Unload(int mode) {
    if (!loaded_) return true;
    EventArgs query;
    query.mode = mode;
    raise(Event::QueryUnload, query);
    if (query.cancel) return false;
    EventArgs unload;
    raise(Event::Unload, unload);
    if (unload.cancel) return false;
    setVisible(false);
    leave();
    loaded_ = false;
    shownOnce_ = false;
    activeControl_ = nullptr;
    notify("Loaded");
    windowSystem().formUnloaded(*this);
    return true;
}

void Form::Terminate() {
    if (terminated_) return;
    if (loaded_) Unload();
    terminated_ = true;
    raise(Event::Terminate);
}

void Form::setWindowState(WindowState state) {
    if (windowState_ == state) return;
    windowState_ = state;
    notify("WindowState");
    if (loaded_) raise(Event::Resize);
}

int Form::scaleWidth() const {
    if (isBorderless(*this)) return std::max(0, width());
    return std::max(0, width() - 8 * screen().twipsPerPixelX());
}

int Form::scaleHeight() const {
    if (isBorderless(*this)) return std::max(0, height());
    return std::max(0, height() - (screen().metrics().captionHeightPixels + 8) * screen().twipsPerPixelY());
}

void Form::setWidth(int twips) {
    const bool changed = twips != width();
    Control::setWidth(twips);
    if (changed && loaded_ && shownOnce_) raise(Event::Resize);
}

void Form::setHeight(int twips) {
    const bool changed = twips != height();
    Control::setHeight(twips);
    if (changed && loaded_ && shownOnce_) raise(Event::Resize);
}

FormUser Form::user() { return FormUser(*this); }

void FormUser::resize(int width, int height) {
    form_.setWidth(width);
    form_.setHeight(height);
}

bool Form::moveFocus(Control* to) {
    if (to == activeControl_) return true;
    if (to && (to->form() != this || !to->canHoldFocus() || !to->isEffectivelyEnabled() || !to->isEffectivelyVisible()))
        return false;
    Control* old = activeControl_;
    activeControl_ = to;
    notify("ActiveControl");
    if (old) old->raise(Event::LostFocus);
    // A LostFocus handler may have moved the focus elsewhere; then the later move stands.
    if (to && activeControl_ == to) to->raise(Event::GotFocus);
    return true;
}

void Form::focusNext(bool backwards) {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c && c->canHoldFocus() && c->tabStop() && c->isEffectivelyEnabled() && c->isEffectivelyVisible())
            order.push_back(c);
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto at = std::find(order.begin(), order.end(), activeControl_);
    if (at == order.end()) {
        moveFocus(backwards ? order.back() : order.front());
        return;
    }
    const auto position = static_cast<std::size_t>(at - order.begin());
    const std::size_t n = order.size();
    Control* next = order[backwards ? (position + n - 1) % n : (position + 1) % n];
    moveFocus(next);
    // The edit part of a combo reached by Tab stands with its whole text selected, as on screen, so that what is
    // typed replaces it.
    if (auto* combo = dynamic_cast<ComboBox*>(next); combo && activeControl_ == combo && !combo->onlyChosen()) {
        combo->setSelStart(0);
        combo->setSelLength(static_cast<int>(combo->text().size()));
    }
}

void Form::setDefaultButton(CommandButton* button, bool on) {
    conventionalDefault_ = false;
    if (on) defaultButton_ = button;
    else if (defaultButton_ == button) defaultButton_ = nullptr;
}

void Form::setCancelButton(CommandButton* button, bool on) {
    if (on) cancelButton_ = button;
    else if (cancelButton_ == button) cancelButton_ = nullptr;
}

void Form::userKey(int keyCode, int shift) {
    if (!loaded_) throw UserActionError("cannot press a key on " + name() + ": it is not loaded");
    Control* target = activeControl_ ? activeControl_ : this;
    const bool preview = keyPreview_ && target != this;
    EventArgs down = target->argsWithIndex();
    down.keyCode = keyCode;
    down.shift = shift;
    if (preview) raise(Event::KeyDown, down);
    if (down.keyCode != 0) target->raise(Event::KeyDown, down);
    if (down.keyCode != 0) {
        const bool onButton = dynamic_cast<CommandButton*>(target) != nullptr;
        auto usable = [](CommandButton* b) { return b && b->isEffectivelyEnabled() && b->isEffectivelyVisible(); };
        if (keyCode == vbKeyTab) {
            focusNext((shift & vbShiftMask) != 0);
        } else if ((shift & vbAltMask) && keyCode >= 'A' && keyCode <= 'Z' && pressAccessKey(static_cast<char>(keyCode))) {
            // the control of the access key took the key
        } else if (keyCode == vbKeyReturn && !onButton && usable(defaultButton_) &&
                   !(conventionalDefault_ && dynamic_cast<TextBox*>(target) &&
                     static_cast<TextBox*>(target)->multiLine())) {
            defaultButton_->press();
        } else if (keyCode == vbKeyEscape && usable(cancelButton_)) {
            cancelButton_->press();
        } else {
            if (keyCode == vbKeyReturn || keyCode == vbKeyEscape || keyCode == vbKeyBack) {
                EventArgs press = target->argsWithIndex();
                press.keyAscii = keyCode;
                if (preview) raise(Event::KeyPress, press);
                if (press.keyAscii != 0 && target != this) target->raise(Event::KeyPress, press);
                if (press.keyAscii == 0) keyCode = 0;
            }
            if (keyCode != 0) target->keyAction(keyCode, shift);
        }
    }
    EventArgs up = target->argsWithIndex();
    up.keyCode = keyCode;
    up.shift = shift;
    if (preview) raise(Event::KeyUp, up);
    if (target != this) target->raise(Event::KeyUp, up);
}

bool Form::pressAccessKey(char key) {
    // The controls whose captions carry the key now, with the control each would give the focus to.
    struct Carrier {
        Control* control;
        Control* focus;
    };
    std::vector<Carrier> carriers;
    for (Control* c : controls_) {
        auto* captioned = dynamic_cast<CaptionedControl*>(c);
        if (!captioned || captioned->accessKey() != key || !c->isEffectivelyEnabled() || !c->isEffectivelyVisible())
            continue;
        if (dynamic_cast<CommandButton*>(c) || dynamic_cast<CheckBox*>(c) || dynamic_cast<OptionButton*>(c))
            carriers.push_back({c, c});
        else if (Control* field = fieldCaptionedBy(*c))
            carriers.push_back({c, field});  // a caption (a label, a frame's title) names the field after it
    }
    if (carriers.size() > 1) {
        // Two captions mark the same letter: the key takes the focus from one to the next in the tab order and
        // presses nothing, so that a letter a button shares with OK (Remove All, say) is never pressed unawares.
        std::stable_sort(carriers.begin(), carriers.end(),
                         [](const Carrier& a, const Carrier& b) { return a.focus->tabIndex() < b.focus->tabIndex(); });
        auto next = std::find_if(carriers.begin(), carriers.end(),
                                 [this](const Carrier& c) { return c.focus == activeControl_; });
        if (next != carriers.end()) {
            ++next;
        } else {
            const int from = activeControl_ ? activeControl_->tabIndex() : -1;
            next = std::find_if(carriers.begin(), carriers.end(),
                                [from](const Carrier& c) { return c.focus->tabIndex() > from; });
        }
        moveFocus((next == carriers.end() ? carriers.front() : *next).focus);
        return true;
    }
    for (Control* c : controls_) {
        // A tab's caption brings its page forward, as clicking the tab does.
        if (auto* pages = dynamic_cast<TabDialog*>(c)) {
            const int tab = pages->tabOfAccessKey(key);
            if (tab < 0 || !c->isEffectivelyEnabled() || !c->isEffectivelyVisible()) continue;
            pages->user().choose(tab);
            return true;
        }
        if (carriers.empty() || c != carriers.front().control) continue;
        if (auto* button = dynamic_cast<CommandButton*>(c)) button->press();
        else if (c == carriers.front().focus) c->userClick(vbLeftButton, 0, 0);  // a check box or an option button
        else moveFocus(carriers.front().focus);
        return true;
    }
    return false;
}

Control* Form::fieldCaptionedBy(const Control& caption) const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto at = std::find(order.begin(), order.end(), &caption);
    if (at == order.end()) return nullptr;
    for (auto it = std::next(at); it != order.end(); ++it) {
        Control* c = *it;
        if (c->canHoldFocus() && c->tabStop() && c->isEffectivelyEnabled() && c->isEffectivelyVisible()) return c;
    }
    return nullptr;
}

void TimerModalRunner::run(Form& form) {
    // A day of virtual time is far beyond every self-closing window of the program.
    const int64_t limit = virtualClock().now() + 24LL * 3600 * 1000;
    while (form.isLoaded() && form.visible()) {
        if (virtualClock().now() > limit || !virtualClock().advanceToNextTimer())
            throw ModalError(form.name() + " (\"" + form.caption() + "\") was shown modally and nothing closed it");
    }
}

ModalRunner& modalRunner() { return *registry().runner; }

std::shared_ptr<ModalRunner> setModalRunner(std::shared_ptr<ModalRunner> next) {
    if (!next) next = std::make_shared<TimerModalRunner>();
    auto previous = registry().runner;
    registry().runner = std::move(next);
    return previous;
}

std::vector<Form*> loadedForms() {
    std::vector<Form*> result;
    for (Form* f : registry().all)
        if (f->isLoaded()) result.push_back(f);
    return result;
}

FormCounts formCounts() { return registry().counts; }

Form* activeForm() {
    const auto& order = registry().activation;
    return order.empty() ? nullptr : order.back();
}

Form* mainForm() { return registry().main; }
void setMainForm(Form* form) { registry().main = form; }

}  // namespace platform::ui
