// The tests' own object of a link implementation that keeps no state, as the start-up makes one for the program.
#pragma once

namespace testsupport {

template <class Implementation>
Implementation& Own() {
    static Implementation object;
    return object;
}

}  // namespace testsupport
