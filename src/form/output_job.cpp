/*
 * Runs a job on a worker thread while the calling thread waits in a local event loop that keeps
 * the progress dialog alive. The two sides share the control: the job stores its permille and
 * reads the cancel flag, a timer copies the permille to the dialog, and 取消 sets the flag. How the
 * job ended is read only after the thread is joined.
 */
#include "form/output_job.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <exception>
#include <memory>

namespace glassfin::form {
namespace {

// A job that ends sooner shows no dialog at all.
constexpr int dialogDelayMs = 400;
constexpr int progressTickMs = 50;

} // namespace

JobEnd runOutputJob(const QString& label, const std::function<void(OutputJobControl&)>& job,
                    QWidget* parent) {
    OutputJobControl control;
    std::exception_ptr failure;
    bool cancelled = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            job(control);
        } catch (const WriteCancelled&) {
            cancelled = true;
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over and rethrown to the caller.
            failure = std::current_exception();
        }
    }));

    QProgressDialog dialog(label, "取消", 0, 1000, parent ? parent : QApplication::activeWindow());
    dialog.setObjectName("OutputProgress");
    dialog.setWindowTitle("输出计算书");
    // Nothing else is started while a document is being written; the window still repaints.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(dialogDelayMs);
    // At 1000 the dialog would otherwise reset and hide itself, though the job may still have work
    // to do.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { control.cancel(); });

    QEventLoop loop;
    // Connected before the thread starts, so even a job that ends at once quits the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        if (!dialog.wasCanceled()) {
            dialog.setValue(control.permille());
        }
    });
    tick.start(progressTickMs);
    thread->start();
    loop.exec();
    thread->wait();
    tick.stop();
    dialog.reset();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return cancelled ? JobEnd::cancelled : JobEnd::finished;
}

} // namespace glassfin::form
