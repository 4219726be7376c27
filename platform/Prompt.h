// The one replaceable service through which every message box and input box is asked.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Button sets, icons and default-button flags of a message box; they combine by addition.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbMsgBoxHelpButton = 16384,
};

// The button a message box was closed with.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct MessageRequest {
    std::string text;
    int style = vbOKOnly;
    std::string title;
    std::string helpFile;
    int helpContext = 0;
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

// The buttons a style offers, in the order they stand in the box.
std::vector<MsgBoxResult> buttonsOf(int style);
// The button that Enter presses: the one chosen by the default-button flag.
MsgBoxResult defaultButtonOf(int style);

class Answerer {
public:
    virtual ~Answerer() = default;
    virtual MsgBoxResult message(const MessageRequest& request) = 0;
    // An empty optional means the user cancelled the input box.
    virtual std::optional<std::string> input(const InputRequest& request) = 0;
    virtual void beep() {}
    // A message that went to a log instead of a box (an unattended run's messages, or why its log could not
    // be written); kept nowhere by default.
    virtual void logged(const std::string& /*text*/) {}
};

// Answers every box with its default button and every input box with its default text,
// writing each message to standard error so that an unattended run leaves a trace.
class DefaultAnswerer : public Answerer {
public:
    MsgBoxResult message(const MessageRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override;
    void logged(const std::string& text) override;
};

// Answers from a queue prepared by a test and remembers every request it saw.
// A box asked when the queue is empty gets its default button, an input box its default text.
class ScriptedAnswerer : public Answerer {
public:
    void answerMessage(MsgBoxResult answer) { messageAnswers_.push_back(answer); }
    void answerInput(std::optional<std::string> answer) { inputAnswers_.push_back(std::move(answer)); }

    MsgBoxResult message(const MessageRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override;
    void beep() override { ++beeps; }
    void logged(const std::string& text) override { loggedTexts.push_back(text); }

    std::vector<MessageRequest> messages;
    std::vector<std::string> loggedTexts;
    std::vector<InputRequest> inputs;
    int beeps = 0;

    // The text of the last message box, or empty when none was shown.
    std::string lastMessage() const { return messages.empty() ? std::string() : messages.back().text; }
    bool allAnswersUsed() const { return messageAnswers_.empty() && inputAnswers_.empty(); }

private:
    std::deque<MsgBoxResult> messageAnswers_;
    std::deque<std::optional<std::string>> inputAnswers_;
};

// The answerer in force; never null.
Answerer& answerer();
// Installs an answerer and returns the one it replaced.
std::shared_ptr<Answerer> setAnswerer(std::shared_ptr<Answerer> next);

// Installs an answerer for the lifetime of the guard (tests, batch runs).
class ScopedAnswerer {
public:
    explicit ScopedAnswerer(std::shared_ptr<Answerer> next) : previous_(setAnswerer(std::move(next))) {}
    ~ScopedAnswerer() { setAnswerer(previous_); }
    ScopedAnswerer(const ScopedAnswerer&) = delete;
    ScopedAnswerer& operator=(const ScopedAnswerer&) = delete;

private:
    std::shared_ptr<Answerer> previous_;
};

MsgBoxResult MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = {},
                    const std::string& helpFile = {}, int helpContext = 0);
// Seconds the program has waited for the person to answer message and input boxes since it started, by the
// program's clock: a run leaves them out of its own time.
double SecondsWaitingOnPerson();
// The text typed, or the empty text when the user cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {});
void Beep();

}  // namespace platform
