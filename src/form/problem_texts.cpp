#include "form/problem_texts.h"

#include "case/problem_words.h"
#include "form/utf8_text.h"

namespace glassfin::form {
QString systemReason(int error) {
    return fromUtf8(systemReasonInChinese(error));
}

QString writeProblem(const QFileDevice& file, int error) {
    if (error != 0) {
        return systemReason(error);
    }
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return "磁盘已满或系统资源不足";
    case QFileDevice::OpenError:
        return "无法创建文件";
    case QFileDevice::PermissionsError:
        return "没有权限";
    case QFileDevice::RenameError:
        return "无法替换原有的文件";
    default:
        return "写入失败";
    }
}

QString fileReadProblem(const FileRead& read) {
    switch (read.fault) {
    case FileFault::None:
        return {};
    case FileFault::Missing:
        return "文件不存在。";
    case FileFault::NotAFile:
        return "不是普通文件（是文件夹、设备或管道）。";
    case FileFault::TooLarge:
        return "文件大于 256 MB，不是 glassfin 案例或计算书。";
    case FileFault::Unreadable:
        break;
    }
    return read.error ? QString("无法读取文件：%1。").arg(systemReason(read.error))
                      : QString("无法读取文件。");
}

QString caseProblemText(const CaseProblem& p) {
    return fromUtf8(caseProblemInChinese(p));
}

QString caseOfFileProblem(const CaseOfFile& read) {
    switch (read.reportFault) {
    case CarriedCaseFault::NotDocx:
        return "不是 Word 文档（.docx），也不是案例文件。";
    case CarriedCaseFault::Damaged:
        return "计算书已损坏或无法读取。";
    case CarriedCaseFault::NoCase:
        return "该计算书中没有保存案例（它不是由 glassfin 写出的，或写出它的 glassfin "
               "版本还不在计算书中保存案例）。";
    case CarriedCaseFault::None:
        break;
    }
    // A file that is not text from its first character on (a picture renamed .gfcase) is no
    // case at all: its JSON column would say nothing to the engineer.
    const CaseProblem& p = read.entry.problem;
    if (!read.fromReport && p.fault == CaseFault::NotJson && p.line == 1 && p.column == 1) {
        return "不是 glassfin 案例文件（文件开头不是案例的 JSON 文本）。";
    }
    QString problem = caseProblemText(p);
    return read.fromReport ? "计算书中保存的案例无法读取：" + problem : problem;
}

} // namespace glassfin::form
