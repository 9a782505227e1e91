// The table of standard atomic weights built into compconv (--standard).
#pragma once

namespace compconv {

struct StandardElement {
    const char* symbol;  // one or two Latin letters
    double weight;
};

// The 84 elements that have a standard atomic weight, then D and T.
constexpr int STANDARD_ELEMENT_COUNT = 86;

extern const StandardElement STANDARD_ELEMENTS[STANDARD_ELEMENT_COUNT];

}  // namespace compconv
