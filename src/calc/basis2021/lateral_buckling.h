#pragma once
// The elastic critical moment of a fork-supported beam of thin rectangular section with a
// continuous lateral spring on one line: the closed forms for a uniform moment and the Ritz
// (sine-series) energy solution for any of the three reference loads. The fin's quantity is
// in fin_stability.h; this is mechanics only.

#include <limits>

namespace glassfin::basis2021 {

// z is measured from the centroid, positive toward the side the load pushes to (the side
// a positive moment puts in tension). N and mm.
struct LateralBeam {
    double L = 0;   // span, mm
    double EIz = 0; // out-of-plane bending stiffness, N·mm²
    double GJ = 0;  // St Venant torsional stiffness, N·mm²
    double EIw = 0; // warping stiffness, N·mm⁴
    double k = 0;   // lateral spring per unit length, N/mm²
    double zr = 0;  // depth of the spring's line, mm
    double zq = 0;  // depth of the load's line, mm (line and point loads)
};

// The reference loads, each scaled to a largest moment of 1 N·mm.
enum class ReferenceLoad { uniformMoment, uniformLine, midspanPoint };

inline constexpr double notCritical = std::numeric_limits<double>::infinity();

struct HalfWaveMoment {
    double Mcr = 0; // N·mm
    int n = 1;      // half-waves of the lowest mode
};

// Uniform moment, n half-waves: [√((EIz μ⁴ + k)(GJ μ² + EIw μ⁴ + k zr²)) − k zr] / μ², the
// least over n.
HalfWaveMoment uniformMomentCriticalMoment(const LateralBeam& beam);

// A rigid restraint on the tension side at zr = a > 0: (π²EIz a²/L² + GJ + π²EIw/L²) / (2a).
double rigidRestraintCriticalMoment(const LateralBeam& beam);

// The Ritz value of λ at which K + λ Kg stops being positive definite, both parities, the
// harmonics raised until the value settles; `notCritical` beyond `cap` (N·mm).
struct RitzMoment {
    double Mcr = notCritical; // N·mm
    int harmonics = 0;        // of both parities together, in the last round
};
RitzMoment ritzCriticalMoment(const LateralBeam& beam, ReferenceLoad load, double cap);

} // namespace glassfin::basis2021
