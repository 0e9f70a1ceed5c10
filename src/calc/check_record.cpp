#include "check_record.h"

namespace glassfin {

CheckRecord checkRecord(std::string_view id, std::string_view what, std::string_view clause,
                        double demand, double capacity, AtEquality atEquality) {
    CheckRecord r{id, what, clause, demand, capacity};
    r.ratio = demand / capacity;
    r.passes = atEquality == AtEquality::Passes ? demand <= capacity : demand < capacity;
    return r;
}

CheckRecord advisoryRecord(std::string_view id, std::string_view what, std::string_view clause,
                           double demand, double capacity) {
    CheckRecord r = checkRecord(id, what, clause, demand, capacity);
    r.advisory = true;
    return r;
}

bool allPass(std::span<const CheckRecord> records) {
    for (const CheckRecord& r : records) {
        if (!r.advisory && !r.passes) {
            return false;
        }
    }
    return true;
}

const CheckRecord* governing(std::span<const CheckRecord> records) {
    const CheckRecord* worst = nullptr;
    auto rank = [](const CheckRecord& r) { return r.advisory ? 0 : r.passes ? 1 : 2; };
    for (const CheckRecord& r : records) {
        if (!worst || rank(r) > rank(*worst) ||
            (rank(r) == rank(*worst) && r.ratio > worst->ratio)) {
            worst = &r;
        }
    }
    return worst;
}

const CheckRecord* findRecord(std::span<const CheckRecord> records, std::string_view id) {
    for (const CheckRecord& r : records) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

} // namespace glassfin
