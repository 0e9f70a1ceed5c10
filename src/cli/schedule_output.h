#pragma once
// Where a schedule's results go as its rows run, so that a schedule of a million rows is never
// held whole: standard output a block at a time, or a new file beside the one named, which
// takes its name when the last row is written (the old file stays whole until then).

#include <functional>
#include <optional>
#include <string>

namespace glassfin::cli {

// Hands over what `out` holds so far to standard output, and empties it.
using OutputFlush = std::function<void(std::string& out)>;

class ScheduleOutput {
  public:
    // `target` as -o names it: empty or "-" for `out` (flushed by `flush` when given). A
    // FIFO, device or link is written as writeOutput writes it, when the results are whole.
    ScheduleOutput(std::string target, std::string& out, OutputFlush flush);
    ~ScheduleOutput();
    ScheduleOutput(const ScheduleOutput&) = delete;
    ScheduleOutput& operator=(const ScheduleOutput&) = delete;

    // Where the next bytes are added.
    std::string& buffer() { return *buffer_; }
    // Hands the buffer over when it has grown; why the file can't be written, when it can't.
    std::optional<std::string> drain();
    // Everything written, the file given its name.
    std::optional<std::string> finish();

  private:
    std::optional<std::string> writeBlock();

    std::string target_;
    std::string* buffer_;
    std::string own_; // the buffer of a file target
    OutputFlush flush_;
    bool spooled_ = false; // written to a temporary file beside the target
    int fd_ = -1;
    std::string temporary_;
};

} // namespace glassfin::cli
