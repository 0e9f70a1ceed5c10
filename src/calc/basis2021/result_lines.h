#pragma once
// The window's verdict lines of the 2021 basis, one per check record: value and limit with
// their units, the ratio and the verdict, the governing check first.

#include "calc/checks/check_record.h"
#include "calc/interfaces/command_interfaces.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// "σ=12.34N/mm²≤fg=84N/mm²  比值0.147 大片玻璃强度满足"; `fails` sets a failing check apart.
using ResultLine2021 = ResultLine;

// The two result labels of the window.
struct ResultLines2021 {
    ResultLines panel;
    ResultLines finAndSealant;
};

ResultLine2021 resultLine2021(const CheckRecord& record);

// The lines of a group of records: the governing record first, the others in their order.
ResultLines resultLines2021(std::span<const CheckRecord> records);

ResultLines2021 resultLines2021(std::span<const CheckRecord> panelRecords,
                                std::span<const CheckRecord> finAndSealantRecords);

} // namespace glassfin
