// The prompt service and its two stock answerers.
#include "platform/Prompt.h"

#include "platform/Clock.h"

#include <iostream>

namespace platform {

namespace {

std::shared_ptr<Answerer>& promptSlot() {
    static std::shared_ptr<Answerer> current = std::make_shared<DefaultAnswerer>();
    return current;
}

double& secondsWaiting() {
    static double seconds = 0.0;
    return seconds;
}

// Adds the time from `since` (seconds of the day) to now to the waiting total; a box left open past midnight
// still counts its own time.
void countWaitingSince(double since) {
    constexpr double kSecondsPerDay = 86400.0;
    double waited = Timer() - since;
    if (waited < 0.0) waited += kSecondsPerDay;
    secondsWaiting() += waited;
}

}  // namespace

std::vector<MsgBoxResult> buttonsOf(int style) {
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

MsgBoxResult defaultButtonOf(int style) {
    const auto buttons = buttonsOf(style);
    std::size_t index = 0;
    if (style & vbDefaultButton3) index = 2;
    else if (style & vbDefaultButton2) index = 1;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

MsgBoxResult DefaultAnswerer::message(const MessageRequest& request) {
    std::cerr << (request.title.empty() ? std::string() : request.title + ": ") << request.text << '\n';
    return defaultButtonOf(request.style);
}

void DefaultAnswerer::logged(const std::string& text) { std::cerr << text << '\n'; }

std::optional<std::string> DefaultAnswerer::input(const InputRequest& request) {
    return request.defaultText;
}

MsgBoxResult ScriptedAnswerer::message(const MessageRequest& request) {
    messages.push_back(request);
    if (messageAnswers_.empty()) return defaultButtonOf(request.style);
    const MsgBoxResult answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedAnswerer::input(const InputRequest& request) {
    inputs.push_back(request);
    if (inputAnswers_.empty()) return request.defaultText;
    auto answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    return answer;
}

Answerer& answerer() { return *promptSlot(); }

std::shared_ptr<Answerer> setAnswerer(std::shared_ptr<Answerer> next) {
    if (!next) next = std::make_shared<DefaultAnswerer>();
    auto previous = promptSlot();
    promptSlot() = std::move(next);
    return previous;
}

MsgBoxResult MsgBox(const std::string& text, int style, const std::string& title, const std::string& helpFile,
                    int helpContext) {
    const double shown = Timer();
    const MsgBoxResult answer = answerer().message({text, style, title, helpFile, helpContext});
    countWaitingSince(shown);
    return answer;
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    const double shown = Timer();
    std::string typed = answerer().input({prompt, title, defaultText}).value_or(std::string());
    countWaitingSince(shown);
    return typed;
}

double SecondsWaitingOnPerson() { return secondsWaiting(); }

void Beep() { answerer().beep(); }

}  // namespace platform
