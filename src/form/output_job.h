#pragma once
// An output job (a document made and written to its file) run off the GUI thread: a progress
// dialog with 取消 shows once it takes a moment, and the window's event loop goes on meanwhile.
// 输 出, 导出PDF… and the façade book's 计算书 all run their writing through it.

#include "report/write_progress.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <functional>

class QWidget;

namespace glassfin::form {

// What a job and the dialog share: how far the job is, and whether 取消 was pressed.
class OutputJobControl {
  public:
    // For a document writer: tells the share done; false once cancelled.
    WriteProgress progress() {
        return [this](double done) {
            permille_ = static_cast<int>(std::clamp(done, 0.0, 1.0) * 1000);
            return !cancelled_;
        };
    }
    // Stops the job with WriteCancelled when 取消 was pressed: before it commits its file.
    void stopIfCancelled() const {
        if (cancelled_) {
            throw WriteCancelled();
        }
    }
    void cancel() { cancelled_ = true; }
    int permille() const { return permille_; }

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<int> permille_{0};
};

enum class JobEnd { finished, cancelled };

// Said when the engineer cancelled: nothing was written.
inline constexpr const char* outputCancelledText = "已取消输出,没有写入计算书。";

// Runs `job` on a thread of its own and returns once it has ended: cancelled when it stopped
// with WriteCancelled, finished otherwise (a job that committed its file before 取消 reached it
// has finished). Rethrows anything else the job threw. The dialog is modal over `parent`, the
// active window when null; `label` says what is being written.
JobEnd runOutputJob(const QString& label, const std::function<void(OutputJobControl&)>& job,
                    QWidget* parent = nullptr);

} // namespace glassfin::form
