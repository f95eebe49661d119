#include "game/platform/LobiInterface.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/java/Java.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/SaveData.h"
#include "game/platform/JavaClasses.h"

void LobiInterface::presentRanking() {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "presentRanking", "()V");
}

void LobiInterface::sendRanking() {
    const eng::KeyValueStore& store = *eng::KeyValueStore::getInstance();
    const double fecundity = SaveData::countValue(store.getStringForKey(SaveData::kFecundity, "0.0"));
    const int64_t fecundityScore = SaveData::truncateToInt64(fecundity * 10);
    const int64_t tapScore = SaveData::getCountIntegerPart(store, SaveData::kTapCount);

    eng::log("LobiSDK:LobiInterface::sendRanking");
    constexpr char kMethod[] = "sendRanking";
    constexpr char kSignature[] = "(Ljava/lang/String;Ljava/lang/String;JJ)V";
    eng::Java& java = *eng::Java::getInstance();
    if (!java.findStatic(kAppActivityClass, kMethod, kSignature)) return;
    eng::log("LobiSDK:getJNIStaticMethodInfo");
    eng::log("LobiSDK:CallStaticVoidMethod");
    java.callStaticVoid(kAppActivityClass, kMethod, kSignature, {"fecundity", "door_tap", fecundityScore, tapScore});
}

void LobiInterface::sendReincarnationRanking() {
    const int64_t reincarnations = eng::KeyValueStore::getInstance()->getIntegerForKey(SaveData::kReincarnation, 0);
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "sendReincarnationRanking", "(Ljava/lang/String;J)V",
                                             {"reincarnation", reincarnations});
}
