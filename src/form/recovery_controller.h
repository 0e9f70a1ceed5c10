#pragma once
// The window's crash protection: a recovery copy kept while the case holds unsaved changes,
// written at most once a second, and at start-up the copy a crashed window left, offered.

#include "case/case_file.h"
#include "case/schedule.h"
#include "form/recovery_copy.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <optional>
#include <string>

class QTimer;
class QWidget;

namespace glassfin::form {

// A case a crashed window left, as its copy holds it.
struct LeftCase {
    LeftCopy copy;
    CaseFields fields;
    Schedule schedule;
};

class RecoveryController : public QObject {
    Q_OBJECT

  public:
    // What a copy is written of: whether the case holds unsaved changes, the case as a case
    // file holds it, and the file it belongs to (empty when none).
    struct Case {
        std::function<bool()> modified;
        std::function<std::string()> json;
        std::function<QString()> origin;
    };
    RecoveryController(QWidget* window, Case source);
    ~RecoveryController() override;

    // The case changed: the copy follows within a second.
    void keep();
    // Writes the copy now; false when it could not be written (the engineer is told, once
    // until a write works again).
    bool write();
    // The case is saved, begun afresh or closed: no copy is left to offer.
    void remove();
    // The window closes cleanly.
    void stop();

    // The newest left case the engineer chose to restore, after saying which copies can't be
    // restored; none when there is none or it was declined (a declined copy is gone).
    std::optional<LeftCase> offer();
    // The window could not hold the case chosen: said, and its copy kept.
    void notRestored(const LeftCase& left, const QString& problem);
    // The window holds the case chosen: its copy goes once this window's own holds it.
    void restored(const LeftCase& left);

  private:
    QWidget* window_;
    Case case_;
    RecoveryCopy copy_;
    QTimer* timer_;
    QElapsedTimer sinceWrite_;
    bool failureTold_ = false; // since the last write that worked
};

} // namespace glassfin::form
