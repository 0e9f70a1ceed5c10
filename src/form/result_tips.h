#pragma once
// Why the results shown are not those of the case as it stands: the tooltips of grey lines.

namespace glassfin::form {

inline constexpr const char* staleResultsTip = "输入已修改,请重新计算";
inline constexpr const char* basisChangedTip = "计算依据已更改,请重新计算";
inline constexpr const char* calculatingTip = "正在计算,以上不是本次计算的结果";
inline constexpr const char* cancelledTip =
    "玻璃肋的选取已取消,计算未完成,以上不是当前输入的结果,请重新计算";
// Followed by the message that stopped the run.
inline constexpr const char* stoppedTipLead = "计算未完成,以上不是当前输入的结果:";

// The case's verdict line after a 计 算 that did not reach its end, until one does.
inline constexpr const char* cancelledVerdict = "计算未完成(已取消)";
inline constexpr const char* stoppedVerdictLead = "计算未完成(";
inline constexpr const char* stoppedVerdictEnd = ")";

} // namespace glassfin::form
