// The one list of all tables, and the only place where their row classes are made.

#include <boost/mp11/list.hpp>

#include "vorna-data/config/GConfigReadData.h"
#include "vorna-data/config/GConfigType.h"
#include "vorna-data/config/Tables.h"

namespace Vorna {
namespace {

// Decided at compile time from the base class: such rows are placed by their id, the others under
// the value of their first described column.
template <class Row>
constexpr bool isArrayTable = std::derived_from<Row, ArrayConfigTable<Row>>;

// The key is whichever member stands first in the row's BOOST_DESCRIBE_CLASS list, such as lv for
// GPet2Config and key for GLanguageConfig, so putting another member first there changes how the
// table is looked up.
template <class Row>
const auto& keyOf(const Row& row) {
    using FirstColumn = boost::mp11::mp_front<boost::describe::describe_members<Row, boost::describe::mod_public>>;
    return row.*FirstColumn::pointer;
}

template <class Row>
void installTable(const TableInfo::Rows& rows, int arrayLength, bool merge) {
    typename Row::Dic dic(isArrayTable<Row> ? arrayLength : static_cast<int>(rows.size()));
    for (const auto& any : rows) {
        // The cast holds because newRow and installTable in one TableInfo are made for the same
        // Row.
        const auto row = any.as<const Row>();
        if constexpr (isArrayTable<Row>) {
            // The given length may fall short of the highest id: with a length of 10, a row of id
            // 12 grows the array to 13. Ids without a row keep an element with its default value.
            if (row->id >= std::ssize(dic)) dic.resize(row->id + 1);
            dic.at(row->id) = row;
        } else {
            dic.put(keyOf(*row), row);
        }
    }
    merge ? Row::addGDic(dic) : Row::setGDic(std::move(dic));
}

void installGlobal(const TableInfo::Rows& rows, int /*arrayLength*/, bool merge) {
    // The global values are a single record with no rows to add, so a merge leaves them as they
    // are.
    if (merge) return;
    // Only the first row counts, and an empty table puts the defaults of GGlobalReadData in place.
    GGlobal::readFromData(rows.empty() ? GGlobalReadData() : *rows.front().as<GGlobalReadData>());
    GGlobal::afterReadConfig();
}

// Hands out the row as BaseConfig, so that the creators of all tables fit one function pointer
// type; installTable casts it back.
template <class Row>
Ref<BaseConfig> newRow() {
    return make<Row>();
}

template <class Row>
constexpr TableInfo describe(int id, std::string_view name) {
    const auto kind = isArrayTable<Row> ? TableInfo::Kind::Array : TableInfo::Kind::Map;
    return {id, name, kind, &newRow<Row>, &installTable<Row>, &Row::afterReadConfigAll};
}

}  // namespace

std::span<const TableInfo> GConfigReadData::tables() {
// VORNA_TABLE(Pet1) ties GPet1Config, GConfigType::Pet1 and the name "Pet1" together, so a new
// table needs all three to match. Global is written out because its row class and its installer
// differ.
#define VORNA_TABLE(Name) describe<G##Name##Config>(GConfigType::Name, #Name)
    static constexpr TableInfo all[] = {
        {GConfigType::Global, "Global", TableInfo::Kind::Record, &newRow<GGlobalReadData>, &installGlobal,
         &GGlobal::afterReadConfigAll},
        VORNA_TABLE(AdvertType),
        VORNA_TABLE(ChannelType),
        VORNA_TABLE(ClientPlatformType),
        VORNA_TABLE(Language),
        VORNA_TABLE(Constant),
        VORNA_TABLE(Furniture),
        VORNA_TABLE(House),
        VORNA_TABLE(Kungfu),
        VORNA_TABLE(LanguageType),
        VORNA_TABLE(Attribute),
        VORNA_TABLE(Fightattribute),
        VORNA_TABLE(Unit),
        VORNA_TABLE(Lead),
        VORNA_TABLE(Map),
        VORNA_TABLE(Monster),
        VORNA_TABLE(Revengelevel),
        VORNA_TABLE(KungfuGroup),
        VORNA_TABLE(AttrType),
        VORNA_TABLE(KungfuType),
        VORNA_TABLE(Skill),
        VORNA_TABLE(OfflineConstant),
        VORNA_TABLE(TowerReputation),
        VORNA_TABLE(Qyd),
        VORNA_TABLE(Loft),
        VORNA_TABLE(Equip),
        VORNA_TABLE(KungfuAdvanced),
        VORNA_TABLE(TreasureLoft),
        VORNA_TABLE(Color),
        VORNA_TABLE(Item),
        VORNA_TABLE(ItemType),
        VORNA_TABLE(Effect),
        VORNA_TABLE(ItemEffect),
        VORNA_TABLE(Pet1),
        VORNA_TABLE(Pet2),
        VORNA_TABLE(Currency),
        VORNA_TABLE(Reward),
        VORNA_TABLE(Shop),
        VORNA_TABLE(ShopGoods),
        VORNA_TABLE(TypeReward),
        VORNA_TABLE(EquipAdvanced),
        VORNA_TABLE(EquipEnhance),
        VORNA_TABLE(FerrisWheel),
        VORNA_TABLE(Frequency),
        VORNA_TABLE(Treasure),
        VORNA_TABLE(TreasureType),
        VORNA_TABLE(BoatRose),
        VORNA_TABLE(Love),
        VORNA_TABLE(Bubbles),
        VORNA_TABLE(LoveStage),
        VORNA_TABLE(TaskType),
        VORNA_TABLE(Event),
        VORNA_TABLE(EventBase),
        VORNA_TABLE(EventType),
        VORNA_TABLE(RewardActivity),
        VORNA_TABLE(Task),
        VORNA_TABLE(EquipType),
        VORNA_TABLE(QualityType),
        VORNA_TABLE(BoxPet),
        VORNA_TABLE(Buff),
        VORNA_TABLE(RevengeOpen),
        VORNA_TABLE(Sign),
        VORNA_TABLE(CurrencyBox),
        VORNA_TABLE(KungfuOpen),
        VORNA_TABLE(Maidian),
        VORNA_TABLE(BIType),
        VORNA_TABLE(Artifact),
        VORNA_TABLE(ArtifactConsume),
        VORNA_TABLE(ArtifactCommon),
        VORNA_TABLE(Factory),
        VORNA_TABLE(Housevideo),
        VORNA_TABLE(WayType),
        VORNA_TABLE(RewardType),
        VORNA_TABLE(Practicality),
        VORNA_TABLE(Invitation),
        VORNA_TABLE(Cdk),
        VORNA_TABLE(Kaifuzhuanpan),
        VORNA_TABLE(Maill),
    };
#undef VORNA_TABLE
    // The span points into the static array, so it stays valid after the return.
    return all;
}

}  // namespace Vorna
