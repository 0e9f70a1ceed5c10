#pragma once
// The window's verdict lines of the 2021 basis, one per check record: value and limit with
// their units, the ratio and the verdict, the governing check first.

#include "calc/checks/check_record.h"
#include "calc/interfaces/command_interfaces.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin::basis2021 {

// "σ=12.34N/mm²≤fg=84N/mm²  比值0.147 大片玻璃强度满足"; `fails` sets a failing check apart.

// The two result labels of the window.
struct ResultLabels {
    ResultLines panel;
    ResultLines finAndSealant;
};

ResultLine resultLine(const CheckRecord& record);

// The lines of a group of records: the governing record first, the others in their order.
ResultLines resultLines(std::span<const CheckRecord> records);
// The same lines, each given to `line` as it is written: nothing is held.
void visitResultLines(std::span<const CheckRecord> records, const LineSink& line);
// The same lines added to `lines`, whose room is reused.
void writeResultLines(ResultLines& lines, std::span<const CheckRecord> records);

ResultLabels resultLines(std::span<const CheckRecord> panelRecords,
                         std::span<const CheckRecord> finAndSealantRecords);

} // namespace glassfin::basis2021
