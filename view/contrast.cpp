#include "view/contrast.h"

#include <algorithm>
#include <cmath>

namespace quill {

double Luminance(platform::Color c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(platform::Color a, platform::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

platform::Color RimFor(platform::Color text) {
    return Contrast(text, platform::colors::kBlack) >= Contrast(text, platform::colors::kWhite)
               ? platform::colors::kBlack
               : platform::colors::kWhite;
}

}  // namespace quill
