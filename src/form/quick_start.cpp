#include "form/quick_start.h"

#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace glassfin::form {

QWidget* showQuickStart(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName("QuickStartDialog");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("glassfin 快速入门");
    auto* text = new QTextBrowser(dialog);
    text->setObjectName("QuickStartText");
    text->setOpenExternalLinks(true);
    text->setSearchPaths({":/docs"}); // where its pictures are
    QFile guide(":/docs/quickstart.md");
    if (guide.open(QIODevice::ReadOnly)) {
        text->setMarkdown(QString::fromUtf8(guide.readAll()));
    }
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    // As wide as its widest picture, the schedule window of 900 pixels.
    dialog->resize(940, 680);
    dialog->show();
    return dialog;
}

} // namespace glassfin::form
