// The link slot: set returns the previous implementation and a scoped link restores it, also when nested.
#include "platform/Link.h"

#include <gtest/gtest.h>

namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual int Greet() const = 0;
};

class FixedGreeter : public Greeter {
public:
    explicit FixedGreeter(int value) : value_(value) {}
    int Greet() const override { return value_; }

private:
    int value_;
};

TEST(Link, SetReturnsThePreviousImplementation) {
    FixedGreeter first(1), second(2);
    EXPECT_EQ(Link<Greeter>::get(), nullptr);
    EXPECT_EQ(Link<Greeter>::set(&first), nullptr);
    EXPECT_EQ(Link<Greeter>::set(&second), &first);
    EXPECT_EQ(Link<Greeter>::get()->Greet(), 2);
    EXPECT_EQ(Link<Greeter>::set(nullptr), &second);
}

TEST(Link, ScopedRestoresWhatWasThereAlsoWhenNested) {
    FixedGreeter outer(1), inner(2);
    {
        Link<Greeter>::Scoped a(&outer);
        {
            Link<Greeter>::Scoped b(&inner);
            EXPECT_EQ(Link<Greeter>::get()->Greet(), 2);
        }
        EXPECT_EQ(Link<Greeter>::get()->Greet(), 1);
    }
    EXPECT_EQ(Link<Greeter>::get(), nullptr);
}

}  // namespace
