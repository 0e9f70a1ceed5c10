#include "form/problem_texts.h"

#include "case/case_json.h"
#include "case/text_excerpt.h"
#include "form/utf8_text.h"

#include <cerrno>

namespace glassfin::form {
namespace {

// A text the file gave, short enough for a message.
QString shown(const std::string& text) {
    return fromUtf8(excerpt(text));
}

QString jsonMistake(JsonFault fault) {
    switch (fault) {
    case JsonFault::EndOfInput:
        return "案例还没有结束文件就结束了（缺少“}”或引号？）";
    case JsonFault::Comment:
        return "JSON 中不能写注释（// 或 /* */）";
    case JsonFault::TrailingComma:
        return "“}”或“]”前多了一个逗号";
    case JsonFault::ControlCharacter:
        return "文本的引号没有闭合，或文本中有未转义的控制字符";
    case JsonFault::Syntax:
        break;
    }
    return "这里不符合 JSON 的写法（缺少引号、逗号或冒号？）";
}

} // namespace

QString systemReason(int error) {
    switch (error) {
    case ENOENT:
        return "文件或文件夹不存在";
    case EACCES:
    case EPERM:
        return "没有权限";
    case EROFS:
        return "文件系统是只读的";
    case ENOSPC:
        return "磁盘已满";
#ifdef EDQUOT
    case EDQUOT:
        return "超出了磁盘配额";
#endif
    case EFBIG:
        return "文件超过了系统允许的大小";
    case ENAMETOOLONG:
        return "文件名太长";
#ifdef ELOOP
    case ELOOP:
        return "符号链接的层数太多";
#endif
    case EISDIR:
        return "这是一个文件夹";
    case ENOTDIR:
        return "路径中的某一项不是文件夹";
    case EIO:
        return "读写设备时出错";
    case EBUSY:
    case ETXTBSY:
        return "文件正被占用";
    case EMFILE:
    case ENFILE:
        return "打开的文件太多";
    case ENOMEM:
        return "内存不足";
    case EEXIST:
        return "文件已存在";
    default:
        return QString("系统错误（错误号 %1）").arg(error);
    }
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
    using glassfin::CaseFault;
    switch (p.fault) {
    case CaseFault::None:
        return {};
    case CaseFault::NoCase:
        return "文件中没有案例。";
    case CaseFault::NulByte:
        return QString("第 %1 行第 %2 字节是空字符（NUL），JSON 文本中不能有它。")
            .arg(p.line)
            .arg(p.column);
    case CaseFault::LineTooLong:
        return QString("第 %1 行超过 16 MB，不是案例。").arg(p.line);
    case CaseFault::CaseTooLong:
        return QString("从第 %1 行起的案例超过 16 MB。").arg(p.line);
    case CaseFault::ReadFailed:
        return QString("从第 %1 行起无法读取文件。").arg(p.line);
    case CaseFault::NotJson:
        return QString("第 %1 行第 %2 列 JSON 格式有误：%3。")
            .arg(p.line)
            .arg(p.column)
            .arg(jsonMistake(p.json));
    case CaseFault::NotObject:
        return "案例必须是一个 JSON 对象（{ … }）。";
    case CaseFault::WrongType:
        return QString("字段“%1”的值必须是文本或数字。").arg(shown(p.key));
    case CaseFault::GivenTwice:
        return QString("字段“%1”出现了两次。").arg(shown(p.key));
    case CaseFault::UnknownField:
        return QString("案例中有未知的字段“%1”。").arg(shown(p.key));
    case CaseFault::NewerVersion:
        return QString("这个案例来自更新版本的 glassfin（案例版本 %1，本程序只能读取到版本 %2，"
                       "其中的字段“%3”本程序不认识），没有读取。")
            .arg(shown(p.value))
            .arg(caseVersion)
            .arg(shown(p.key));
    case CaseFault::WrongFormat:
        return QString("字段 format 的值“%1”不是“%2”，这不是 glassfin 案例文件。")
            .arg(shown(p.value), fromUtf8(caseFormat));
    case CaseFault::BadVersion:
        return QString("字段 version 的值“%1”不是从 1 起的整数。").arg(shown(p.value));
    case CaseFault::SeveralCases:
        return QString("文件中有 %1 个案例，窗口一次只能打开一个（可用 glassfin-cli 逐个计算）。")
            .arg(p.count);
    }
    return "不是案例。";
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
