#pragma once
// Whole powers by multiplication: std::pow costs a library call per use in the hot path.

namespace glassfin::basis2021 {

constexpr double square(double x) {
    return x * x;
}
constexpr double cube(double x) {
    return x * x * x;
}
constexpr double fourthPower(double x) {
    return square(square(x));
}

} // namespace glassfin::basis2021
