#pragma once
// Reads the case lines of a batch: a plain line (a flat object of known fields, each given
// once as a text or a number) by a fast parser, any other by readCase, which says where and
// why a line can't be read. Either way the fields are those readCase would give.

#include "case/case_file.h"

#include <memory>

namespace glassfin {

class CaseLineReader {
  public:
    CaseLineReader();
    ~CaseLineReader();
    CaseLineReader(const CaseLineReader&) = delete;
    CaseLineReader& operator=(const CaseLineReader&) = delete;
    CaseLineReader(CaseLineReader&&) noexcept;
    CaseLineReader& operator=(CaseLineReader&&) noexcept;

    CaseEntry read(const CaseText& text);

  private:
    struct Parser;
    std::unique_ptr<Parser> parser_; // with its buffers, reused from line to line
};

} // namespace glassfin
