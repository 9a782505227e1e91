// The texts that both faces of boilcalc show.
#include "boiling_texts.h"

#include "console.h"
#include "elementary.h"

#include <cmath>

namespace {

// The sentence with the prefix, and where the rising part ends in a maximum below p, that
// maximum on lines of their own: a value of any width keeps them within 80 columns.
void report_no_root(const char* prefix, const BoilingResult& result, const VapourEquation& e)
{
    if (result.too_flat) {
        console_error("%s이 p에서는 증기압 곡선이 너무 평평해 비등온도를 정할 수 없습니다.\n"
                      "증기압 곡선이 가파른 곳의 p를 적거나 계수를 확인하세요.\n",
                      prefix);
        return;
    }
    console_error("%s이 p와 계수로는 비등온도가 없습니다.\n", prefix);
    if (std::isfinite(result.peak_temperature)) {
        console_error("증기압은 %.6g %s에서 최고 %.6g %s입니다.\n"
                      "p를 이보다 작게 적으세요.\n",
                      result.peak_temperature, e.celsius ? "°C" : "K", correct_exp(result.peak_ln_pressure),
                      unit_name(e.unit));
    }
}

}  // namespace

void report_no_boiling_temperature(const char* prefix, const BoilingResult& result, const VapourEquation& e,
                                   bool advice)
{
    report_no_root(prefix, result, e);
    if (advice && result.too_flat) {
        console_error("자세한 설명: " MANUAL_NOTE "\n");
    } else if (advice) {
        console_error("p가 0보다 큰지, 계수와 식의 꼴, 압력 단위가 맞는지 확인하세요.\n"
                      "자세한 설명: " MANUAL_NOTE "\n");
    }
}

void report_missing_exponent(EquationForm form, int coefficients)
{
    if (form == EquationForm::dippr101 && coefficients == 4) {
        console_error("D T^E의 지수 E가 없습니다. D를 적으면 E도 적으세요.\n");
    }
}

void report_no_boiling_temperature_in_dialogue(const BoilingResult& result, const VapourEquation& e)
{
    report_no_root("", result, e);
    if (result.too_flat) {
        console_error("자세한 설명: " MANUAL_NOTE "\n");
        return;
    }
    // The dialogue has one form and one unit: only the numbers typed can be wrong.
    console_error("p(atm)가 0보다 큰지, A, B, C가 맞는지 확인하세요.\n"
                  "자세한 설명: " MANUAL_NOTE "\n");
}

void report_with_value(const char* prefix, const char* sentence, const char* shown)
{
    // A line number of six digits and a long token would pass 80 columns on one line.
    constexpr int COLUMNS = 80;
    if (display_width(prefix) + display_width(sentence) + 1 + display_width(shown) <= COLUMNS) {
        console_error("%s%s %s\n", prefix, sentence, shown);
    } else {
        console_error("%s%s\n  %s\n", prefix, sentence, shown);
    }
}

void report_too_large(const char* prefix, const char* shown)
{
    report_with_value(prefix, "값이 너무 커서 나타낼 수 없습니다:", shown);
    console_error("절댓값이 1e308보다 작은 값을 적으세요.\n");
}
