// The texts that both faces of boilcalc show.
#include "boiling_texts.h"

#include "console.h"
#include "elementary.h"

#include <cmath>

void report_no_boiling_temperature(const char* prefix, const BoilingResult& result, const VapourEquation& e,
                                   bool advice)
{
    console_error("%s이 p와 계수로는 비등온도가 없습니다.\n", prefix);
    if (std::isfinite(result.peak_temperature)) {
        console_error("%s증기압의 최고점: %.6g %s (%.6g %s에서)\n", prefix,
                      correct_exp(result.peak_ln_pressure), unit_name(e.unit), result.peak_temperature,
                      e.celsius ? "°C" : "K");
    }
    if (advice) {
        console_error("p가 0보다 큰지, 계수와 식의 꼴, 압력 단위가 맞는지 확인하세요.\n"
                      "자세한 설명: " MANUAL_NOTE "\n");
    }
}
