// A part of a solver record that only some records of its kind use (a compressor's machine in the junctions'
// solver states): held apart from the record, so that the records without it carry a pointer and not the part.
#pragma once

#include <memory>
#include <utility>

namespace SOLVMOD {

// A part that is none until it is given or written; one that is none reads as the part's defaults, so a reader
// sees what a record holding the part by value would show. Copies are deep: a trial that copies the run's records
// gets parts of its own.
template <class Part>
class HeldApart {
public:
    HeldApart() = default;
    HeldApart(const HeldApart& other) : part_(other.part_ ? std::make_unique<Part>(*other.part_) : nullptr) {}
    HeldApart(HeldApart&&) noexcept = default;
    HeldApart& operator=(const HeldApart& other) {
        if (this != &other) part_ = other.part_ ? std::make_unique<Part>(*other.part_) : nullptr;
        return *this;
    }
    HeldApart& operator=(HeldApart&&) noexcept = default;
    HeldApart& operator=(Part part) {
        part_ = std::make_unique<Part>(std::move(part));
        return *this;
    }

    // Whether the part was given or written.
    bool Held() const { return part_ != nullptr; }
    const Part& Read() const { return part_ ? *part_ : defaults(); }
    // The part to write into, made at its defaults the first time.
    Part& Write() {
        if (!part_) part_ = std::make_unique<Part>();
        return *part_;
    }

    operator const Part&() const { return Read(); }
    operator Part&() { return Write(); }
    const Part* operator->() const { return &Read(); }
    Part* operator->() { return &Write(); }

private:
    static const Part& defaults() {
        static const Part kDefaults{};
        return kDefaults;
    }

    std::unique_ptr<Part> part_;
};

}  // namespace SOLVMOD
