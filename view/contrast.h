// How well one colour reads on another: the relative luminance of a colour and the contrast
// ratio of two, as text readability is measured (1:1 to 21:1).
#pragma once

#include "platform/color.h"

namespace quill {

double Luminance(platform::Color c);
double Contrast(platform::Color a, platform::Color b);
// Black or white, whichever reads better against the colour: a rim for text in it.
platform::Color RimFor(platform::Color text);

}  // namespace quill
