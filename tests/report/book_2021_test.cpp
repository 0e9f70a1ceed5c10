#include "book_2021_cases.h"
#include "report/basis2021/book.h"
#include "report/basis2021/book_drawing.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

#include "calc/checks/case_verdict.h"
#include "calc/checks/not_computed.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <regex>

namespace glassfin::book {
namespace {

using testing::bookCase;
using testing::bookCases2021;
using testing::NamedCase2021;
using testing::run2021;

Book bookOf(const NamedCase2021& named) {
    auto ran = run2021(named.fields, named.inputs, named.hr);
    return book2021::bookOf(bookCase(*ran));
}

std::vector<std::string> headings(const Book& b, HeadingLevel level) {
    std::vector<std::string> list;
    for (const Block& block : b.blocks()) {
        if (const auto* h = std::get_if<Heading>(&block); h && h->level == level) {
            list.push_back(h->text.plain());
        }
    }
    return list;
}

std::vector<std::string> paragraphs(const Book& b) {
    std::vector<std::string> list;
    for (const Block& block : b.blocks()) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            list.push_back(p->text.plain());
        }
    }
    return list;
}

std::vector<const Table*> tables(const Book& b) {
    std::vector<const Table*> list;
    for (const Block& block : b.blocks()) {
        if (const auto* t = std::get_if<Table>(&block)) {
            list.push_back(t);
        }
    }
    return list;
}

std::vector<std::string> plainRow(const TableRow& row) {
    std::vector<std::string> cells;
    for (const RichText& cell : row.cells) {
        cells.push_back(cell.plain());
    }
    return cells;
}

bool hasParagraph(const Book& b, std::string_view text) {
    for (const std::string& p : paragraphs(b)) {
        if (p == text) {
            return true;
        }
    }
    return false;
}

TEST(BookNumber, ThreeDecimalsThreeSignificantDigitsOrAPowerOfTen) {
    struct Case {
        double x;
        std::string text;
    };
    const Case cases[] = {
        {1.2345, "1.234"},       {1.2355, "1.236"},       {0, "0.000"},
        {-0.0001, "-0.000100"},  {0.1, "0.100"},          {0.3125, "0.313"},
        {-1.0625, "-1.063"},     {0.0999, "0.0999"},      {0.09996, "0.100"},
        {0.00213456, "0.00213"}, {72000, "72000.000"},    {999999.9994, "999999.999"},
        {1.08e7, "1.080×107"},   {9.9996e6, "1.000×107"}, {-2.5e-9, "-0.00000000250"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bookNumber(c.x).plain(), c.text) << c.x;
    }
    EXPECT_EQ(bookNumber(1.08e7).runs().back(), (TextRun{"7", Baseline::Superscript}));
    EXPECT_EQ(bookNumber(-1e-300 * 1e-300).plain(), "0.000");
    EXPECT_EQ(bookNumber(std::numeric_limits<double>::quiet_NaN()).plain(), "—");
    EXPECT_EQ(bookNumber(-std::numeric_limits<double>::infinity()).plain(), "—");
    EXPECT_EQ(constantText(5.0 / 32), "0.15625");
    EXPECT_EQ(constantText(1e5 * 0.72), "72000");
    EXPECT_EQ(constantText(1200.0 / (1200.0 / 60)), "60");
}

// Every fixed text, read once against the codes: headings in their order, the codes with
// their titles, the statements of the choices the book makes.
TEST(Book2021, FixedTexts) {
    Book b = bookOf(bookCases2021().front());
    EXPECT_EQ(headings(b, HeadingLevel::One),
              (std::vector<std::string>{
                  "一、设计依据", "二、设计前提", "三、基本参数", "四、计算简图", "五、风荷载",
                  "六、地震作用及荷载组合", "七、大片玻璃强度计算", "八、大片玻璃挠度计算",
                  "九、大片玻璃厚度", "十、玻璃肋计算", "十一、结构胶缝计算", "十二、自重与吊挂",
                  "十三、变形与构造", "十四、适用范围与安全", "十五、结论"}));
    EXPECT_EQ(headings(b, HeadingLevel::Two),
              (std::vector<std::string>{"1. 风压高度变化系数",
                                        "2. 阵风系数",
                                        "3. 局部体型系数",
                                        "4. 基本风压",
                                        "5. 风荷载标准值与设计值",
                                        "1. 水平地震影响系数最大值",
                                        "2. 垂直于玻璃平面的水平地震作用",
                                        "3. 荷载组合",
                                        "1. 大片玻璃强度",
                                        "1. 等效厚度与刚度",
                                        "2. 挠度",
                                        "1. 玻璃肋截面高度",
                                        "2. 玻璃肋强度",
                                        "3. 玻璃肋最小截面高度",
                                        "4. 玻璃肋挠度",
                                        "5. 玻璃肋平面外稳定",
                                        "1. 胶缝尺寸",
                                        "1. 自重",
                                        "2. 吊夹",
                                        "3. 支承结构",
                                        "1. 平面内变形",
                                        "2. 温度变形与空隙"}));
    const std::string_view fixed[] = {
        "1. JGJ102-2003《玻璃幕墙工程技术规范》",
        "2. GB50009-2012《建筑结构荷载规范》",
        "3. GB55001-2021《工程结构通用规范》",
        "4. GB55002-2021《建筑与市政工程抗震通用规范》",
        "5. GB50011-2010(2016年版)《建筑抗震设计规范》",
        "6. JGJ113-2015《建筑玻璃应用技术规程》",
        "本计算书按上列规范的现行版本计算(2021年规范); 幕墙玻璃仍按JGJ102-2003计算, "
        "JGJ113-2015第5.2.1条规定幕墙玻璃按现行幕墙规范执行。",
        "幕墙玻璃按围护结构计算(JGJ102-2003 第5.1.1条); 面板直接承受风荷载，不折减（8.3.4 "
        "不适用）。",
        "当与玻璃幕墙相邻的楼面外缘无实体墙时，应设置防撞设施(JGJ102-2003 第4.4.5条)。",
        "玻璃肋属幕墙支承构件，8.3.4 允许按从属面积 A = a·b 折减；本程序不折减，偏于安全。",
        "JGJ102-2003 5.4.1、5.4.3组合: 风荷载组合值系数ψw=1, 地震作用组合值系数ψE=0.5。",
        "本程序仅计算整根玻璃肋；采用金属件连接（拼接）的玻璃肋按 7.3.5 另行计算。",
        "面板及肋的自重由吊夹承受，胶缝不承受永久荷载（JGJ102 7.1.5），5.6.2 的 f2 验算不适用。",
        "单片玻璃承受全部荷载: wk、qEk同上。",
        "JGJ113-2015第5.2.1条规定幕墙玻璃按JGJ102执行, 故不另作许用跨度验算。",
        "大片玻璃厚度不宜小于10mm; 夹层玻璃单片厚度不应小于8mm (JGJ102-2003 7.2.1)。",
        "q取面板的荷载组合设计值: JGJ102-2003 7.3.2取风荷载设计值, "
        "抗震设计时计入面板的水平地震作用(JGJ102-2003 5.1.3)。下式为不计玻璃肋自重时的值。",
        "玻璃肋截面高度不应小于100mm (JGJ102-2003 7.3.1)。",
        "玻璃肋高度大于8m时宜、大于12m时应进行平面外稳定验算 (JGJ102-2003 7.3.7); 本工程无需验算。",
        "JGJ102-2003 第7.1.6条(强制性条文): “全玻幕墙的板面不得与其他刚性材料直接接触。板面与装修面"
        "或结构面之间的空隙不应小于8mm，且应采用密封胶密封”。",
        "围护结构阵风系数的下限 (GB55001-2021 4.6.5):",
        "局部体型系数, 墙面区(迎风面及侧面Sb区; 1.0, 计入内压0.2) (GB50009-2012 8.3.3, 表8.3.3, "
        "8.3.5):",
        "风荷载设计值, 分项系数γw=1.5 (GB55001-2021 3.1.13):",
        "水平地震作用设计值, 分项系数γEh=1.4 (GB55002-2021 4.3.2, 表4.3.2-2):",
        "硅酮结构密封胶的强度设计值 (JGJ102-2003 5.6.2):",
        "结论: 满足(7项未验算:胶缝最小厚度、胶缝变位厚度、面板吊夹承载力、玻璃肋吊夹承载力、"
        "板面空隙、槽壁空隙、吊挂玻璃下槽底空隙)。",
        "未验算的项目应另行验算, 满足后方可确认本全玻幕墙满足要求。",
    };
    for (std::string_view text : fixed) {
        EXPECT_TRUE(hasParagraph(b, text)) << text;
    }
    EXPECT_EQ(b.cover.basis, "2021年规范");
    EXPECT_EQ(b.cover.codeEditions.front(), "JGJ102-2003");
}

// The divisor is the engine's constant, never worked back from a limit that a tiny span
// has rounded.
TEST(Book2021, DeflectionLimitPrintsTheEngineDivisor) {
    for (const char* span : {"1.2", "1e-320"}) {
        SCOPED_TRACE(span);
        auto ran = run2021({{Field::a, span}});
        ASSERT_TRUE(ran);
        std::vector<std::string> limit;
        for (const std::string& p : paragraphs(book2021::bookOf(bookCase(*ran)))) {
            if (p.find("df,lim = a/") != std::string::npos) {
                limit.push_back(p);
            }
        }
        EXPECT_EQ(limit, (std::vector<std::string>{"    df,lim = a/60"}));
    }
}

TEST(Book2021, ParameterTableHoldsEveryInput) {
    Book b = bookOf(bookCases2021()[4]); // insulating, standing, laminated fin
    const Table& t = *tables(b).front();
    EXPECT_EQ(plainRow(t.header), (std::vector<std::string>{"参数", "取值"}));
    std::vector<std::vector<std::string>> rows;
    for (const TableRow& row : t.rows) {
        rows.push_back(plainRow(row));
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"工程名称", "滨江大厦"},
                        {"工程地点", "北京"},
                        {"基本风压W0", "0.45kN/m2"},
                        {"基本风压w0(采用值)", "0.450kN/m2"},
                        {"抗震设防烈度", "8度"},
                        {"设计基本地震加速度", "0.20g"},
                        {"地面粗糙度类别", "C类地区"},
                        {"计算标高Z(幕墙顶部离地面的高度)", "15m"},
                        {"风压分区", "墙角区"},
                        {"支承方式", "落地式"},
                        {"面板玻璃", "中空玻璃(钢化玻璃)"},
                        {"面板玻璃厚度", "10+10mm"},
                        {"面板短边a(玻璃肋间距)", "1.2m"},
                        {"面板长边b(玻璃肋高度, 肋的跨度h = b)", "1.5m"},
                        {"玻璃肋玻璃", "夹层玻璃(钢化玻璃)"},
                        {"玻璃肋厚度", "10+10mm"},
                        {"玻璃肋型式", "单肋"},
                        {"胶缝型式", "骑缝或后置式"},
                        {"选用截面高度hr(玻璃肋宽度)", "100mm"},
                    }));
}

// Each site value says where it came from: the table's line of a city, or the engineer.
TEST(Book2021, SiteValuesSayWhereTheyCameFrom) {
    auto ran = run2021({{Field::city, "上海"}, {Field::W0, "0.55"}, {Field::intensity, "7"}},
                       Inputs2021{WindZone::wall, Support::hung, 0.10, "0.10g"}, 250);
    struct Case {
        book2021::SiteOrigins origins;
        std::vector<std::string> rows; // W0, intensity, acceleration
        std::string sentence;
    } cases[] = {
        {{"城市气候表:上海", "城市气候表:上海", "按抗震设防烈度"},
         {"0.55kN/m2(城市气候表:上海)", "7度(城市气候表:上海)", "0.10g(按抗震设防烈度)"},
         "基本风压W0 = 0.55 kN/m²(城市气候表:上海)"},
        {{"设计人输入", "设计人输入", "设计人输入"},
         {"0.55kN/m2(设计人输入)", "7度(设计人输入)", "0.10g(设计人输入)"},
         "基本风压W0 = 0.55 kN/m²(设计人输入)"},
    };
    for (const Case& c : cases) {
        book2021::Case bookCase2021 = bookCase(*ran);
        bookCase2021.origins = c.origins;
        Book b = book2021::bookOf(bookCase2021);
        std::map<std::string, std::string> rows;
        for (const TableRow& row : tables(b).front()->rows) {
            rows[row.cells[0].plain()] = row.cells[1].plain();
        }
        EXPECT_EQ((std::vector<std::string>{rows["基本风压W0"], rows["抗震设防烈度"],
                                            rows["设计基本地震加速度"]}),
                  c.rows);
        auto list = paragraphs(b);
        EXPECT_NE(std::find(list.begin(), list.end(), c.sentence), list.end()) << c.sentence;
    }
}

TEST(Book2021, ConclusionListsEveryRecordWithFailingRowsRed) {
    for (const auto& named : bookCases2021()) {
        SCOPED_TRACE(named.name);
        auto ran = run2021(named.fields, named.inputs, named.hr);
        Book b = book2021::bookOf(bookCase(*ran));
        const Table& t = *tables(b).back();
        EXPECT_EQ(plainRow(t.header),
                  (std::vector<std::string>{"验算项目", "条文", "计算值", "限值", "比值", "结论"}));
        // The records computed, then those left undone under a heading of their own.
        std::vector<CheckRecord> records;
        std::vector<CheckRecord> undone;
        for (const CheckRecord& r : ran->checks.records) {
            (isNotComputed(r) ? undone : records).push_back(r);
        }
        ASSERT_EQ(t.rows.size(), records.size() + (undone.empty() ? 0 : 1 + undone.size()));
        for (std::size_t i = 0; i < undone.size(); ++i) {
            auto cells = plainRow(t.rows[records.size() + 1 + i]);
            EXPECT_EQ(cells[0], undone[i].what);
            EXPECT_EQ(cells[5], "未验算");
        }
        if (!undone.empty()) {
            const TableRow& heading = t.rows[records.size()];
            EXPECT_EQ(plainRow(heading),
                      (std::vector<std::string>{"以下各项未验算(设计人未给出所需参数)"}));
            EXPECT_TRUE(heading.spansTable);
        }
        std::vector<std::string> verdicts;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const CheckRecord& r = records[i];
            auto cells = plainRow(t.rows[i]);
            EXPECT_EQ(cells[0], r.what);
            EXPECT_EQ(cells[1], r.clause);
            EXPECT_EQ(cells[4], bookNumber(r.ratio).plain());
            verdicts.push_back(cells[5]);
            // A minimum: the value provided against "≥" the minimum.
            bool minimum = r.id == CheckId::panelThickness || r.id == CheckId::laminatedPly ||
                           r.id == CheckId::finMinDepth || r.id == CheckId::finMinThickness ||
                           r.id == CheckId::sealantWidthMin ||
                           r.id == CheckId::sealantThicknessMin || r.id == CheckId::faceGap ||
                           r.id == CheckId::channelGap || r.id == CheckId::bottomGap;
            EXPECT_EQ(cells[3].starts_with("≥"), minimum) << checkKey(r.id);
            EXPECT_EQ(t.rows[i].red, !r.passes() && !r.advisory());
        }
        EXPECT_EQ(verdicts, named.verdicts);
        // A case that passes names every check left undone, and says they are still to do.
        const auto& all = ran->checks.records;
        bool unverified = allPass(all) && !notComputedChecks(all).empty();
        std::string verdict = unverified ? "结论: " + caseConclusion(all) + "。"
                              : allPass(records)
                                  ? "结论: 本全玻幕墙各项验算均满足要求。"
                                  : "结论: 本全玻幕墙有验算项目不满足要求(见上表红色行), "
                                    "应修改设计。";
        auto said = paragraphs(b);
        EXPECT_EQ(said[said.size() - (unverified ? 2 : 1)], verdict);
        if (unverified) {
            EXPECT_EQ(said.back(), "未验算的项目应另行验算, 满足后方可确认本全玻幕墙满足要求。");
        }
        EXPECT_EQ(std::get<Paragraph>(b.blocks().back()).text.runs().front().red,
                  !allPass(records));
    }
}

TEST(Book2021, EveryCheckEndsWithItsVerdictAndRatio) {
    for (const auto& named : bookCases2021()) {
        SCOPED_TRACE(named.name);
        auto ran = run2021(named.fields, named.inputs, named.hr);
        auto list = paragraphs(book2021::bookOf(bookCase(*ran)));
        for (const CheckRecord& r : ran->checks.records) {
            if (r.id == CheckId::finStability || isNotComputed(r)) {
                continue; // not computed, or a statement: their own lines
            }
            std::string tail = ", 比值 " + bookNumber(r.ratio).plain() + ", " +
                               std::string(r.what) +
                               (r.passes() ? "满足要求。"
                                : r.advisory() ? "不满足建议值(建议性条文, 不计入结论)。"
                                               : "不满足要求!");
            bool found = false;
            for (const std::string& p : list) {
                found = found || (p.size() > tail.size() && p.ends_with(tail));
            }
            EXPECT_TRUE(found) << tail;
        }
    }
}

TEST(Book2021, NumbersAreNeverLongerThanAReviewerCanCheck) {
    // A result has three decimals, or three significant digits below 0.1; nothing like
    // 1.2345678. The values put into a working line carry the few more figures that give the
    // printed result again, never a double's seventeen.
    std::regex tooLong(R"((^|[^0-9.])([1-9][0-9]*|0)\.[0-9]{4,})");
    std::regex smallTooLong(R"(0\.0*[1-9][0-9]{3,})");
    std::regex manyFigures(R"([1-9][0-9]*\.?[0-9]*|0\.0*[1-9][0-9]*)");
    for (const auto& named : bookCases2021()) {
        SCOPED_TRACE(named.name);
        for (const std::string& p : paragraphs(bookOf(named))) {
            std::string result = p;
            if (p.starts_with("       = ")) {
                std::string values = p.substr(0, p.rfind(" = "));
                for (std::sregex_iterator i(values.begin(), values.end(), manyFigures), end;
                     i != end; ++i) {
                    // Significant figures: the zeros that only place the point are not.
                    std::string digits =
                        std::regex_replace(std::regex_replace(i->str(), std::regex(R"([.])"), ""),
                                           std::regex(R"(^0*)"), "");
                    EXPECT_LE(digits.size(), 7u) << p;
                }
                result = p.substr(p.rfind(" = "));
            }
            std::smatch m;
            if (std::regex_search(result, m, tooLong) && !m.str(0).ends_with("0.15625") &&
                !m.str(0).ends_with("0.3125")) {
                std::string number = m.str(0);
                EXPECT_TRUE(number.find("0.0") != std::string::npos) << p;
            }
            // The fin's deflection coefficients 5/32 and 5/16 are the code's, written whole.
            std::string rest = std::regex_replace(result, std::regex(R"(0\.15625|0\.3125)"), "c");
            EXPECT_FALSE(std::regex_search(rest, smallTooLong)) << p;
            EXPECT_EQ(p.find("nan"), std::string::npos) << p;
            EXPECT_EQ(p.find("inf"), std::string::npos) << p;
            EXPECT_EQ(p.find('^'), std::string::npos) << p;
        }
    }
}

TEST(Book2021, EachBuildShowsItsOwnSteps) {
    struct Case {
        std::size_t index;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        // The code's coefficients exactly as the engine holds them.
        {0,
         {"    k = 4", "    c = 0.15625", "    te = 12.000mm",
          "    b = 1.5m ≤ 8m, 玻璃肋平面外稳定无需验算。"},
         {"    r1 = t13/(t13+t23)"}},
        {1, {"    k = 8", "    c = 0.3125"}, {"落地式(下端支承)全玻幕墙的最大高度"}},
        {2,
         {"    r1 = t13/(t13+t23)", "    te = ∛(t13+t23)", "    wk1 = r1wk",
          // Each pane's working takes its own load and thickness, not the other pane's.
          "    qEk2 = r2qEk", "    θ2 = qk2a4/(Et24)", "    σ2 = 6mq2a2η2/t22",
          "    θ = wka4/(Ete4)"},
         {"    wk1 = 1.1r1wk", "    θ2 = qk1a4/(Et14)"}},
        {4,
         {"    wk1 = 1.1r1wk", "    te = 0.95∛(t13+t23)", "    lt = t1+t2",
          "    qEk2 = βEαmax×25.6t2/1000"},
         {"    wk1 = r1wk"}},
    };
    auto named = bookCases2021();
    for (const Case& c : cases) {
        SCOPED_TRACE(named[c.index].name);
        Book b = bookOf(named[c.index]);
        for (const std::string& text : c.present) {
            EXPECT_TRUE(hasParagraph(b, text)) << text;
        }
        for (const std::string& text : c.absent) {
            EXPECT_FALSE(hasParagraph(b, text)) << text;
        }
    }
}

// The clauses quoted as printed: the commentary's formulas named as such, the acceleration's
// source beside αmax's, the printed 5/16 of double fins explained.
TEST(Book2021, QuotesAsPrinted) {
    Book single = bookOf(bookCases2021()[0]);
    Book twin = bookOf(bookCases2021()[1]);
    const std::string fiveSixteenths =
        "双肋挠度系数按规范取 5/16，为简支梁理论值 5/64 的 4 倍，偏于安全。";
    EXPECT_TRUE(hasParagraph(twin, fiveSixteenths));
    EXPECT_FALSE(hasParagraph(single, fiveSixteenths));
    bool commentary = false;
    for (const std::string& p : paragraphs(single)) {
        commentary = commentary || p.find("（校核: GB50009-2012 第8.2.1条条文说明公式 μz = "
                                          "1.284(z/10)0.24") != std::string::npos;
    }
    EXPECT_TRUE(commentary);
    bool acceleration = false;
    for (const std::string& p : paragraphs(single)) {
        acceleration =
            acceleration ||
            p.find("(GB55002-2021 4.2.2, 表4.2.2-1; 烈度与加速度: GB50011-2010(2016年版) 附录A（与 "
                   "GB18306-2015 区划一致）):") != std::string::npos;
    }
    EXPECT_TRUE(acceleration);
    // Premises in the code's own words, where they are at hand.
    for (const char* quoted : {"“玻璃幕墙 … 的抗震构造应符合抗震设防类别和烈度的要求”(GB55002-2021 "
                               "第5.1.15条第3款)",
                               "玻璃肋侧面强度按“玻璃边缘应倒棱并细磨”取用(JGJ102-2003 9.4.3)"}) {
        bool found = false;
        for (const std::string& p : paragraphs(single)) {
            found = found || p.find(quoted) != std::string::npos;
        }
        EXPECT_TRUE(found) << quoted;
    }
}

// The Shanghai wall: 上海, C类, Z = 30 m, 2.0 × 4.0 m of 12 mm tempered glass on a 19 mm fin of 300
// mm, its conditions read from its own fields.
std::unique_ptr<testing::Ran2021> shanghaiWall(std::map<Field, std::string> more = {}) {
    std::map<Field, std::string> fields{{Field::basis, "2021"},
                                        {Field::city, "上海"},
                                        {Field::W0, "0.55"},
                                        {Field::intensity, "7"},
                                        {Field::acceleration, "0.10g"},
                                        {Field::terrain, "C类地区"},
                                        {Field::Z, "30"},
                                        {Field::t1, "12"},
                                        {Field::a, "2.0"},
                                        {Field::b, "4.0"},
                                        {Field::finT1, "19"}};
    for (auto& [field, text] : more) {
        fields[field] = text;
    }
    testing::CaseFields source(fields);
    DesignInput input;
    readPanelPart(source, true, input);
    return run2021(fields, input.inputs2021, 300);
}

// A panel wider than it is high: its a is no short edge, and the table says so.
TEST(Book2021, AWidePanelsEdgesAreNamedForWhatTheyAre) {
    Book b = book2021::bookOf(bookCase(*shanghaiWall({{Field::a, "4.0"}, {Field::b, "2.0"}})));
    std::vector<std::vector<std::string>> rows;
    for (const TableRow& row : tables(b).front()->rows) {
        rows.push_back(plainRow(row));
    }
    auto has = [&rows](const std::vector<std::string>& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has({"面板宽度a(玻璃肋间距, 大于面板高度)", "4.0m"}));
    EXPECT_TRUE(has({"面板高度b(玻璃肋高度, 肋的跨度h = b)", "2.0m"}));
}

// Forces in kN; a value the engineer gave written as given, a worked one as worked; the code's
// least value written once ("空隙 = 10mm ≥ 8mm", never "≥ 8mm = 8mm").
TEST(Book2021, EachValueOfACheckIsWrittenOnceWithItsUnit) {
    Book b = book2021::bookOf(bookCase(*shanghaiWall({{Field::clampRatedLoad, "5"},
                                                      {Field::faceGap, "10"},
                                                      {Field::bottomGap, "15"},
                                                      {Field::impactZone, "是"}})));
    std::vector<std::string> all = paragraphs(b);
    auto any = [&all](std::string_view part) {
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    for (std::string_view part :
         {"kN ≤ Rd = 5kN, 比值", "    空隙 = 10mm ≥ 8mm, 比值",
          "    空隙 = 15mm ≥ ΔT = 3.200mm, 比值", "    t = 12mm ≥ 12mm, 比值"}) {
        EXPECT_TRUE(any(part)) << part;
    }
    for (std::string_view part : {"8mm = 8mm", "12mm = 12mm", "9mm = 9mm"}) {
        EXPECT_FALSE(any(part)) << part;
    }
}

// Whether any paragraph of the book holds the part.
bool mentions(const Book& b, std::string_view part) {
    for (const std::string& p : paragraphs(b)) {
        if (p.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(Book2021, ConditionsOfTheGlassAreStatedAndChecked) {
    struct Case {
        std::map<Field, std::string> more;
        std::vector<std::string_view> said;
        std::vector<std::string_view> unsaid;
    } cases[] = {
        // A 10 mm panel where impact is likely: quoted, checked and failed.
        {{{Field::impactZone, "是"}, {Field::t1, "10"}},
         {"无框玻璃应使用公称厚度不小于12mm的钢化玻璃(JGJ113-2015 第7.2.1-2条)",
          "面板取玻璃厚度; 玻璃肋取其厚度。", "易受撞击部位面板厚度不满足要求",
          "有验算项目不满足要求"},
         {"本全玻幕墙各项验算均满足要求"}},
        {{{Field::impactZone, "是"},
          {Field::panelKind, "夹层玻璃"},
          {Field::t1, "8"},
          {Field::t2, "8"}},
         {"夹层玻璃面板的公称厚度取两片钢化玻璃厚度之和, 不计中间层(偏于安全)"},
         {}},
        // An insulating panel: its secondary seal, undone without a width, and its gas space.
        {{{Field::panelKind, "中空玻璃"}, {Field::t2, "12"}},
         {"二道密封应采用硅酮结构密封胶(JGJ102-2003 第3.4.3-2条",
          "设计人未给出中空玻璃二道密封宽度, 本项未验算。",
          "中空玻璃气体层厚度不应小于9mm(JGJ102-2003 第3.4.3-1条), 设计人未给出气体层厚度, "
          "由设计人确认。"},
         {}},
        {{{Field::panelKind, "中空玻璃"},
          {Field::t2, "12"},
          {Field::igSealWidth, "12"},
          {Field::igCavity, "12"}},
         {"中空玻璃二道密封宽度满足要求", "中空玻璃气体层厚度满足要求"},
         {"设计人未给出中空玻璃二道密封宽度", "设计人未给出气体层厚度"}},
        {{{Field::finType, "双肋"}, {Field::doubleFinCoefficient, "按简支梁理论 5/64"}},
         {"双肋挠度系数按设计人选择取简支梁理论值 5/64"},
         {"双肋挠度系数按规范取"}},
        {{{Field::finType, "双肋"}}, {"(默认,设计人确认; 设计条件中可改按简支梁理论取 5/64)"}, {}},
        // A premise the engineer chose is stated as given, a default as the engineer's to confirm.
        {{{Field::safetyGrade, "一级"}},
         {"结构安全等级：一级；", "幕墙设计工作年限 50 年(默认,设计人确认)"},
         {"一级(默认"}},
        // What glassfin never computes, in the conclusion of a hung wall and of a standing one.
        {{},
         {"平面内变形性能(JGJ102-2003 第4.2.6条", "吊挂支承结构的刚度(JGJ102-2003 第7.1.3条)",
          "水平传力结构(JGJ102-2003 第7.1.4条)", "连接件与锚固(JGJ102-2003 第5.5.1条~第5.5.8条)",
          "玻璃肋平面外稳定(JGJ102-2003 第7.3.7条)"},
         {}},
        {{{Field::support, "落地式"}},
         {"平面内变形性能(JGJ102-2003 第4.2.6条", "面板及肋的自重由下部弹性垫块承受"},
         {"吊挂支承结构的刚度(JGJ102-2003 第7.1.3条)", "吊夹", "吊挂", "7.1.3", "7.1.4"}},
        {{},
         {"钢桁架或钢梁挠度限值宜取跨度的1/250(JGJ102-2003 7.1.3)",
          "吊夹与主体结构间应设置刚性水平传力结构(JGJ102-2003 7.1.4)"},
         {"弹性垫块", "落地式"}},
    };
    for (const Case& c : cases) {
        auto ran = shanghaiWall(c.more);
        Book b = book2021::bookOf(bookCase(*ran));
        for (std::string_view part : c.said) {
            EXPECT_TRUE(mentions(b, part)) << part;
        }
        for (std::string_view part : c.unsaid) {
            EXPECT_FALSE(mentions(b, part)) << part;
        }
    }
}

TEST(Book2021, ConditionsSayWhetherTheEngineerGaveThem) {
    using Row = std::vector<std::string>;
    struct Case {
        std::map<Field, std::string> more;
        std::vector<Row> rows;
        std::vector<std::string> absent;
    } cases[] = {
        {{},
         {{"结构安全等级", "二级, γ0 = 1.0(默认,设计人确认)"},
          {"风向影响系数", "1.0(默认,设计人确认)"},
          {"每块面板吊夹数", "2个(默认,设计人确认)"},
          {"层间位移角限值", "未给出"}},
         {"中空玻璃二道密封宽度", "双肋挠度系数"}},
        {{{Field::safetyGrade, "一级"},
          {Field::windDirFactor, "1.1"},
          {Field::driftLimit, "550"},
          {Field::faceGap, "8"}},
         {{"结构安全等级", "一级, γ0 = 1.1(设计人输入)"},
          {"风向影响系数", "1.1(设计人输入)"},
          {"层间位移角限值", "1/550(设计人输入)"},
          {"板面空隙", "8mm(设计人输入)"}},
         {}},
        {{{Field::support, "落地式"}, {Field::finType, "双肋"}},
         {{"双肋挠度系数", "按规范印刷 5/16(默认,设计人确认)"}},
         {"每块面板吊夹数", "吊夹承载力设计值", "下槽底空隙"}},
    };
    for (const Case& c : cases) {
        Book b = book2021::bookOf(bookCase(*shanghaiWall(c.more)));
        const Table& conditions = *tables(b).at(1);
        EXPECT_EQ(plainRow(conditions.header), (Row{"设计条件", "取值"}));
        std::vector<Row> rows;
        for (const TableRow& row : conditions.rows) {
            rows.push_back(plainRow(row));
        }
        for (const Row& row : c.rows) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row[0];
        }
        for (const std::string& name : c.absent) {
            for (const Row& row : rows) {
                EXPECT_NE(row[0], name);
            }
        }
    }
}

TEST(Book2021, DesignOrganisationAndProjectNumberStandInTheParameters) {
    auto e = shanghaiWall({{Field::designOrg, "华东建筑设计院"}, {Field::projectNumber, "HD-017"}});
    Book b = book2021::bookOf(bookCase(*e));
    EXPECT_EQ(b.cover.designOrg, "华东建筑设计院");
    EXPECT_EQ(b.cover.projectNumber, "HD-017");
    const Table& t = *tables(b).front();
    EXPECT_EQ(plainRow(t.rows[2]), (std::vector<std::string>{"设计单位", "华东建筑设计院"}));
    EXPECT_EQ(plainRow(t.rows[3]), (std::vector<std::string>{"工程编号", "HD-017"}));
}

// μz and βgz are the tables' at z (8.2.1, 8.6.1): a row as printed, between rows the straight
// line, and a z lifted to the cut-off height reads the cut-off's row; the commentary's formula
// stands beside each as a cross-check.
TEST(Book2021, WindCoefficientsAreReadFromTheirTables) {
    struct Case {
        const char* Z;
        std::vector<std::string> lines;
    } cases[] = {
        {"30",
         {"风压高度变化系数, C类地面粗糙度, 取表8.2.1第30m行 (GB50009-2012 8.2.1, 表8.2.1):",
          "    μz = 0.880（校核: GB50009-2012 第8.2.1条条文说明公式 μz = 0.544(z/10)0.44 = "
          "0.544×(30/10)0.44 = 0.882）",
          "    βgz0 = 1.900（校核: GB50009-2012 第8.6.1条条文说明公式 βgz = 1+2gI10(z/10)-α = "
          "1+2×2.5×0.23×(30/10)-0.22 = 1.903）"}},
        {"25",
         {"风压高度变化系数, C类地面粗糙度, 按z在表8.2.1第20m行(z1)与第30m行(z2)间线性插值 "
          "(GB50009-2012 8.2.1, 表8.2.1):",
          "    μz = μz1+(μz2-μz1)(z-z1)/(z2-z1)",
          "       = 0.74+(0.88-0.74)×(25-20)/(30-20) = 0.810（校核: GB50009-2012 "
          "第8.2.1条条文说明公式 μz = 0.544(z/10)0.44 = 0.544×(25/10)0.44 = 0.814）",
          "       = 1.99+(1.90-1.99)×(25-20)/(30-20) = 1.945（校核: GB50009-2012 "
          "第8.6.1条条文说明公式 βgz = 1+2gI10(z/10)-α = 1+2×2.5×0.23×(25/10)-0.22 = 1.940）"}},
        // Below C's cut-off of 15 m: the 15 m row, not the line between 5 m and 10 m.
        {"8",
         {"       = min(max(8, 15), 450) = 15.000m",
          "风压高度变化系数, C类地面粗糙度, 取表8.2.1第15m行 (GB50009-2012 8.2.1, 表8.2.1):",
          "阵风系数, C类地面粗糙度, 取表8.6.1第15m行 (GB50009-2012 8.6.1, 表8.6.1):",
          "    βgz0 = 2.050（校核: GB50009-2012 第8.6.1条条文说明公式 βgz = 1+2gI10(z/10)-α = "
          "1+2×2.5×0.23×(15/10)-0.22 = 2.052）"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Z);
        Book b = book2021::bookOf(bookCase(*shanghaiWall({{Field::Z, c.Z}})));
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(hasParagraph(b, line)) << line;
        }
    }
}

// JGJ102-2003 5.6.1 quoted whole: the commentary waives only "宽度宜大于厚度"; the engineer's
// width and thickness are held to twice the thickness as advice.
TEST(Book2021, JointWidthIsAdvisedAgainstTwiceItsThickness) {
    const std::string quote =
        "JGJ102-2003 第5.6.1条: "
        "“硅酮结构密封胶的粘接宽度宜大于厚度，但不宜大于厚度的2倍”。全玻幕墙“结构胶的粘结"
        "厚度由计算确定，有可能大于其宽度”(5.6.1条文说明), 故免去宽度宜大于厚度一句, "
        "宽度不宜大于厚度的2倍仍适用; 12mm 上限只适用于隐框玻璃幕墙。";
    struct Case {
        std::map<Field, std::string> more;
        std::string line;
    } cases[] = {
        {{{Field::jointWidth, "24"}, {Field::jointThickness, "8"}},
         "    w = 24mm > 2ts = 16mm, 比值 1.500, 胶缝宽厚比不满足建议值(建议性条文, 不计入结论)。"},
        {{{Field::jointWidth, "16"}, {Field::jointThickness, "8"}},
         "    w = 16mm ≤ 2ts = 16mm, 比值 1.000, 胶缝宽厚比满足要求。"},
        {{{Field::jointThickness, "8"}},
         "胶缝宽度与厚度均由设计人给出时验算宽度不宜大于厚度的2倍(建议性条文)。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Book b = book2021::bookOf(bookCase(*shanghaiWall(c.more)));
        EXPECT_TRUE(hasParagraph(b, quote));
        EXPECT_TRUE(hasParagraph(b, c.line));
    }
}

// The joint's width by its own name: the code's tj or lt, or the engineer's w, which is no
// thickness; a 骑缝 fin's one joint on its edge bonds both panels, a flush fin's two each one.
TEST(Book2021, JointWidthIsNamedForWhatItIs) {
    struct Case {
        std::map<Field, std::string> more;
        std::string what, value, stress;
    } cases[] = {
        {{},
         "胶缝宽度, 骑缝或后置式, 玻璃肋端面一道胶缝的全宽(两侧面板的粘接宽度合计), 取玻璃肋厚度 "
         "(JGJ102-2003 7.4.2):",
         "    lt = 19mm",
         "    f = qa/lt"},
        {{{Field::jointWidth, "25"}},
         "胶缝宽度, 骑缝或后置式, 玻璃肋端面一道胶缝的全宽(两侧面板的粘接宽度合计), "
         "取设计人给出的宽度(7.4.3附加玻璃板条或不锈钢条), 玻璃肋厚度lt = 19mm (JGJ102-2003 "
         "7.4.2):",
         "    w = 25mm",
         "    f = qa/w"},
        {{{Field::jointWidth, "15"}, {Field::finStyle, "平齐或突出式"}},
         "胶缝宽度, 平齐或突出式, 面板两侧各一道胶缝, 每道取设计人给出的宽度(7.4.3"
         "附加玻璃板条或不锈钢条) (JGJ102-2003 7.4.2):",
         "    w = 15mm",
         "    f = qa/(2w)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Book b = book2021::bookOf(bookCase(*shanghaiWall(c.more)));
        EXPECT_TRUE(hasParagraph(b, c.what)) << c.what;
        EXPECT_TRUE(hasParagraph(b, c.value));
        EXPECT_TRUE(hasParagraph(b, c.stress));
    }
}

// A quantity's name and formula never end a page: they keep with the line of its value.
TEST(Book2021, AQuantityStaysTogetherOnItsPage) {
    Book b = book2021::bookOf(bookCase(*shanghaiWall()));
    std::vector<const Paragraph*> list;
    for (const Block& block : b.blocks()) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            list.push_back(p);
        }
    }
    auto at = std::find_if(list.begin(), list.end(), [](const Paragraph* p) {
        return p->text.plain().starts_with("计算高度, 取计算标高Z");
    });
    ASSERT_GE(std::distance(at, list.end()), std::ptrdiff_t(3));
    EXPECT_TRUE(at[0]->keepWithNext); // what and clause
    EXPECT_TRUE(at[1]->keepWithNext); // the formula
    // The values and the result end the quantity.
    EXPECT_TRUE(at[2]->text.plain().starts_with("       = "));
    EXPECT_FALSE(at[2]->keepWithNext);
}

// The chosen depth is the clause's hrReq, printed as the engineer chose it; 7.3.2's result is
// the depth required.
TEST(Book2021, ChosenFinDepthIsTheClausesSymbolAsGiven) {
    Book b = book2021::bookOf(bookCase(*shanghaiWall()));
    EXPECT_TRUE(hasParagraph(b, "    hr = 300mm"));
    EXPECT_TRUE(hasParagraph(b, "    σ = fg(hr,req/hr)2"));
    bool minimum = false;
    for (const std::string& p : paragraphs(b)) {
        EXPECT_EQ(p.find("Lbxz"), std::string::npos) << p;
        minimum = minimum || p.starts_with("    hr = 300mm ≥ 100mm, 比值 0.333");
    }
    EXPECT_TRUE(minimum);
    const Table& parameters = *tables(b).front();
    EXPECT_EQ(plainRow(parameters.rows.back()),
              (std::vector<std::string>{"选用截面高度hr(玻璃肋宽度)", "300mm"}));
}

TEST(Book2021, FirstGradePrintsTheCombinationThatGoverns) {
    Book b = book2021::bookOf(bookCase(*shanghaiWall({{Field::safetyGrade, "一级"}})));
    EXPECT_TRUE(hasParagraph(
        b,
        "荷载设计值, 无地震组合, 结构重要性系数γ0=1.1 (JGJ102-2003 5.1.6, GB55001-2021 3.1.12):"));
    EXPECT_TRUE(hasParagraph(b, "       = 1.1×1.5×1.1035 = 1.821kN/m2"));
    bool named = false;
    for (const std::string& p : paragraphs(b)) {
        named = named || (p.starts_with("各组合的弯曲应力") && p.ends_with("由无地震组合控制。") &&
                          p.find("无地震组合 σ = 36.139N/mm2") != std::string::npos);
    }
    EXPECT_TRUE(named);
}

TEST(Book2021, TheConditionsWarningsStandInRed) {
    Book b = book2021::bookOf(
        bookCase(*shanghaiWall({{Field::selfWeightPath, "胶缝"}, {Field::workingLife, "100"}})));
    bool weight = false;
    bool life = false;
    for (const Block& block : b.blocks()) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            std::string text = p->text.plain();
            bool red = !p->text.runs().empty() && p->text.runs().front().red;
            weight =
                weight || (red && text == "玻璃自重不宜由结构胶缝单独承受(JGJ102-2003 7.1.5)。");
            life = life || (red && text.starts_with("设计工作年限100年"));
        }
    }
    EXPECT_TRUE(weight);
    EXPECT_TRUE(life);
    EXPECT_TRUE(hasParagraph(b, "幕墙设计工作年限 100 年（GB55001-2021 "
                                "第2.2.2条；与主体结构不一致时按第2.2.4条于设计文件中标明）。"));
}

TEST(Book2021, ShanghaiWallStatesItsPremisesAndWeight) {
    auto e = shanghaiWall({{Field::driftLimit, "550"}, {Field::jointThickness, "8"}});
    Book b = book2021::bookOf(bookCase(*e));
    const std::string_view lines[] = {
        "结构安全等级：二级(默认,设计人确认)；结构重要性系数 γ0 = 1.0（GB55001-2021 "
        "第3.1.12条；JGJ102-2003 "
        "第5.1.6条：γ0 应取不小于1.0）。",
        "承载力抗震调整系数 γRE = 1.0（JGJ102-2003 第5.1.6条）；有地震作用组合不乘 "
        "γ0（GB55001-2021 "
        "表3.1.12）。",
        "幕墙设计工作年限 50 年(默认,设计人确认)（GB55001-2021 "
        "第2.2.2条；与主体结构不一致时按第2.2.4条于设计文件中标明）。",
        "基本风压 w0 = 0.55 kN/m²，50 年重现期（GB55001-2021 第4.6.2条；GB50009-2012 "
        "第8.1.2条、表E."
        "5）。",
        "地形修正系数 ηh = 1.0(默认,设计人确认)（平坦地形，GB55001-2021 "
        "第4.6.6条第4款）；风向影响系数 "
        "ηd = 1.0(默认,设计人确认)（第4.6.7条第2款）。",
        "吊夹承载力按 JG139 检测报告确定(JGJ102-2003 7.1.7); 设计人未给出吊夹承载力设计值, "
        "本项未验算。",
        "板面与装修面或结构面之间的空隙不应小于8mm(JGJ102 7.1.6,强制性条文); 设计人未给出板面空隙, "
        "本项未验算。",
    };
    for (std::string_view text : lines) {
        EXPECT_TRUE(hasParagraph(b, text)) << text;
    }
    // The numbers of the statements, as the engine gave them.
    auto contains = [&b](std::string_view part) {
        for (const std::string& p : paragraphs(b)) {
            if (p.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    for (std::string_view part :
         {"    qns = γ0γwwk", "       = 1×1.5×1.1035 = 1.655kN/m2", "    qjgj = ψwγwwk+ψEγEhqEk",
          "       = 1×1.5×1.1035+0.5×1.4×0.12288 = 1.741kN/m2", "    qgb = γEhqEk+0.2γwwk",
          "       = 1.4×0.1229+0.2×1.5×1.104 = 0.503kN/m2",
          "取 qd = 1.741kN/m2, 由JGJ102 5.4.1-2控制",
          // Each formula as the engine evaluates it, and its values giving the result again.
          "Gk,panel = gpanelab", "= 0.3072×2×4 = 2.458kN", "Nd,panel = γ0γGGk,panel/n",
          "= 1×1.35×2.458/2 = 1.659kN", "gk = (Gk,panel+nfGk,fin)/a",
          "= (2.458+1×0.5837)/2 = 1.521kN/m", "gd = γGgk", "= 1.35×1.521 = 2.053kN/m",
          "R = Wdb/(2nf)", "= 3.5234×4/(2×1) = 7.047kN", "PEk = βEαmax(Gk,panel+nfGk,fin)",
          "= 5×0.08×(2.458+1×0.5837) = 1.217kN", "PE = γEhPEk", "= 1.4×1.2165 = 1.703kN",
          "σG = γ0γGγgb/1000", "= 1×1.35×25.6×4/1000 = 0.138N/mm2",
          "= max(3.311, 3.523, 1.088) = 3.523kN/m", "δ = 0.12(假定,应按产品检测值)",
          "ts,req = us/√(δ(2+δ))", "= 7.2727/√(0.12×(2+0.12)) = 14.419mm", "Δ = γ×1000b",
          "= 0.0054545×1000×4 = 21.818mm", "ΔT = αΔt×1000b", "= 0.0000100×80×1000×4 = 3.200mm"}) {
        EXPECT_TRUE(contains(part)) << part;
    }
}

TEST(Book2021, StandingInsulatingCaseChecksItsHeight) {
    Book b = bookOf(bookCases2021()[4]);
    // Table 7.1.1 as printed, the program's reading of the thicknesses between its columns
    // said as its own.
    EXPECT_TRUE(hasParagraph(b, "7.1.1 玻璃高度大于表 7.1.1 限值的全玻幕墙应悬挂在主体结构上。"));
    bool printed = false;
    for (const Table* t : tables(b)) {
        printed = printed ||
                  (plainRow(t->header) ==
                       std::vector<std::string>{"玻璃厚度(mm)", "10, 12", "15", "19"} &&
                   t->rows.size() == 1 &&
                   plainRow(t->rows[0]) == std::vector<std::string>{"最大高度(m)", "4", "5", "6"});
    }
    EXPECT_TRUE(printed);
    EXPECT_TRUE(
        hasParagraph(b, "表中未列的厚度按不大于它的最近列值取用：10 mm ≤ t < 15 mm 取 4 m，15 mm "
                        "≤ t < 19 mm 取 5 m，t ≥ 19 mm 取 6 m；t < 10 mm 在表外，按不满足处理。"
                        "厚度取面板与肋中较薄者（两片面板取较薄片，夹层肋取较薄片）。"));
    for (const std::string& p : paragraphs(b)) {
        EXPECT_EQ(p.find("10~14mm"), std::string::npos) << p;
    }
    EXPECT_TRUE(hasParagraph(b, "    b = 1.5m ≤ 4m, 比值 0.375, 落地式玻璃高度满足要求。"));
}

TEST(Book2021, OutOfScopeIntensityAndATallFinAreSaidInRed) {
    auto ran = run2021({{Field::intensity, "9"}, {Field::b, "13"}, {Field::finT1, "19"}},
                       {WindZone::wall, Support::hung, 0.40, "0.40g"});
    Book b = book2021::bookOf(bookCase(*ran));
    auto warning = basis2021::scopeWarning(ran->panel.seismic);
    ASSERT_TRUE(warning);
    int redWarnings = 0;
    for (const Block& block : b.blocks()) {
        if (const auto* p = std::get_if<Paragraph>(&block); p && p->text.plain() == *warning) {
            redWarnings += p->text.runs().front().red;
        }
    }
    EXPECT_EQ(redWarnings, 2); // in the seismic chapter and under the 结论 table
    const Table& conclusion = *tables(b).back();
    bool stabilityRowRed = false;
    for (const TableRow& row : conclusion.rows) {
        stabilityRowRed =
            stabilityRowRed || (row.cells[0].plain() == "玻璃肋平面外稳定" && row.red);
    }
    EXPECT_TRUE(stabilityRowRed);
    EXPECT_TRUE(hasParagraph(
        b, "玻璃肋高度大于8m时宜、大于12m时应进行平面外稳定验算 (JGJ102-2003 "
           "7.3.7); 本工程应进行平面外稳定验算, 所需参数未全部给出, 未验算, 按不满足计。"));
}

TEST(Book2021, MetadataNamesTheBasisAndTheCodes) {
    auto ran = run2021(bookCases2021().front().fields);
    PackageMetadata m = book2021::bookMetadata(ran->input, std::string("{}"));
    EXPECT_EQ(m.title, "滨江大厦全玻幕墙设计计算书");
    EXPECT_EQ(m.basis, "2021");
    EXPECT_EQ(m.basisCodes, "JGJ102-2003, GB50009-2012, GB55001-2021, GB55002-2021, "
                            "GB50011-2010(2016年版), JGJ113-2015");
    EXPECT_EQ(m.caseJson, "{}");
}

} // namespace
} // namespace glassfin::book

namespace glassfin::book {
namespace {

// The drawing says what the engine found, as the book prints it elsewhere: the fin's line
// load and end reaction, the chosen depth, the fin type and style, the support.
TEST(Book2021Drawing, TheFiguresCarryTheEnginesNumbers) {
    for (const NamedCase2021& named : bookCases2021()) {
        SCOPED_TRACE(named.name);
        auto ran = run2021(named.fields, named.inputs, named.hr);
        book2021::Case c = bookCase(*ran);
        drawing::WallDrawing wall = book2021::wallDrawing(c);
        EXPECT_EQ(wall.finDepth.mm, ran->checks.strength.hr);
        EXPECT_EQ(wall.finDepth.text,
                  "hr = " + book2021::given(ran->checks.strength.hr).plain() + "mm");
        EXPECT_NE(wall.lineLoadText.find(bookNumber(ran->checks.load.Wd).plain() + "kN/m"),
                  std::string::npos)
            << wall.lineLoadText;
        EXPECT_EQ(wall.reactionText,
                  "R = " + bookNumber(ran->checks.weight.endReaction).plain() + "kN");
        EXPECT_EQ(wall.blades, named.fields.at(Field::finType) == "双肋" ? 2 : 1);
        EXPECT_EQ(wall.hung, named.inputs.support == Support::hung);
        EXPECT_EQ(wall.panes.size(), ran->input.isTwoPane ? 2u : 1u);
        EXPECT_DOUBLE_EQ(wall.panelWidth.mm, ran->input.a * 1000);

        Book b = book2021::bookOf(c);
        std::vector<const Figure*> figures;
        for (const Block& block : b.blocks()) {
            if (const auto* f = std::get_if<Figure>(&block)) {
                figures.push_back(f);
            }
        }
        ASSERT_EQ(figures.size(), 3u);
        EXPECT_TRUE(figures[0]->caption.plain().starts_with("图1 "));
        EXPECT_TRUE(figures[2]->caption.plain().starts_with("图3 "));
        bool loadDrawn = false;
        for (const drawing::Label& label : figures[2]->sketch.labels) {
            loadDrawn = loadDrawn || label.text == wall.lineLoadText;
        }
        EXPECT_TRUE(loadDrawn);
    }
}

// 目录 comes right after the cover, on pages of its own; a schedule row's chapters have no
// drawing, since the row's heading levels are one down.
TEST(Book2021Drawing, ContentsOpenTheBookAndTheDrawingFollowsTheParameters) {
    auto ran = run2021(bookCases2021().front().fields);
    Book b = book2021::bookOf(bookCase(*ran));
    ASSERT_GE(b.blocks().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<TableOfContents>(b.blocks()[0]));
    EXPECT_TRUE(std::holds_alternative<PageBreak>(b.blocks()[1]));
    std::vector<std::string> level1 = headings(b, HeadingLevel::One);
    auto drawingAt = std::find(level1.begin(), level1.end(), "四、计算简图");
    ASSERT_NE(drawingAt, level1.end());
    EXPECT_EQ(*(drawingAt - 1), "三、基本参数");

    Book row;
    book2021::Chapters chapters(row);
    book2021::writeCaseChapters(chapters, bookCase(*ran));
    for (const Block& block : row.blocks()) {
        EXPECT_FALSE(std::holds_alternative<Figure>(block));
        EXPECT_FALSE(std::holds_alternative<TableOfContents>(block));
    }
}

} // namespace
} // namespace glassfin::book
