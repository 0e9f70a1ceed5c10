/*
 * Holds a compile-time table of clauses and the functions that find a row and cut up its text. An
 * id's numeric value is the index of its row, so clauseOf reaches the row directly, and the build
 * checks that pairing. Code, number and bare code name are not stored: each is cut from the cited
 * text when asked for. Those functions return views into string literals and allocate nothing,
 * while citation, article and articleNumber build strings out of the same pieces.
 */
#pragma once
// Every clause glassfin cites, in one table: its number as the code prints it, the code's
// edition, a short title and, where the book quotes it, its printed words. Records, workings
// and the books refer to a clause by its id, so that a clause number is typed once and a
// misspelt id does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace glassfin {

// The values count up from 0 because each serves as an index into clauseTable, so a new id needs
// its row at the same position and the array's count raised with it. An id put in after
// jgj102_1_0_2 without a row would take value 1 and push jgj102_3_1_4 to 2, while that one's row
// still stood at index 1, and the build would stop. One byte has room for values up to 255; the
// 120 ids here take 0 to 119.
enum class ClauseId : std::uint8_t {
    jgj102_1_0_2,
    jgj102_3_1_4,
    jgj102_3_1_5,
    jgj102_3_4_3,
    // The fourth number is cited after a hyphen, 3.4.3-1: an item with a row, title and words of
    // its own beside the row of 3.4.3.
    jgj102_3_4_3_1,
    jgj102_3_4_3_2,
    jgj102_3_6_2,
    jgj102_3_6_3,
    jgj102_4_2_6,
    jgj102_4_3_9,
    jgj102_4_3_13,
    jgj102_4_4_3,
    jgj102_4_4_4,
    jgj102_4_4_5,
    jgj102_4_4_6,
    jgj102_4_4_12,
    jgj102_4_5_1,
    jgj102_5_1_1,
    jgj102_5_1_2,
    jgj102_5_1_3,
    jgj102_5_1_6,
    // Cited as 表5.2.1, a table, though the name reads like a clause's: the text in the row decides
    // between the two forms, not the id's name.
    jgj102_5_2_1,
    jgj102_5_2_8,
    jgj102_5_2_9,
    jgj102_5_2_10,
    jgj102_5_3_1,
    jgj102_5_3_2,
    jgj102_5_3_3,
    jgj102_5_3_4,
    jgj102_5_3_5,
    jgj102_5_3_6,
    jgj102_5_4_1,
    jgj102_5_4_1_2,
    jgj102_5_4_2,
    jgj102_5_4_2_2,
    jgj102_5_4_3,
    jgj102_5_4_4,
    jgj102_5_5_1,
    jgj102_5_5_2,
    jgj102_5_5_7,
    jgj102_5_5_8,
    jgj102_5_6_1,
    jgj102_5_6_2,
    jgj102_5_6_3,
    jgj102_5_6_5,
    jgj102_6_1_2,
    jgj102_6_1_2_1,
    jgj102_6_1_2_2,
    jgj102_6_1_2_3,
    jgj102_6_1_3,
    jgj102_6_1_3_1,
    jgj102_6_1_3_2,
    jgj102_6_1_4,
    jgj102_6_1_5,
    jgj102_7_1_1,
    jgj102_7_1_2,
    jgj102_7_1_3,
    jgj102_7_1_4,
    jgj102_7_1_5,
    jgj102_7_1_6,
    jgj102_7_1_7,
    jgj102_7_1_8,
    jgj102_7_2_1,
    jgj102_7_2_2,
    jgj102_7_2_3,
    jgj102_7_3_1,
    jgj102_7_3_2,
    jgj102_7_3_3,
    jgj102_7_3_4,
    jgj102_7_3_5,
    jgj102_7_3_6,
    jgj102_7_3_7,
    jgj102_7_4_1,
    jgj102_7_4_2,
    jgj102_7_4_2_1,
    jgj102_7_4_2_2,
    jgj102_7_4_2_3,
    jgj102_7_4_3,
    jgj102_9_1_4,
    jgj102_9_4_3,
    jgj102_10_5_3,
    // Cited from the 2003 edition, the other jgj113 ids from that of 2015. Followed by
    // jgj113_5_2_1 in a citation it gives "JGJ113-2003 4.2.2, JGJ113-2015 5.2.1", since codes are
    // compared with their editions.
    jgj113_4_2_2,
    jgj113_5_2_1,
    jgj113_6_1_1,
    jgj113_7_2_1,
    jgj113_7_2_1_2,
    // The other gb50009 ids cite the 2012 edition. clauseCodeName gives "GB50009" for them all, so
    // only clauseCode tells the editions apart.
    gb50009_2001_7_2_1,
    gb50009_8_1_1_2,
    gb50009_8_1_2,
    gb50009_8_2_1,
    gb50009_8_2_2,
    gb50009_8_3_3,
    gb50009_8_3_4,
    gb50009_8_3_5,
    gb50009_8_6_1,
    gb50009_table_8_2_1,
    gb50009_table_8_6_1,
    gb50009_table_8_3_3,
    gb50009_table_e_5,
    gb55001_2_2_1,
    gb55001_2_2_2,
    gb55001_2_2_4,
    gb55001_3_1_12,
    gb55001_3_1_13,
    gb55001_3_1_16,
    gb55001_4_6_1,
    gb55001_4_6_2,
    gb55001_4_6_5,
    gb55001_4_6_6,
    gb55001_4_6_7,
    gb55001_4_6_8,
    gb55002_4_2_2,
    gb55002_table_4_2_2_1,
    gb55002_4_3_2,
    // Cited as 表4.3.2-1, so articleNumber leaves it without 第…条, as it does the next id, whose
    // name does say table.
    gb55002_4_3_2_1,
    gb55002_table_4_3_2_2,
    gb55002_5_1_13,
    gb55002_5_1_15,
    gb50011_appendix_a,
    // The form of the buckling curve the fin's stability may be checked by.
    en1993_1_1_6_3_2_2,
};

// A row holds views only, and those of clauseTable point into string literals that last as long as
// the program, so a row or a piece of its text can be handed out without copying or owning it.
struct Clause {
    // Equal to the row's own index in clauseTable; kept in the row so that the build can compare
    // the two.
    ClauseId id;
    // The first space is where clauseCode and clauseNumber cut, so a row needs one. Without it
    // both would return the whole text: find gives npos, and npos + 1 wraps round to 0. A number
    // that starts with 表 is what articleNumber takes for a table.
    std::string_view cited; // "JGJ102-2003 7.3.1", "JGJ102-2003 表6.1.2-2"
    // Reached through clauseOf, as the words are; the other functions here return the cited text
    // or pieces of it.
    std::string_view title;
    std::string_view words; // the printed words the book quotes; empty where it quotes none
};

// The count is written by hand and has to equal the number of ids. A row too many does not
// compile; a row too few leaves the last element with empty texts and id 0, the value of
// jgj102_1_0_2, which clausesInOrder rejects at index 119. Long words are split over adjacent
// literals, which are joined with nothing between them, so no space or line break enters the
// quotation.
inline constexpr std::array<Clause, 120> clauseTable{{
    {ClauseId::jgj102_1_0_2, "JGJ102-2003 1.0.2", "适用范围", ""},
    {ClauseId::jgj102_3_1_4, "JGJ102-2003 3.1.4", "硅酮结构密封胶", ""},
    {ClauseId::jgj102_3_1_5, "JGJ102-2003 3.1.5", "密封胶的有效期", ""},
    {ClauseId::jgj102_3_4_3, "JGJ102-2003 3.4.3", "中空玻璃", ""},
    {ClauseId::jgj102_3_4_3_1, "JGJ102-2003 3.4.3-1", "中空玻璃的气体层厚度",
     "中空玻璃气体层厚度不应小于9mm"},
    {ClauseId::jgj102_3_4_3_2, "JGJ102-2003 3.4.3-2", "中空玻璃的二道密封",
     "隐框、半隐框及点支承玻璃幕墙用中空玻璃的二道密封应采用硅酮结构密封胶"},
    {ClauseId::jgj102_3_6_2, "JGJ102-2003 3.6.2", "相容性和剥离粘结性试验", ""},
    {ClauseId::jgj102_3_6_3, "JGJ102-2003 3.6.3", "结构密封胶的试验", ""},
    {ClauseId::jgj102_4_2_6, "JGJ102-2003 4.2.6", "平面内变形性能", ""},
    {ClauseId::jgj102_4_3_9, "JGJ102-2003 4.3.9", "拼接胶缝", ""},
    {ClauseId::jgj102_4_3_13, "JGJ102-2003 4.3.13", "变形缝", ""},
    {ClauseId::jgj102_4_4_3, "JGJ102-2003 4.4.3", "玻璃肋", ""},
    {ClauseId::jgj102_4_4_4, "JGJ102-2003 4.4.4", "人员流动密度大或易受撞击的部位", ""},
    {ClauseId::jgj102_4_4_5, "JGJ102-2003 4.4.5", "防撞设施",
     "当与玻璃幕墙相邻的楼面外缘无实体墙时，应设置防撞设施"},
    {ClauseId::jgj102_4_4_6, "JGJ102-2003 4.4.6", "点支承玻璃幕墙", ""},
    {ClauseId::jgj102_4_4_12, "JGJ102-2003 4.4.12", "开孔玻璃", ""},
    {ClauseId::jgj102_4_5_1, "JGJ102-2003 4.5.1", "防火", ""},
    {ClauseId::jgj102_5_1_1, "JGJ102-2003 5.1.1", "按围护结构设计", ""},
    {ClauseId::jgj102_5_1_2, "JGJ102-2003 5.1.2", "挂接构件的防脱、防滑", ""},
    {ClauseId::jgj102_5_1_3, "JGJ102-2003 5.1.3", "作用", ""},
    {ClauseId::jgj102_5_1_6, "JGJ102-2003 5.1.6", "结构重要性系数", ""},
    {ClauseId::jgj102_5_2_1, "JGJ102-2003 表5.2.1", "玻璃的强度设计值", ""},
    {ClauseId::jgj102_5_2_8, "JGJ102-2003 5.2.8", "弹性模量", ""},
    {ClauseId::jgj102_5_2_9, "JGJ102-2003 5.2.9", "泊松比", ""},
    {ClauseId::jgj102_5_2_10, "JGJ102-2003 5.2.10", "线膨胀系数", ""},
    {ClauseId::jgj102_5_3_1, "JGJ102-2003 5.3.1", "重力密度", ""},
    {ClauseId::jgj102_5_3_2, "JGJ102-2003 5.3.2", "风荷载标准值的下限", ""},
    {ClauseId::jgj102_5_3_3, "JGJ102-2003 5.3.3", "风洞试验", ""},
    {ClauseId::jgj102_5_3_4, "JGJ102-2003 5.3.4", "垂直于幕墙平面的水平地震作用", ""},
    {ClauseId::jgj102_5_3_5, "JGJ102-2003 5.3.5", "平行于幕墙平面的水平地震作用", ""},
    {ClauseId::jgj102_5_3_6, "JGJ102-2003 5.3.6", "支承结构的地震作用", ""},
    {ClauseId::jgj102_5_4_1, "JGJ102-2003 5.4.1", "作用效应组合", ""},
    {ClauseId::jgj102_5_4_1_2, "JGJ102-2003 5.4.1-2", "有地震作用效应组合", ""},
    {ClauseId::jgj102_5_4_2, "JGJ102-2003 5.4.2", "分项系数", ""},
    {ClauseId::jgj102_5_4_2_2, "JGJ102-2003 5.4.2-2", "永久荷载分项系数", ""},
    {ClauseId::jgj102_5_4_3, "JGJ102-2003 5.4.3", "组合值系数", ""},
    {ClauseId::jgj102_5_4_4, "JGJ102-2003 5.4.4", "挠度计算", ""},
    {ClauseId::jgj102_5_5_1, "JGJ102-2003 5.5.1", "连接与锚固", ""},
    {ClauseId::jgj102_5_5_2, "JGJ102-2003 5.5.2", "连接件", ""},
    {ClauseId::jgj102_5_5_7, "JGJ102-2003 5.5.7", "锚栓", ""},
    {ClauseId::jgj102_5_5_8, "JGJ102-2003 5.5.8", "预埋件", ""},
    {ClauseId::jgj102_5_6_1, "JGJ102-2003 5.6.1", "胶缝的宽度和厚度",
     "硅酮结构密封胶的粘接宽度宜大于厚度，但不宜大于厚度的2倍"},
    {ClauseId::jgj102_5_6_2, "JGJ102-2003 5.6.2", "硅酮结构密封胶的强度设计值", ""},
    {ClauseId::jgj102_5_6_3, "JGJ102-2003 5.6.3", "结构胶的粘接宽度", ""},
    {ClauseId::jgj102_5_6_5, "JGJ102-2003 5.6.5", "胶缝的变位厚度", ""},
    {ClauseId::jgj102_6_1_2, "JGJ102-2003 6.1.2", "玻璃的最大应力", ""},
    {ClauseId::jgj102_6_1_2_1, "JGJ102-2003 6.1.2-1", "最大弯曲应力", ""},
    {ClauseId::jgj102_6_1_2_2, "JGJ102-2003 表6.1.2-2", "折减系数η", ""},
    {ClauseId::jgj102_6_1_2_3, "JGJ102-2003 6.1.2-3", "参数θ", ""},
    {ClauseId::jgj102_6_1_3, "JGJ102-2003 6.1.3", "玻璃的挠度", ""},
    {ClauseId::jgj102_6_1_3_1, "JGJ102-2003 6.1.3-1", "玻璃的刚度", ""},
    {ClauseId::jgj102_6_1_3_2, "JGJ102-2003 6.1.3-2", "跨中挠度", ""},
    {ClauseId::jgj102_6_1_4, "JGJ102-2003 6.1.4", "夹层玻璃", ""},
    {ClauseId::jgj102_6_1_5, "JGJ102-2003 6.1.5", "中空玻璃", ""},
    {ClauseId::jgj102_7_1_1, "JGJ102-2003 7.1.1", "落地式玻璃的最大高度", ""},
    {ClauseId::jgj102_7_1_2, "JGJ102-2003 7.1.2", "槽壁空隙",
     "全玻幕墙的周边收口槽壁与玻璃面板或玻璃肋的空隙均不宜小于8mm，吊挂玻璃下端与下槽底的空隙尚"
     "应满足玻璃伸长变形的要求；玻璃与下槽底应采用弹性垫块支承或填塞，垫块长度不宜小于100mm，厚度"
     "不宜小于10mm；槽壁与玻璃间应采用硅酮建筑密封胶密封"},
    {ClauseId::jgj102_7_1_3, "JGJ102-2003 7.1.3", "吊挂支承结构的刚度", ""},
    {ClauseId::jgj102_7_1_4, "JGJ102-2003 7.1.4", "水平传力结构", ""},
    {ClauseId::jgj102_7_1_5, "JGJ102-2003 7.1.5", "自重不由胶缝承受", ""},
    {ClauseId::jgj102_7_1_6, "JGJ102-2003 7.1.6", "板面空隙",
     "全玻幕墙的板面不得与其他刚性材料直接接触。板面与装修面或结构面之间的空隙不应小于8mm，且应"
     "采用密封胶密封"},
    {ClauseId::jgj102_7_1_7, "JGJ102-2003 7.1.7", "吊夹", ""},
    {ClauseId::jgj102_7_1_8, "JGJ102-2003 7.1.8", "玻璃肋的夹层玻璃", ""},
    {ClauseId::jgj102_7_2_1, "JGJ102-2003 7.2.1", "面板玻璃的厚度", ""},
    {ClauseId::jgj102_7_2_2, "JGJ102-2003 7.2.2", "面板玻璃的计算", ""},
    {ClauseId::jgj102_7_2_3, "JGJ102-2003 7.2.3", "面板玻璃的挠度限值", ""},
    {ClauseId::jgj102_7_3_1, "JGJ102-2003 7.3.1", "玻璃肋的截面", ""},
    {ClauseId::jgj102_7_3_2, "JGJ102-2003 7.3.2", "玻璃肋的截面高度", ""},
    {ClauseId::jgj102_7_3_3, "JGJ102-2003 7.3.3", "玻璃肋的挠度", ""},
    {ClauseId::jgj102_7_3_4, "JGJ102-2003 7.3.4", "玻璃肋的挠度限值", ""},
    {ClauseId::jgj102_7_3_5, "JGJ102-2003 7.3.5", "拼接玻璃肋", ""},
    {ClauseId::jgj102_7_3_6, "JGJ102-2003 7.3.6", "夹层玻璃肋", ""},
    {ClauseId::jgj102_7_3_7, "JGJ102-2003 7.3.7", "玻璃肋的平面外稳定",
     "高度大于8m的玻璃肋宜考虑平面外的稳定验算；高度大于12m的玻璃肋，应进行平面外稳定验算"},
    {ClauseId::jgj102_7_4_1, "JGJ102-2003 7.4.1", "中性硅酮结构密封胶", ""},
    {ClauseId::jgj102_7_4_2, "JGJ102-2003 7.4.2", "胶缝的承载力", ""},
    {ClauseId::jgj102_7_4_2_1, "JGJ102-2003 7.4.2-1", "胶缝的剪应力(平齐或突出式)", ""},
    {ClauseId::jgj102_7_4_2_2, "JGJ102-2003 7.4.2-2", "胶缝的剪应力(骑缝或后置式)", ""},
    {ClauseId::jgj102_7_4_2_3, "JGJ102-2003 7.4.2-3", "胶缝的厚度", ""},
    {ClauseId::jgj102_7_4_3, "JGJ102-2003 7.4.3", "加大胶缝宽度", ""},
    {ClauseId::jgj102_9_1_4, "JGJ102-2003 9.1.4", "现场打注", ""},
    {ClauseId::jgj102_9_4_3, "JGJ102-2003 9.4.3", "玻璃边缘的加工", ""},
    {ClauseId::jgj102_10_5_3, "JGJ102-2003 10.5.3", "吊夹", ""},
    {ClauseId::jgj113_4_2_2, "JGJ113-2003 4.2.2", "许用跨度", ""},
    {ClauseId::jgj113_5_2_1, "JGJ113-2015 5.2.1", "幕墙玻璃", ""},
    {ClauseId::jgj113_6_1_1, "JGJ113-2015 6.1.1", "安全玻璃", ""},
    {ClauseId::jgj113_7_2_1, "JGJ113-2015 7.2.1", "易受撞击部位的玻璃", ""},
    {ClauseId::jgj113_7_2_1_2, "JGJ113-2015 7.2.1-2", "落地无框玻璃",
     "无框玻璃应使用公称厚度不小于12mm的钢化玻璃"},
    {ClauseId::gb50009_2001_7_2_1, "GB50009-2001 7.2.1", "风压高度变化系数", ""},
    {ClauseId::gb50009_8_1_1_2, "GB50009-2012 8.1.1-2", "围护结构的风荷载标准值", ""},
    {ClauseId::gb50009_8_1_2, "GB50009-2012 8.1.2", "基本风压", ""},
    {ClauseId::gb50009_8_2_1, "GB50009-2012 8.2.1", "风压高度变化系数", ""},
    {ClauseId::gb50009_8_2_2, "GB50009-2012 8.2.2", "地形修正", ""},
    {ClauseId::gb50009_8_3_3, "GB50009-2012 8.3.3", "局部体型系数", ""},
    {ClauseId::gb50009_8_3_4, "GB50009-2012 8.3.4", "从属面积折减", ""},
    {ClauseId::gb50009_8_3_5, "GB50009-2012 8.3.5", "内压的局部体型系数", ""},
    {ClauseId::gb50009_8_6_1, "GB50009-2012 8.6.1", "阵风系数", ""},
    {ClauseId::gb50009_table_8_2_1, "GB50009-2012 表8.2.1", "风压高度变化系数", ""},
    {ClauseId::gb50009_table_8_6_1, "GB50009-2012 表8.6.1", "阵风系数", ""},
    {ClauseId::gb50009_table_8_3_3, "GB50009-2012 表8.3.3", "封闭式矩形平面房屋的局部体型系数", ""},
    {ClauseId::gb50009_table_e_5, "GB50009-2012 表E.5", "全国各城市的雪压、风压和基本气温", ""},
    {ClauseId::gb55001_2_2_1, "GB55001-2021 2.2.1", "安全等级", ""},
    {ClauseId::gb55001_2_2_2, "GB55001-2021 2.2.2", "设计工作年限", ""},
    {ClauseId::gb55001_2_2_4, "GB55001-2021 2.2.4", "设计工作年限的标明", ""},
    {ClauseId::gb55001_3_1_12, "GB55001-2021 3.1.12", "结构重要性系数", ""},
    {ClauseId::gb55001_3_1_13, "GB55001-2021 3.1.13", "分项系数", ""},
    {ClauseId::gb55001_3_1_16, "GB55001-2021 3.1.16", "设计工作年限与重现期", ""},
    {ClauseId::gb55001_4_6_1, "GB55001-2021 4.6.1", "风荷载标准值", ""},
    {ClauseId::gb55001_4_6_2, "GB55001-2021 4.6.2", "基本风压", ""},
    {ClauseId::gb55001_4_6_5, "GB55001-2021 4.6.5", "围护结构阵风系数的下限", ""},
    {ClauseId::gb55001_4_6_6, "GB55001-2021 4.6.6", "地形修正系数的下限", ""},
    {ClauseId::gb55001_4_6_7, "GB55001-2021 4.6.7", "风向影响系数", ""},
    {ClauseId::gb55001_4_6_8, "GB55001-2021 4.6.8", "风洞试验", ""},
    {ClauseId::gb55002_4_2_2, "GB55002-2021 4.2.2", "水平地震影响系数最大值", ""},
    {ClauseId::gb55002_table_4_2_2_1, "GB55002-2021 表4.2.2-1", "水平地震影响系数最大值", ""},
    {ClauseId::gb55002_4_3_2, "GB55002-2021 4.3.2", "地震作用的分项系数", ""},
    {ClauseId::gb55002_4_3_2_1, "GB55002-2021 表4.3.2-1", "地震作用组合的分项系数", ""},
    {ClauseId::gb55002_table_4_3_2_2, "GB55002-2021 表4.3.2-2", "地震作用的分项系数", ""},
    {ClauseId::gb55002_5_1_13, "GB55002-2021 5.1.13", "非结构构件的连接", ""},
    {ClauseId::gb55002_5_1_15, "GB55002-2021 5.1.15", "玻璃幕墙的抗震构造", ""},
    {ClauseId::gb50011_appendix_a, "GB50011-2010(2016年版) 附录A",
     "我国主要城镇抗震设防烈度、设计基本地震加速度和设计地震分组", ""},
    {ClauseId::en1993_1_1_6_3_2_2, "EN 1993-1-1:2005 6.3.2.2", "侧向扭转屈曲曲线", ""},
}};

namespace detail {
// Comparing each id with its index catches swapped, repeated and left-out rows alike: with the
// rows of values 1 and 2 exchanged, index 1 holds id 2 and the answer is false. Being consteval,
// it costs the running program nothing.
consteval bool clausesInOrder() {
    for (std::size_t i = 0; i < clauseTable.size(); ++i) {
        if (static_cast<std::size_t>(clauseTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
} // namespace detail
// The lookup never compares ids, so rows out of order would cite the wrong clause without any sign
// at run time; here they stop the build instead.
static_assert(detail::clausesInOrder(), "the clause table is in the order of ClauseId");

// A direct index with no search: jgj102_3_1_4 has value 1 and gives the second row. The id has to
// be one of the enumerators, as a number of 120 or more cast to ClauseId has no row. The reference
// is to the table itself and stays valid throughout the program.
constexpr const Clause& clauseOf(ClauseId id) {
    return clauseTable[static_cast<std::size_t>(id)];
}

// "JGJ102-2003 7.3.1".
constexpr std::string_view clause(ClauseId id) {
    return clauseOf(id).cited;
}

// "JGJ102-2003", the code and its edition.
constexpr std::string_view clauseCode(ClauseId id) {
    std::string_view cited = clause(id);
    // In "JGJ102-2003 7.3.1" the space is at index 11, so the first 11 characters stay. The view
    // ends in the middle of a literal, with no terminating null after the code, so it has to be
    // passed on with its length.
    return cited.substr(0, cited.find(' '));
}

// "7.3.1" or "表6.1.2-2", the number within its code.
constexpr std::string_view clauseNumber(ClauseId id) {
    std::string_view cited = clause(id);
    // Starts one past the space, at index 12 in "JGJ102-2003 7.3.1". All that follows is kept, an
    // item's suffix included: "JGJ102-2003 7.4.2-1" gives "7.4.2-1".
    return cited.substr(cited.find(' ') + 1);
}

// "JGJ102", the code without its edition, as the names of the combinations have it.
constexpr std::string_view clauseCodeName(ClauseId id) {
    std::string_view code = clauseCode(id);
    // Cuts at the first hyphen, index 6 in "JGJ102-2003". Starting from clauseCode keeps a hyphen
    // of the number, as in 表6.1.2-2, out of the search. A code without a hyphen comes back whole,
    // since substr with npos takes everything.
    return code.substr(0, code.find('-'));
}

// Several clauses, a code named once for its run of clauses:
// "JGJ102-2003 5.4.1, 5.4.3", "GB50009-2012 8.1.2, GB55001-2021 4.6.2".
std::string citation(std::initializer_list<ClauseId> ids);

// "GB55001-2021 第3.1.12条", "JGJ102-2003 表6.1.2-2", as the book's sentences cite.
std::string article(ClauseId id);
// "第3.1.12条", "表6.1.2-2": the clause within a code the sentence has named.
std::string articleNumber(ClauseId id);

} // namespace glassfin
