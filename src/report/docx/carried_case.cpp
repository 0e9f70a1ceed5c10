#include "report/docx/carried_case.h"

#include "report/docx/docx_package.h"

#include <libxml/parser.h>
#include <zip.h>

#include <memory>
#include <variant>

namespace glassfin {
namespace {

// All parts read together are capped too, so that entries that share one member (a zip bomb)
// inflate it a bounded number of times.
constexpr zip_uint64_t partLimit = carriedCaseLimit;
constexpr zip_uint64_t inflatedLimit = 2 * partLimit;

struct ZipDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipDeleter>;

// The zip archive over bytes held by the caller; null when they are no zip archive.
Archive openArchive(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
    }
    return archive;
}

bool hasMainDocument(zip_t* archive) {
    return zip_name_locate(archive, "word/document.xml", 0) >= 0;
}

struct Damage {
    std::string detail;
};

// The whole content of one part, its CRC checked; `budget` is what may still be inflated.
std::variant<std::string, Damage> partText(zip_t* archive, zip_uint64_t index,
                                           zip_uint64_t& budget) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return Damage{"a part's entry can't be read"};
    }
    // The two methods a Word document may use; anything else Word could not open either.
    if (!(stat.valid & ZIP_STAT_COMP_METHOD) ||
        (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)) {
        return Damage{"a part is compressed by a method Word documents do not use"};
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return Damage{"a part is encrypted"};
    }
    if (stat.size > partLimit) {
        return Damage{"a custom XML part is larger than 16 MB"};
    }
    if (stat.size > budget) {
        return Damage{"its custom XML parts hold more than 32 MB"};
    }
    budget -= stat.size;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0),
                                                           zip_fclose);
    if (!file) {
        return Damage{std::string("a part can't be opened: ") + zip_strerror(archive)};
    }
    // One byte more than the part should hold: the read that finds its end checks the CRC,
    // and a part that inflates to more than its entry says is caught.
    std::string text(static_cast<std::size_t>(stat.size) + 1, '\0');
    zip_uint64_t got = 0;
    while (got < text.size()) {
        zip_int64_t n = zip_fread(file.get(), text.data() + got, text.size() - got);
        if (n < 0) {
            return Damage{std::string("a part can't be read: ") + zip_file_strerror(file.get())};
        }
        if (n == 0) {
            break;
        }
        got += static_cast<zip_uint64_t>(n);
    }
    if (got != stat.size) {
        return Damage{"a part's size differs from its entry"};
    }
    text.resize(static_cast<std::size_t>(got));
    return text;
}

std::string_view text(const xmlChar* s) {
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

// Reads a custom XML part through the parser's callbacks, building no tree: another
// program's part is left at its first element, and the first error ends the parse (the
// parser would go on to report every later one, which a part of 8 M "&" makes slow).
class CasePartReader {
  public:
    std::variant<std::optional<std::string>, Damage> read(const std::string& xml) {
        xmlSAXHandler sax{};
        sax.initialized = XML_SAX2_MAGIC;
        sax.startElementNs = &CasePartReader::start;
        sax.endElementNs = &CasePartReader::end;
        sax.characters = &CasePartReader::characters;
        sax.cdataBlock = &CasePartReader::characters;
        sax.internalSubset = &CasePartReader::documentType;
        sax.serror = &CasePartReader::error;
        std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> context(
            xmlCreatePushParserCtxt(&sax, this, nullptr, 0, nullptr), xmlFreeParserCtxt);
        if (!context) {
            return Damage{"a custom XML part can't be read"};
        }
        context_ = context.get();
        // No entity is expanded and nothing is fetched: the text is what the part holds. The
        // part is within carriedCaseLimit already, so libxml2's own cap on one text (10 MB)
        // is lifted: else a case the writer takes would be damaged for the reader.
        xmlCtxtUseOptions(context_, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                        XML_PARSE_HUGE);
        xmlParseChunk(context_, xml.data(), static_cast<int>(xml.size()), 1);
        if (anotherRoot_) {
            return std::optional<std::string>();
        }
        if (damage_) {
            return Damage{*damage_};
        }
        if (failed_ || !context_->wellFormed || !isCase_) {
            return Damage{"a custom XML part is not well-formed XML"};
        }
        return std::optional<std::string>(std::move(text_));
    }

  private:
    static CasePartReader& of(void* user) { return *static_cast<CasePartReader*>(user); }
    void stop(std::optional<std::string> damage = std::nullopt) {
        if (damage && !damage_) {
            damage_ = std::move(damage);
        }
        xmlStopParser(context_);
    }
    static void start(void* user, const xmlChar* localName, const xmlChar*, const xmlChar* uri, int,
                      const xmlChar**, int, int, const xmlChar**) {
        CasePartReader& r = of(user);
        if (r.depth_++ > 0) {
            return r.stop("the case part holds more than text");
        }
        r.isCase_ = text(localName) == caseElement && text(uri) == caseNamespace;
        if (!r.isCase_) {
            r.anotherRoot_ = true;
            r.stop();
        }
    }
    static void end(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
        --of(user).depth_;
    }
    static void characters(void* user, const xmlChar* characters, int length) {
        CasePartReader& r = of(user);
        if (r.depth_ == 1) {
            r.text_.append(reinterpret_cast<const char*>(characters),
                           static_cast<std::size_t>(length));
        }
    }
    static void documentType(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
        of(user).stop("a custom XML part declares a document type");
    }
    static void error(void* user, xmlErrorPtr) {
        CasePartReader& r = of(user);
        r.failed_ = true;
        r.stop();
    }

    xmlParserCtxt* context_ = nullptr;
    int depth_ = 0;
    bool isCase_ = false;
    bool anotherRoot_ = false;
    bool failed_ = false;
    std::optional<std::string> damage_;
    std::string text_;
};

// The case text of a custom XML part; no value when the part is another program's.
std::variant<std::optional<std::string>, Damage> caseOfPart(const std::string& xml) {
    return CasePartReader().read(xml);
}

} // namespace

bool looksLikeZip(std::string_view bytes) {
    return bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
}

bool isDocx(std::string_view bytes) {
    auto archive = openArchive(bytes);
    return archive && hasMainDocument(archive.get());
}

CarriedCase carriedCase(std::string_view docxBytes) {
    auto archive = openArchive(docxBytes);
    if (!archive) {
        return looksLikeZip(docxBytes)
                   ? CarriedCase{std::nullopt, CarriedCaseFault::Damaged, "not a readable zip"}
                   : CarriedCase{std::nullopt, CarriedCaseFault::NotDocx, {}};
    }
    if (!hasMainDocument(archive.get())) {
        return {std::nullopt, CarriedCaseFault::NotDocx, {}};
    }
    zip_uint64_t budget = inflatedLimit;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive.get(), index, 0);
        std::string_view name = rawName ? rawName : "";
        // Only the custom XML parts can hold the case; nothing else is inflated.
        if (!name.starts_with("customXml/item") || !name.ends_with(".xml") ||
            name.starts_with("customXml/itemProps")) {
            continue;
        }
        auto part = partText(archive.get(), index, budget);
        if (auto* damage = std::get_if<Damage>(&part)) {
            return {std::nullopt, CarriedCaseFault::Damaged, std::move(damage->detail)};
        }
        auto found = caseOfPart(std::get<std::string>(part));
        if (auto* damage = std::get_if<Damage>(&found)) {
            return {std::nullopt, CarriedCaseFault::Damaged, std::move(damage->detail)};
        }
        if (auto& text = std::get<std::optional<std::string>>(found)) {
            return {std::move(*text), CarriedCaseFault::None, {}};
        }
    }
    return {std::nullopt, CarriedCaseFault::NoCase, {}};
}

CaseOfFile caseOfFile(std::string_view bytes) {
    CaseOfFile read;
    if (!looksLikeZip(bytes)) {
        read.entry = readSingleCase(bytes);
        read.caseText = std::string(bytes);
        return read;
    }
    read.fromReport = true;
    CarriedCase carried = carriedCase(bytes);
    if (!carried.json) {
        read.reportFault = carried.fault;
        read.reportDetail = std::move(carried.detail);
        return read;
    }
    read.entry = readSingleCase(*carried.json);
    read.caseText = std::move(*carried.json);
    return read;
}

} // namespace glassfin
