// The texts that both faces of boilcalc show.
#include "boiling_texts.h"

#include "console.h"
#include "elementary.h"

#include <cmath>
#include <limits>

namespace boilcalc {
using namespace console;

namespace {

// The sentence with the prefix, and where the rising part ends in a maximum below p, that
// maximum on lines of their own: a value of any width keeps them within 80 columns.
void report_no_root(const char* prefix, const BoilingResult& result, const VapourEquation& e, double p = 0)
{
    if (result.too_flat) {
        console_error("%s이 p에서는 증기압 곡선이 너무 평평해 비등온도를 정할 수 없습니다.\n"
                      "증기압 곡선이 가파른 곳의 p를 적거나 계수를 확인하세요.\n",
                      prefix);
        return;
    }
    console_error("%s이 p와 계수로는 비등온도가 없습니다.\n", prefix);
    // A p above the maximum by no more than the rounding of the equation's terms there: the
    // equation in doubles cannot tell whether the curve reaches it, and a p "below" the
    // maximum as six digits show it would be another p.
    double T = result.peak_temperature;
    if (std::isfinite(T) && p > 0) {
        double spread = 4 * std::numeric_limits<double>::epsilon() *
                        (ln_pressure_terms_bound(e, T) + std::fabs(result.peak_ln_pressure));
        if (correct_log(p) - result.peak_ln_pressure <= spread) {
            // The maximum in all its digits, the shortest that reads back (as --full writes).
            char peak[VALUE_TEXT_SIZE];
            auto length = static_cast<int>(format_value(correct_exp(result.peak_ln_pressure), true, peak));
            console_error("증기압은 %.6g %s에서 최고 %.*s %s이고, p는 계산의\n"
                          "반올림 오차 안에서 이 값과 같습니다. 이 식으로는 비등온도가 있는지 정할 수\n"
                          "없습니다. 최고 증기압보다 분명히 작은 p를 적으세요.\n",
                          T, e.celsius ? "°C" : "K", length, peak, unit_name(e.unit));
            return;
        }
    }
    if (std::isfinite(result.peak_temperature)) {
        console_error("증기압은 %.6g %s에서 최고 %.6g %s입니다.\n"
                      "p를 이보다 작게 적으세요.\n",
                      result.peak_temperature, e.celsius ? "°C" : "K", correct_exp(result.peak_ln_pressure),
                      unit_name(e.unit));
    }
}

}  // namespace

void report_no_boiling_temperature(const char* prefix, const BoilingResult& result, const VapourEquation& e,
                                   bool advice, double p)
{
    report_no_root(prefix, result, e, p);
    // The classic Antoine tables give t in °C beside mmHg: where the equation read so has a
    // root, --celsius is what was missing.
    if (advice && !result.too_flat && e.form == EquationForm::antoine && !e.celsius) {
        VapourEquation in_celsius = e;
        in_celsius.celsius = true;
        BoilingResult celsius = solve_boiling_temperature(in_celsius, p);
        if (celsius.status != BoilingStatus::no_root) {
            console_error("식의 온도가 °C라면(--celsius) 비등온도는 %.6f °C입니다.\n"
                          "표의 식이 °C로 적혀 있으면 --celsius를 붙이세요.\n",
                          celsius.temperature);
        }
    }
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

}  // namespace boilcalc
