// A part of the run's state that a goal-seek or optimizer trial splits: the part is its carried half and its
// fresh half and nothing else, so a field added later has to be put on one side or the other, and the trial
// hand-over (StartTrialState) copies the carried half whole instead of a list of fields that a new field misses.
#pragma once

#include <type_traits>
#include <utility>

namespace SOLVMOD {

namespace trial_split_detail {
// Converts to any field, to try one more initialiser than the two halves.
struct AnyField {
    template <class T>
    operator T() const;
};
}  // namespace trial_split_detail

// Whole is the aggregate of exactly the two halves: it takes the halves as its two initialisers and no third,
// and is no larger than they are together.
template <class Whole, class Carried, class Fresh>
concept TrialSplit =
    std::is_aggregate_v<Whole> && std::is_base_of_v<Carried, Whole> && std::is_base_of_v<Fresh, Whole> &&
    requires { Whole{std::declval<Carried>(), std::declval<Fresh>()}; } &&
    !requires { Whole{std::declval<Carried>(), std::declval<Fresh>(), trial_split_detail::AnyField{}}; } &&
    sizeof(Whole) == sizeof(Carried) + sizeof(Fresh);

}  // namespace SOLVMOD
