#pragma once

namespace vela2d {

/// The ways of getting from one value to another. Layouts number them in this order too.
enum class Ease {
    Linear,
    Step,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

/// The progress at the fraction `t` of the time: exactly 0 and 1 at the ends, and perhaps beyond them in between.
float ease(Ease curve, float t);

} // namespace vela2d
