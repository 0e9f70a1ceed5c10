// Output jobs off the GUI thread: the window's event loop goes on while a book is written,
// 取消 leaves no file and no earlier book touched, and a failure comes back to the window.

#include "form/output_job.h"
#include "form/pdf_export.h"
#include "form/word_processor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <stdexcept>

using namespace glassfin;
using namespace glassfin::form;

namespace {

const PackageMetadata metadata{"滨江大厦全玻幕墙设计计算书", "2021", "JGJ102-2003",
                               std::string(R"({"basis": "2021"})")};

// A book long enough that writing it takes more than a moment.
book::Book longBook(int paragraphs) {
    book::Book b;
    b.cover.project = "滨江大厦";
    for (int i = 0; i < paragraphs; ++i) {
        b.paragraph("风荷载标准值 wk=1.122kN/m²,面板强度 σ=12.5N/mm²,第 " + std::to_string(i) +
                    " 段。");
    }
    return b;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Presses 取消 on the progress dialog as soon as it shows.
class Canceller : public QObject {
  public:
    Canceller() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(w);
                if (dialog && dialog->isVisible() && !pressed) {
                    pressed = true;
                    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                        if (b->text() == "取消") {
                            b->click();
                        }
                    }
                }
            }
        });
        timer_.start(10);
    }
    bool pressed = false;

  private:
    QTimer timer_;
};

} // namespace

class OutputJobTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

  private slots:
    // The job can only end once a timer of the GUI thread has fired.
    void theEventLoopRunsWhileAJobRuns() {
        std::atomic<bool> fired = false;
        QTimer::singleShot(20, [&] { fired = true; });
        bool seen = false;
        JobEnd end = runOutputJob("正在生成计算书…", [&](OutputJobControl&) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!fired && std::chrono::steady_clock::now() < until) {
                QThread::msleep(1);
            }
            seen = fired;
        });
        QCOMPARE(end, JobEnd::finished);
        QVERIFY(seen);
    }

    // State: a PDF book of many pages written by 导出PDF…'s hand-over. Expected: the window's
    // timers fire while it is written, and the book is saved whole.
    void aPdfBookIsWrittenWhileTheWindowGoesOn() {
        QString folder = dir.filePath("written");
        PdfFileHandOver pdfs(folder);
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
        ticking.start(1);
        std::optional<Message> problem = pdfs.handOverBook(longBook(3000), metadata);
        ticking.stop();
        QVERIFY2(!problem, problem ? problem->text.c_str() : "");
        QVERIFY2(ticks > 0, "the event loop stood still while the book was written");
        QStringList files = filesIn(folder);
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].endsWith(".pdf"));
        QFile pdf(QDir(folder).filePath(files[0]));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }

    // State: a folder holding an earlier book. Action: 取消 while the next is written, by the
    // PDF writer and by a job at the moment it would name its file. Expected: cancelled, the
    // folder as it was (no partial file, no temporary left), the earlier book's bytes intact.
    void cancelLeavesNoFileAndTheEarlierBookUntouched() {
        QString folder = dir.filePath("cancelled");
        QVERIFY(QDir().mkpath(folder));
        QString earlier = QDir(folder).filePath("滨江大厦全玻幕墙设计计算书.pdf");
        {
            QFile f(earlier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.5 the earlier book");
        }
        {
            PdfFileHandOver pdfs(folder);
            Canceller canceller;
            std::optional<Message> said = pdfs.handOverBook(longBook(40000), metadata);
            QVERIFY(canceller.pressed);
            QVERIFY(said);
            QCOMPARE(said->text, std::string(outputCancelledText));
            QVERIFY(pdfs.location().empty());
        }
        {
            Canceller canceller;
            JobEnd end = runOutputJob("正在生成计算书…", [&](OutputJobControl& job) {
                WriteProgress progress = job.progress();
                auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (progress(0.5) && std::chrono::steady_clock::now() < until) {
                    QThread::msleep(5);
                }
                saveReportBytes("%PDF-1.5 the next book", "滨江大厦全玻幕墙设计计算书", folder,
                                ".pdf", progress);
            });
            QVERIFY(canceller.pressed);
            QCOMPARE(end, JobEnd::cancelled);
        }
        QCOMPARE(filesIn(folder), QStringList{"滨江大厦全玻幕墙设计计算书.pdf"});
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("%PDF-1.5 the earlier book"));
    }

    // A writer that fails says so to the window, which goes on.
    void aFailureComesBackToTheWindow() {
        bool caught = false;
        try {
            runOutputJob("正在生成计算书…",
                         [](OutputJobControl&) { throw std::runtime_error("磁盘已满"); });
        } catch (const std::runtime_error& e) {
            caught = std::string(e.what()) == "磁盘已满";
        }
        QVERIFY(caught);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY(!(qobject_cast<QProgressDialog*>(w) && w->isVisible()));
        }
    }
};

QTEST_MAIN(OutputJobTest)
#include "output_job_test.moc"
