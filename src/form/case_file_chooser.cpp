#include "form/case_file_chooser.h"

#include <QFileDialog>

namespace glassfin::form {

QString FileDialogChooser::openPath(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(
        parent, "打开案例", folder,
        "案例或计算书 (*.gfcase *.docx);;案例 (*.gfcase);;计算书 (*.docx);;所有文件 (*)");
}

QString FileDialogChooser::savePath(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, "另存为", suggested, "案例 (*.gfcase)");
}

QString FileDialogChooser::reportFolder(QWidget* parent, const QString& suggested) {
    return QFileDialog::getExistingDirectory(parent, "选择计算书保存的文件夹", suggested);
}

} // namespace glassfin::form
