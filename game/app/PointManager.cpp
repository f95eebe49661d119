/*
 * Keeps no balance in memory: the getters and setters go straight to the key-value store's point
 * table.
 */
#include "game/app/PointManager.h"

#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/SaveData.h"

namespace common {

int PointManager::getPoint() { return eng::KeyValueStore::getInstance()->getPoint(SaveData::kPointItem, 0); }

// Replaces the balance with n instead of adding to it, so spending 30 of 100 hearts means passing
// 70.
void PointManager::setPoint(int n) { eng::KeyValueStore::getInstance()->setPoint(SaveData::kPointItem, n); }

int PointManager::getItemCount(int n) {
    return eng::KeyValueStore::getInstance()->getPoint(SaveData::upItemName(n), 0);
}

// Builds the item name as getItemCount does, so both reach one entry; count is the new total.
void PointManager::setItemCount(int n, int count) {
    eng::KeyValueStore::getInstance()->setPoint(SaveData::upItemName(n), count);
}

void PointManager::postPointUpdateNotification() { eng::log("AppC:point_update"); }

void PointManager::purchaseBuilderBack() {
    eng::log("AppC:hoge");
    eng::NotificationCenter::getInstance()->postNotification("hoge");
}

void PointManager::initNotification(int, bool) {}

}  // namespace common
