// Answers given once, for an errand done again without asking the person twice: a recording answerer in front of the
// one in force, and one that answers the boxes recorded as they were answered then.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompt.h"

namespace platform {

// The boxes of one errand as the person answered them.
struct AnswerLog {
    struct Entry {
        std::string text;
        int style = vbOKOnly;
        MsgBoxResult answer = vbOK;
        bool used = false;
    };
    std::vector<Entry> messages;
};

// Passes every box on to the answerer it stands in front of and logs the answers given.
class RecordingAnswerer : public Answerer {
public:
    RecordingAnswerer(Answerer& next, AnswerLog& log) : next_(next), log_(log) {}
    MsgBoxResult message(const MessageRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override { return next_.input(request); }
    void beep() override { next_.beep(); }
    void logged(const std::string& text) override { next_.logged(text); }

private:
    Answerer& next_;
    AnswerLog& log_;
};

// Answers a box of the log (the same text and buttons, each entry once, in the order logged) as it was answered
// then, without showing it again; every other box goes to the answerer it stands in front of.
class ReplayingAnswerer : public Answerer {
public:
    ReplayingAnswerer(Answerer& next, AnswerLog& log) : next_(next), log_(log) {}
    MsgBoxResult message(const MessageRequest& request) override;
    std::optional<std::string> input(const InputRequest& request) override { return next_.input(request); }
    void logged(const std::string& text) override { next_.logged(text); }

private:
    Answerer& next_;
    AnswerLog& log_;
    std::size_t nextEntry_ = 0;
};

}  // namespace platform
