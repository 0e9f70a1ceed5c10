/*
 * Turns fault enums and system error numbers into the Chinese wording shown to users. The
 * functions keep no state: a switch picks the wording, and text after it answers a value that no
 * case returned for. A case problem is a full sentence ending in "。", while the other functions
 * give phrases without a full stop, for the caller to build into a message. Keys and values taken
 * from a case pass through excerpt before they are quoted.
 */
#include "case/problem_words.h"

#include "case/case_json.h"
#include "case/text_excerpt.h"

#include <cerrno>

namespace glassfin {
namespace {

// The phrase carries no full stop, because caseProblemInChinese puts the place before it and "。"
// after it.
std::string jsonMistake(JsonFault fault) {
    switch (fault) {
    case JsonFault::EndOfInput:
        return "案例还没有结束文件就结束了（缺少“}”或引号？）";
    case JsonFault::Comment:
        return "JSON 中不能写注释（// 或 /* */）";
    case JsonFault::TrailingComma:
        return "“}”或“]”前多了一个逗号";
    case JsonFault::ControlCharacter:
        return "文本的引号没有闭合，或文本中有未转义的控制字符";
    // Syntax shares the general answer after the switch; without a default label, a compiler that
    // warns about unhandled enumerators can point out a new JsonFault.
    case JsonFault::Syntax:
        break;
    }
    return "这里不符合 JSON 的写法（缺少引号、逗号或冒号？）";
}

} // namespace

std::string systemReasonInChinese(int error) {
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
    // EDQUOT and ELOOP are not defined on every platform, so their cases are compiled only where
    // the macro exists.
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
    // A number without wording of its own is kept in the text so that it can be looked up: 9999
    // gives "系统错误（错误号 9999）".
    default:
        return "系统错误（错误号 " + std::to_string(error) + "）";
    }
}

// The fault decides which members of p are read: line and column for places, key and value for
// fields, count for several cases.
std::string caseProblemInChinese(const CaseProblem& p) {
    auto n = [](int number) { return std::to_string(number); };
    using glassfin::CaseFault;
    switch (p.fault) {
    // No fault gives an empty string, not the fallback sentence at the end.
    case CaseFault::None:
        return {};
    case CaseFault::NoCase:
        return "文件中没有案例。";
    // The column is worded as a byte position here, but as a column (列) for NotJson.
    case CaseFault::NulByte:
        return "第 " + n(p.line) + " 行第 " + n(p.column) +
               " 字节是空字符（NUL），JSON 文本中不能有它。";
    case CaseFault::LineTooLong:
        return "第 " + n(p.line) + " 行超过 16 MB，不是案例。";
    case CaseFault::CaseTooLong:
        return "从第 " + n(p.line) + " 行起的案例超过 16 MB。";
    case CaseFault::ReadFailed:
        return "从第 " + n(p.line) + " 行起无法读取文件。";
    case CaseFault::NotJson:
        return "第 " + n(p.line) + " 行第 " + n(p.column) + " 列 JSON 格式有误：" +
               jsonMistake(p.json) + "。";
    case CaseFault::NotObject:
        return "案例必须是一个 JSON 对象（{ … }）。";
    case CaseFault::WrongType:
        return "字段“" + excerpt(p.key) + "”的值必须是文本或数字。";
    case CaseFault::GivenTwice:
        return "字段“" + excerpt(p.key) + "”出现了两次。";
    case CaseFault::UnknownField:
        return "案例中有未知的字段“" + excerpt(p.key) + "”。";
    // Here value is the version the case states and key is the field that this program does not
    // know.
    case CaseFault::NewerVersion:
        return "这个案例来自更新版本的 glassfin（案例版本 " + excerpt(p.value) +
               "，本程序只能读取到版本 " + n(caseVersion) + "，其中的字段“" + excerpt(p.key) +
               "”本程序不认识），没有读取。";
    case CaseFault::WrongFormat:
        return "字段 format 的值“" + excerpt(p.value) + "”不是“" + std::string(caseFormat) +
               "”，这不是 glassfin 案例文件。";
    case CaseFault::BadVersion:
        return "字段 version 的值“" + excerpt(p.value) + "”不是从 1 起的整数。";
    case CaseFault::SeveralCases:
        return "文件中有 " + std::to_string(p.count) +
               " 个案例，窗口一次只能打开一个（可用 glassfin-cli 逐个计算）。";
    }
    return "不是案例。";
}

std::string cityTableProblemInChinese(const CityTableProblem& p) {
    // Built ahead of the switch, but used only by the two faults that have a position in the file:
    // undecodable text and a NUL byte.
    std::string at = "第 " + std::to_string(p.line) + " 行第 " + std::to_string(p.byte) + " 字节";
    switch (p.fault) {
    case CityTableFault::Missing:
        return "文件不存在";
    case CityTableFault::NotAFile:
        return "不是普通文件";
    case CityTableFault::TooLarge:
        return "文件超过 16 MB";
    case CityTableFault::Unreadable:
        return "文件无法打开或读取";
    case CityTableFault::Undecodable:
        return at + "既不是 UTF-8 也不是 GB18030 编码";
    case CityTableFault::NulByte:
        return at + "是空字符（NUL），不是文本文件";
    }
    return "文件无法读取";
}

} // namespace glassfin
