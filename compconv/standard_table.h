// The table of standard atomic weights built into compconv (--standard).
#pragma once

struct StandardElement {
    const char* symbol;  // one or two Latin letters
    double weight;
};

constexpr int STANDARD_ELEMENT_COUNT = 84;

extern const StandardElement STANDARD_ELEMENTS[STANDARD_ELEMENT_COUNT];
