#include "report/basis2003/report_front_matter.h"

#include "report/book_title.h"

#include <array>
#include <string>

namespace glassfin::report2003 {
namespace {

constexpr std::array<const char*, 35> standards{
    "《建筑结构荷载规范》 GB50009-2001",
    "《钢结构设计规范》 GB50012-2003",
    "《玻璃幕墙工程技术规范》 JGJ102-2003",
    "《建筑玻璃应用技术规程》 JGJ113-2003",
    "《建筑幕墙》 JG3035-96",
    "《建筑结构静力计算手册》 （第二版）",
    "《建筑幕墙物理性能分级》 GB/T15225-94",
    "《铝及铝合金阳极氧化，阳极氧化膜的总规范》 GB8013",
    "《铝及铝合金加工产品的化学成份》 GB/T3190",
    "《碳素结构钢》 GB700-88",
    "《硅酮建筑密封胶》 GB/T14683-93",
    "《建筑幕墙风压变形性能检测方法》 GB/T15227 ",
    "《建筑幕墙雨水渗漏形性能检测方法》 GB/T15228",
    "《建筑幕墙空气渗透形性能检测方法》 GB/T15226",
    "《建筑抗震设计规范》 GB50011-2001",
    "《建筑设计防火规范》 GB50016",
    "《高层民用建筑设计防火规范》 GB50045-2001",
    "《浮法玻璃》 GB11614-99 ",
    "《花岗石建筑板材》 JC205",
    "《民用建筑隔声设计规范》 GBJ118-88 ",
    "《民用建筑热工设计规范》 GB50176-93",
    "《采暖通风与空气调节设计规范》 GBJ19-87",
    "《钢化玻璃》 GB9963-98",
    "《普通平板玻璃》 GB4871-85 ",
    "《优质碳素结构钢技术条件》 GB699-88",
    "《低合金高强度结构钢》 GB1579",
    "《不锈钢棒》 GB1220",
    "《不锈钢冷加工钢棒》 GB4226",
    "《聚硫建筑密封胶》 JC483-92",
    "《中空玻璃用弹性密封胶剂》 JC486-92",
    "《铝及铝合金板材》 GB3380-97",
    "《不锈钢冷轧钢板》 GB3280-92",
    "《不锈钢热轧钢板》 GB4237-92",
    "《建筑幕墙窗用弹性密封剂》 JC485-92",
    "《金属与石材幕墙工程技术规范》 JGJ133-2001",
};

} // namespace

void writeFrontMatter(ReportWriter& w, const DesignInput& in) {
    w.appendText(in.projectName + std::string(calculationBookTitle) + "\r");
    w.appendText("基本参数:" + in.city + "地区\r");
    w.appendText("抗震" + in.intensityText + "度设防\r\r");
    w.appendText("Ⅰ.设计依据:\r");
    for (const char* standard : standards) {
        w.appendText(std::string(standard) + "\r");
    }
    w.appendText("Ⅱ.基本计算公式:\r");
    w.appendText("(1).场地类别划分:\r");
    w.appendText("    根据地面粗糙度,场地可划分为以下类别: \r");
    w.appendText("    A类近海面,海岛,海岸,湖岸及沙漠地区;\r");
    w.appendText("    B类指田野,乡村,丛林,丘陵以及房屋比较稀疏的乡镇和城市郊区;\r");
    w.appendText("    C类指有密集建筑群的城市市区; \r");
    w.appendText("    D类指有密集建筑群且房屋较高的城市市区;\r");
    w.appendText("    " + in.projectName + "按" + in.terrain + "类地区计算风压\r");
}

} // namespace glassfin::report2003
