#include "calc/basis2021/lateral_buckling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace glassfin::basis2021 {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int mostHarmonics = 160;
constexpr double settled = 2e-5;     // relative change of M_cr between rounds
constexpr double bisectedTo = 1e-10; // relative width of the last bracket

double halfWaveMoment(const LateralBeam& b, int n) {
    double mu = n * pi / b.L;
    double mu2 = mu * mu;
    double mu4 = mu2 * mu2;
    double bending = b.EIz * mu4 + b.k;
    double twist = b.GJ * mu2 + b.EIw * mu4 + b.k * b.zr * b.zr;
    return (std::sqrt(bending * twist) - b.k * b.zr) / mu2;
}

// ∫₀^X x cos(cx) dx.
double xCosIntegral(double c, double X) {
    if (c == 0) {
        return X * X / 2;
    }
    return X * std::sin(c * X) / c + (std::cos(c * X) - 1) / (c * c);
}

// ∫₀^L M0 sin μᵢx sin μⱼx dx for harmonics mi, mj of one parity.
double momentIntegral(ReferenceLoad load, double L, int mi, int mj) {
    switch (load) {
    case ReferenceLoad::uniformMoment:
        return mi == mj ? L / 2 : 0;
    case ReferenceLoad::uniformLine: {
        // M0 = 4x(L − x)/L²: 4 L S(mi, mj).
        double S = 0;
        if (mi == mj) {
            S = 1.0 / 12 + 1 / (4 * pi * pi * mi * mi);
        } else {
            double sum = mi + mj;
            double difference = mi - mj;
            S = (1 / (sum * sum) - 1 / (difference * difference)) / (pi * pi);
        }
        return 4 * L * S;
    }
    case ReferenceLoad::midspanPoint: {
        // M0 = 2x/L on the first half and its mirror on the second; harmonics of one parity
        // give the same integral on both halves.
        double a = mi * pi / L;
        double c = mj * pi / L;
        double half = (xCosIntegral(a - c, L / 2) - xCosIntegral(a + c, L / 2)) / 2;
        return 2 * (2 / L) * half;
    }
    }
    return 0;
}

// K + λ Kg of one parity, scaled to a unit diagonal of K. Scaled, K is [I D; D I] with D
// diagonal and Kg is [0 G; Gᵀ H], so K + λ Kg is definite exactly when its Schur complement
// S(λ) = I − D² + λ (H − DG − GᵀD) − λ² GᵀG is: a factorisation of n × n, not 2n × 2n.
class ParitySystem {
  public:
    ParitySystem(const LateralBeam& b, ReferenceLoad load, int firstHarmonic, int terms)
        : n_(static_cast<std::size_t>(terms)), D_(n_), G_(n_ * n_), H_(n_ * n_), S0_(n_ * n_),
          S1_(n_ * n_), S2_(n_ * n_), work_(n_ * n_) {
        std::vector<double> mu(n_);
        std::vector<int> m(n_);
        for (std::size_t i = 0; i < n_; ++i) {
            m[i] = firstHarmonic + 2 * static_cast<int>(i);
            mu[i] = m[i] * pi / b.L;
        }
        std::vector<double> scaleC(n_);
        std::vector<double> scaleB(n_);
        for (std::size_t i = 0; i < n_; ++i) {
            double mu2 = mu[i] * mu[i];
            double mu4 = mu2 * mu2;
            double KCC = b.L / 2 * (b.EIz * mu4 + b.k);
            double KBB = b.L / 2 * (b.GJ * mu2 + b.EIw * mu4 + b.EIz * b.zr * b.zr * mu4);
            double KCB = b.L / 2 * b.EIz * b.zr * mu4;
            scaleC[i] = 1 / std::sqrt(KCC);
            scaleB[i] = 1 / std::sqrt(KBB);
            D_[i] = KCB * scaleC[i] * scaleB[i];
        }
        double pointLoad = 4 / b.L;
        for (std::size_t i = 0; i < n_; ++i) {
            for (std::size_t j = 0; j < n_; ++j) {
                double I = momentIntegral(load, b.L, m[i], m[j]);
                double g = -mu[i] * mu[i] * I;
                double h = -b.zr * (mu[i] * mu[i] + mu[j] * mu[j]) * I;
                if (load == ReferenceLoad::midspanPoint) {
                    h += pointLoad * b.zq * std::sin(m[i] * pi / 2) * std::sin(m[j] * pi / 2);
                }
                if (load == ReferenceLoad::uniformLine && i == j) {
                    h += 4 * b.zq / b.L;
                }
                G_[i * n_ + j] = g * scaleC[i] * scaleB[j];
                H_[i * n_ + j] = h * scaleB[i] * scaleB[j];
            }
        }
        for (std::size_t p = 0; p < n_; ++p) {
            for (std::size_t q = 0; q < n_; ++q) {
                double gtg = 0;
                for (std::size_t r = 0; r < n_; ++r) {
                    gtg += G_[r * n_ + p] * G_[r * n_ + q];
                }
                S0_[p * n_ + q] = p == q ? 1 - D_[p] * D_[p] : 0;
                S1_[p * n_ + q] = H_[p * n_ + q] - D_[p] * G_[p * n_ + q] - G_[q * n_ + p] * D_[q];
                S2_[p * n_ + q] = gtg;
            }
        }
    }

    std::size_t size() const { return 2 * n_; }

    // Cholesky of S(λ)'s lower triangle; a pivot not above zero ends it. λ is kept for the
    // solves that follow.
    bool positiveDefinite(double lambda) {
        const std::size_t n = n_;
        lambda_ = lambda;
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = 0; c <= r; ++c) {
                std::size_t at = r * n + c;
                work_[at] = S0_[at] + lambda * (S1_[at] - lambda * S2_[at]);
            }
        }
        for (std::size_t j = 0; j < n; ++j) {
            double* rowJ = &work_[j * n];
            double pivot = rowJ[j];
            for (std::size_t p = 0; p < j; ++p) {
                pivot -= rowJ[p] * rowJ[p];
            }
            if (!(pivot > 0)) {
                return false;
            }
            double diagonal = std::sqrt(pivot);
            rowJ[j] = diagonal;
            for (std::size_t r = j + 1; r < n; ++r) {
                double* rowR = &work_[r * n];
                double sum = rowR[j];
                for (std::size_t p = 0; p < j; ++p) {
                    sum -= rowR[p] * rowJ[p];
                }
                rowR[j] = sum / diagonal;
            }
        }
        return true;
    }

    // After a `positiveDefinite(σ)` that held: x ← (K + σ Kg)⁻¹ (−Kg x), normalised; x is
    // [C; B], solved by the blocks through S(σ).
    void inverseIteration(std::vector<double>& x) const {
        const std::size_t n = n_;
        const double* xC = x.data();
        const double* xB = x.data() + n;
        std::vector<double> bC(n);
        std::vector<double> bB(n);
        for (std::size_t r = 0; r < n; ++r) {
            double c = 0;
            double h = 0;
            for (std::size_t q = 0; q < n; ++q) {
                c -= G_[r * n + q] * xB[q];
                h -= G_[q * n + r] * xC[q] + H_[r * n + q] * xB[q];
            }
            bC[r] = c;
            bB[r] = h;
        }
        // S y_B = b_B − Eᵀ b_C, then y_C = b_C − E y_B.
        std::vector<double> y(n);
        for (std::size_t r = 0; r < n; ++r) {
            double e = D_[r] * bC[r];
            for (std::size_t q = 0; q < n; ++q) {
                e += lambda_ * G_[q * n + r] * bC[q];
            }
            y[r] = bB[r] - e;
        }
        for (std::size_t r = 0; r < n; ++r) {
            double sum = y[r];
            for (std::size_t p = 0; p < r; ++p) {
                sum -= work_[r * n + p] * y[p];
            }
            y[r] = sum / work_[r * n + r];
        }
        for (std::size_t r = n; r-- > 0;) {
            double sum = y[r];
            for (std::size_t p = r + 1; p < n; ++p) {
                sum -= work_[p * n + r] * y[p];
            }
            y[r] = sum / work_[r * n + r];
        }
        double norm = 0;
        for (std::size_t r = 0; r < n; ++r) {
            double e = D_[r] * y[r];
            for (std::size_t q = 0; q < n; ++q) {
                e += lambda_ * G_[r * n + q] * y[q];
            }
            x[r] = bC[r] - e;
            x[n + r] = y[r];
        }
        for (double v : x) {
            norm += v * v;
        }
        norm = std::sqrt(norm);
        for (double& v : x) {
            v /= norm;
        }
    }

    // xᵀK x / (−xᵀKg x): never below λ_cr, which is its least value; none where the load
    // does no work on x.
    double rayleighQuotient(const std::vector<double>& x) const {
        const std::size_t n = n_;
        double stiffness = 0;
        double work = 0;
        for (std::size_t r = 0; r < n; ++r) {
            stiffness += x[r] * x[r] + x[n + r] * x[n + r] + 2 * x[r] * D_[r] * x[n + r];
            for (std::size_t q = 0; q < n; ++q) {
                work -= 2 * x[r] * G_[r * n + q] * x[n + q] + x[n + r] * H_[r * n + q] * x[n + q];
            }
        }
        return work > 0 ? stiffness / work : notCritical;
    }

  private:
    std::size_t n_;
    std::vector<double> D_, G_, H_, S0_, S1_, S2_, work_;
    double lambda_ = 0;
};

// λ_cr of one parity from a guess and a first relative step; `notCritical` when still
// definite at `ceiling`.
double criticalFactor(ParitySystem& system, double guess, double step, double ceiling) {
    double lo = 0;
    double hi = 0;
    if (system.positiveDefinite(guess)) {
        lo = guess;
        for (;;) {
            hi = std::min(lo * (1 + step), ceiling);
            if (!system.positiveDefinite(hi)) {
                break;
            }
            if (hi >= ceiling) {
                return notCritical;
            }
            lo = hi;
            step *= 2;
        }
    } else {
        hi = guess;
        for (;;) {
            lo = hi / (1 + step);
            if (system.positiveDefinite(lo)) {
                break;
            }
            hi = lo;
            step *= 2;
        }
    }
    // Shift-invert iteration from the definite end: its Rayleigh quotient bounds λ_cr from
    // above, and where it is as close as the bisection would go, one factorisation just below
    // it confirms the bracket. The bisection finishes what it leaves.
    std::vector<double> x(system.size(), 1.0);
    for (int attempt = 0; attempt < 4 && hi - lo > bisectedTo * hi; ++attempt) {
        if (!system.positiveDefinite(lo)) {
            break;
        }
        for (int i = 0; i < 3; ++i) {
            system.inverseIteration(x);
        }
        double R = system.rayleighQuotient(x);
        if (!(R > lo) || R >= hi) {
            break;
        }
        hi = R;
        double below = hi * (1 - 0.5 * bisectedTo);
        if (system.positiveDefinite(below)) {
            lo = below;
        } else {
            hi = below;
            double nearer = hi * (1 - 1e-6);
            if (nearer > lo && system.positiveDefinite(nearer)) {
                lo = nearer;
            }
        }
    }
    while (hi - lo > bisectedTo * hi) {
        double mid = (lo + hi) / 2;
        (system.positiveDefinite(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

HalfWaveMoment uniformMomentCriticalMoment(const LateralBeam& beam) {
    HalfWaveMoment best{halfWaveMoment(beam, 1), 1};
    for (int n = 2; n <= 2 * mostHarmonics; ++n) {
        double M = halfWaveMoment(beam, n);
        if (M < best.Mcr) {
            best = {M, n};
        }
    }
    return best;
}

double rigidRestraintCriticalMoment(const LateralBeam& b) {
    double a = b.zr;
    double piOverL2 = pi * pi / (b.L * b.L);
    return (piOverL2 * b.EIz * a * a + b.GJ + piOverL2 * b.EIw) / (2 * a);
}

RitzMoment ritzCriticalMoment(const LateralBeam& input, ReferenceLoad load, double cap) {
    LateralBeam beam = input;
    if (beam.k == 0) {
        beam.zr = 0; // no spring: u is v itself
    }
    // The closed form's least value of each parity, as the first guess.
    double guesses[2] = {notCritical, notCritical};
    HalfWaveMoment least{notCritical, 1};
    for (int n = 1; n <= 2 * mostHarmonics; ++n) {
        double M = halfWaveMoment(beam, n);
        double& g = guesses[(n + 1) % 2];
        g = std::min(g, M);
        if (M < least.Mcr) {
            least = {M, n};
        }
    }
    int harmonics = std::min(std::max(10, 2 * least.n + 8), mostHarmonics);
    RitzMoment result;
    for (;;) {
        double found = notCritical;
        // The parity of the closed form's least value first: the other one need only be
        // tested below what the first found.
        int first = least.n % 2 == 1 ? 0 : 1;
        for (int p : {first, 1 - first}) {
            int terms = p == 0 ? (harmonics + 1) / 2 : harmonics / 2;
            ParitySystem system(beam, load, p == 0 ? 1 : 2, terms);
            double ceiling = std::min(cap, found);
            if (std::isfinite(found) && system.positiveDefinite(ceiling)) {
                continue;
            }
            double guess = std::isfinite(result.Mcr) ? result.Mcr : guesses[p];
            guess = std::min(std::max(guess, 1e-12 * cap), ceiling);
            double step = std::isfinite(result.Mcr) ? 1e-4 : 1.0;
            found = std::min(found, criticalFactor(system, guess, step, ceiling));
        }
        double previous = result.Mcr;
        result = {found, harmonics};
        if (!std::isfinite(found) || harmonics >= mostHarmonics ||
            (std::isfinite(previous) && std::abs(previous - found) <= settled * found)) {
            return result;
        }
        harmonics = std::min(harmonics * 3 / 2 + 2, mostHarmonics);
    }
}

} // namespace glassfin::basis2021
