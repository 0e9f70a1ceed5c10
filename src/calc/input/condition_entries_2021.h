#pragma once
// The design conditions only the 2021 basis reads, as values and as the texts of their
// lists: the premises of the design (safety grade, working life, topography, wind direction),
// the hanging clamps, the sealant joint's type and geometry, the main structure's drift, the
// gaps around the glass and the place of the wall. An input without a default that the
// engineer leaves blank has no value: its check is not done, and the book says so.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

enum class SafetyGrade { first, second, third };
enum class Topography { flat, peak, slope, basin, valley };
enum class SelfWeightPath { supports, joint };
enum class SealantType { neutral, acid };
enum class MovementEdge { height, span };
// 7.3.3's double-fin factor: as printed, or the simply supported beam's it rests on.
enum class DoubleFinCoefficient { printed, beamTheory };
enum class StabilityCriterion { factor, curve };

namespace conditions2021 {
inline constexpr std::array<std::string_view, 3> safetyGrades{"一级", "二级", "三级"};
inline constexpr std::array<std::string_view, 3> workingLives{"25", "50", "100"};
inline constexpr std::array<std::string_view, 5> topographies{"平坦", "山峰", "山坡", "盆地",
                                                              "谷口"};
inline constexpr std::array<std::string_view, 2> selfWeightPaths{"支承", "胶缝"};
inline constexpr std::array<std::string_view, 2> sealantTypes{"中性", "酸性"};
inline constexpr std::array<std::string_view, 2> noYes{"否", "是"};
inline constexpr std::array<std::string_view, 2> movementEdges{"b", "a"};
inline constexpr std::array<std::string_view, 2> doubleFinCoefficients{"按规范印刷 5/16",
                                                                       "按简支梁理论 5/64"};
inline constexpr std::array<std::string_view, 2> finStabilityMethods{"稳定系数法", "稳定曲线法"};
// The slenderness of the buckling curve from the design strength, or a number given.
inline constexpr std::string_view designStrengthText = "设计值";

// The bounds the inputs are held to.
inline constexpr double lowestWindDirFactor = 0.8;  // GB55001-2021 4.6.7
inline constexpr double highestWindDirFactor = 2.0; // beyond it no record supports a factor
inline constexpr double lowestBasinFactor = 0.75;   // GB55001-2021 4.6.6
inline constexpr double lowestValleyFactor = 1.20;  // GB55001-2021 4.6.6
inline constexpr double lowestHillFactor = 1.0;     // GB55001-2021 4.6.6
} // namespace conditions2021

struct DesignConditions2021 {
    SafetyGrade safetyGrade = SafetyGrade::second;
    int workingLife = 50; // years
    Topography topography = Topography::flat;
    std::optional<double> hillHeight; // m, H of 山峰/山坡
    std::optional<double> hillSlope;  // tanα as given
    std::optional<double> topoFactor; // ηh by hand
    double windDirFactor = 1.0;       // ηd
    int clampsPerPanel = 2;
    int clampsPerFin = 1;
    std::optional<double> clampRatedLoad; // kN per clamp
    SelfWeightPath selfWeightPath = SelfWeightPath::supports;
    SealantType sealantType = SealantType::neutral;
    bool coatedGlass = false;
    std::optional<double> jointWidth;     // mm; the code width when none
    std::optional<double> jointThickness; // mm
    double sealantDelta = 0.12;           // δ
    bool sealantDeltaGiven = false;       // the engineer's own value, not the default
    std::optional<double> driftLimit;     // n of θ = 1/n
    MovementEdge movementEdge = MovementEdge::height;
    std::optional<double> faceGap;    // mm
    std::optional<double> channelGap; // mm
    std::optional<double> bottomGap;  // mm
    bool impactZone = false;
    std::optional<double> igSealWidth; // mm, the insulating unit's secondary seal
    std::optional<double> igCavity;    // mm, its gas space
    DoubleFinCoefficient doubleFinCoefficient = DoubleFinCoefficient::printed;
    // The fin's out-of-plane stability: the joint's stiffness and the criterion's inputs.
    std::optional<double> sealantShearModulus; // G_s, N/mm²
    double finProtrusion = 0;                  // p, mm, 突出式
    StabilityCriterion finStabilityMethod = StabilityCriterion::factor;
    std::optional<double> finStabilityFactor;              // K
    std::optional<double> finStabilityAlpha;               // α_LT
    std::optional<double> finStabilityLambda0;             // λ̄_LT,0
    std::optional<double> finStabilitySlendernessStrength; // N/mm²; none: f_d
    std::string finStabilitySource;
    std::string designOrg;
    std::string projectNumber;
    // The cover's signatures (计算, 校对, 审核, 审定) and revision ("A版 2027-01-04").
    std::string calculatedBy;
    std::string checkedBy;
    std::string reviewedBy;
    std::string approvedBy;
    std::string revision;
};

} // namespace glassfin
