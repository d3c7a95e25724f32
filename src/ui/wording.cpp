#include "ui/wording.h"

#include "base/maths.h"

#include <cmath>

namespace kestrovane {

std::string_view riverName(RiverKind river) {
    constexpr std::array<std::string_view, riverCount> names{"Glacier Run", "Gator Bend", "Ember Gorge"};
    return names[indexOf(river)];
}

TextLine formatCourse(RiverKind river, std::uint32_t seed) {
    return TextLine("{}    /    #{:06}", riverName(river), seed);
}

TextLine formatRaceTime(float seconds) {
    // The nudge keeps a time that single precision holds just short of a hundredth from losing it.
    const auto hundredths = static_cast<std::int64_t>(std::max(seconds, 0.0F) * 100 + 0.001F);
    return TextLine("{}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

TextLine formatNumber(float value, int fractionDigits) {
    const double scale = std::pow(10, fractionDigits);
    const long long steps = std::llround(static_cast<double>(value) * scale);
    return TextLine("{:.{}f}", static_cast<double>(steps) / scale, fractionDigits);
}

} // namespace kestrovane
