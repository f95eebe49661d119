// The shop's purchases when the settings give a price that cannot be paid: a heart
// price of 0 or less, a count price below 1 or one that does not parse. Each is
// refused with the refusal (sound, shake, red price) and nothing is paid or granted.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "tests/game/ShopScreen.h"

namespace {

using game::test::ShopScreen;
using game::test::ShopSetup;

constexpr int kHearts = 1000;
constexpr int64_t kCount = 5'000'000'000;
constexpr int kClass = 3;

struct Purchase {
    const char* name;
    std::function<void(ShopScene&)> open;
    const char* payButton;
    const char* pricePath;
    // What the purchase would have given.
    std::function<bool(eng::KeyValueStore&)> granted;
};

const Purchase kPurchases[] = {
    {"a boost", [](ShopScene& shop) { shop.createBoostDialog(1); }, "btnHeart", "item/boost/1/price",
     [](eng::KeyValueStore& s) { return s.getIntegerForKey(SaveData::boostCountKey(1), 0) != 0; }},
    {"ad removal", [](ShopScene& shop) { shop.createDeleteDialog(3); }, "btnHeart", "item/ad_delete/price",
     [](eng::KeyValueStore& s) { return s.getBoolForKey(SaveData::kAdDelete, false); }},
    {"raid removal", [](ShopScene& shop) { shop.createDeleteDialog(4); }, "btnHeart", "item/enemy_delete/price",
     [](eng::KeyValueStore& s) { return s.getBoolForKey(SaveData::kEnemyDelete, false); }},
    {"a shield", [](ShopScene& shop) { shop.createDefenseDialog(1); }, "btnHeart", "item/defense/1/price",
     [](eng::KeyValueStore& s) { return s.getIntegerForKey(SaveData::kDefenseCount, 0) != 0; }},
    {"a class item", [](ShopScene& shop) { shop.createItemDialog(kClass, 0); }, "btnHeart",
     "item/class/3/price", [](eng::KeyValueStore& s) { return s.getBoolForKey(SaveData::classItemKey(kClass), false); }},
    {"a shield with the count", [](ShopScene& shop) { shop.createDefenseDialog(1); }, "btnBuy",
     "item/defense/1/release",
     [](eng::KeyValueStore& s) { return s.getIntegerForKey(SaveData::kDefenseCount, 0) != 0; }},
    {"a class item with the count", [](ShopScene& shop) { shop.createItemDialog(kClass, 0); }, "btnBuy",
     "item/class/3/release",
     [](eng::KeyValueStore& s) { return s.getBoolForKey(SaveData::classItemKey(kClass), false); }},
};

// A shop with hearts and a count to spend, a shield's room, and class 3 at level 2.
ShopSetup shopWithPrice(const char* pricePath, const eng::Value& price) {
    return ShopSetup()
        .withHearts(kHearts)
        .storing([](eng::KeyValueStore& store) {
            store.setBoolForKey(SaveData::kEnemyDelete, false);
            store.setIntegerForKey(SaveData::kDefenseCount, 0);
            store.setIntegerForKey(SaveData::kDefenseMax, 2);
            store.setIntegerForKey(SaveData::classCountKey(kClass), 2);
            store.setIntegerForKey(SaveData::classLevelKey(kClass), 2);
            SaveData::setCountFromInteger(store, SaveData::kCurrentCount, kCount);
        })
        .withSettings([pricePath, price](eng::ValueMap& tree) { game::test::setSetting(tree, pricePath, price); });
}

TEST(ShopPriceRefusal, APriceOfNothingOrLessOrOneThatDoesNotParseRefusesThePurchase) {
    for (const Purchase& purchase : kPurchases) {
        // Heart prices are numbers, count prices of shields numbers and of class
        // items integer text.
        const bool text = std::string(purchase.pricePath).ends_with("/class/3/release");
        const eng::Value prices[] = {
            text ? eng::Value("0") : eng::Value(0),
            text ? eng::Value("-50") : eng::Value(-50),
            text ? eng::Value("abc") : eng::Value(std::numeric_limits<int>::min()),
        };
        for (const eng::Value& price : prices) {
            SCOPED_TRACE(std::string(purchase.name) + " at " + price.asString());
            ShopScreen screen(shopWithPrice(purchase.pricePath, price));
            ShopScene& shop = screen.shop();
            purchase.open(shop);
            screen.h.advance(0.15);
            ASSERT_TRUE(screen.isDialogOpen());

            screen.tapNode(screen.dialogButton(purchase.payButton));
            screen.h.advance(0.1);
            EXPECT_FALSE(screen.isConfirmOpen());
            EXPECT_EQ(screen.effectsPlayed("se_refuse"), 1);
            screen.h.advance(0.5);
            EXPECT_EQ(common::PointManager::getPoint(), kHearts);
            EXPECT_EQ(SaveData::getCountIntegerPart(screen.h.store(), SaveData::kCurrentCount), kCount);
            EXPECT_FALSE(purchase.granted(screen.h.store()));
        }
    }
}

}  // namespace
