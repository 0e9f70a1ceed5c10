#pragma once
// How far a document's writer has gone, for a window that shows it and may stop it.

#include <functional>
#include <stdexcept>

namespace glassfin {

// Told the share of the document written so far, from 0 to 1; answers false once the engineer
// has cancelled, and the writer then stops with WriteCancelled. Empty: no one asks.
using WriteProgress = std::function<bool(double done)>;

struct WriteCancelled : std::runtime_error {
    WriteCancelled() : std::runtime_error("cancelled") {}
};

// Tells `progress` and stops the writer when it answers false.
inline void reportProgress(const WriteProgress& progress, double done) {
    if (progress && !progress(done)) {
        throw WriteCancelled();
    }
}

} // namespace glassfin
