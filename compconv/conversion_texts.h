// The sentences that the dialogue and the command form both say, each written once.
#pragma once

#include "composition.h"

namespace compconv {

// What each direction says about its shares and sums.
struct ConversionTexts {
    const char* share_is;         // the share as a subject: "몰분율이"
    const char* share_sum_is;     // the shares' sum as a subject: "몰분율의 합이"
    const char* share_sum_name;   // the shares' sum as a name: "몰분율의 합"
    const char* total;            // the total as written: "1"
    const char* example;          // one composition, as typed
    const char* not_convertible;  // the sum of zero or beyond range, one sentence
};

constexpr ConversionTexts MOLE_TO_WT_TEXTS = {
    "몰분율이", "몰분율의 합이", "몰분율의 합", "1", "Fe 0.7 Cr 0.2 Ni", "몰분율×몰질량의 합이 0이거나 너무 큽니다.",
};

constexpr ConversionTexts WT_TO_MOLE_TEXTS = {
    "wt%가", "wt%의 합이", "wt%의 합", "100", "Fe 70 Cr 20 Ni", "wt%÷몰질량의 합이 0이거나 너무 큽니다.",
};

// The texts of a direction.
inline const ConversionTexts& direction_texts(const Direction& direction)
{
    return to_weight_percent(direction) ? MOLE_TO_WT_TEXTS : WT_TO_MOLE_TEXTS;
}

// Once, where a composition or a sheet holds LOI (loss on ignition).
constexpr char LOI_LEFT_OUT[] = "compconv: LOI(강열감량)에는 화학식이 없어 변환에서 뺐습니다.\n"
                                "결과는 휘발분을 뺀 조성입니다.\n";

}  // namespace compconv
