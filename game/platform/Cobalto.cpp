#include "game/platform/Cobalto.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "game/platform/JsonValue.h"

namespace {

constexpr const char* kAdTypes[] = {"1", "2", "3", "4", "5"};
constexpr char kReleaseStatus[] = "release_status";
constexpr char kAdNetworkId[] = "ad_network_id";
constexpr char kFrequency[] = "frequency";

// The service sends its numbers as decimal text; anything else reads as 0.
int digitsValue(const JsonValue& value) {
    const int64_t number = eng::parseLeadingInteger(value.stringValue().c_str());
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

// Whether replies with this status carry ad settings to keep.
bool storesSettings(int status) { return status == 200 || status == 201 || status == 403; }

void logStatus(int status, const JsonValue& json, const std::string& body) {
    switch (status) {
        case 200: eng::log("Cobalto:新規バージョンを追加しました"); break;
        case 201: eng::log("Cobalto:parse json\n%s", json.dump().c_str()); break;
        case 401: eng::log("Cobalto:アプリが登録されていません"); break;
        case 402: eng::log("Cobalto:パラメーターが足りません"); break;
        case 403: eng::log("Cobalto:広告設定がありません"); break;
        case 404: eng::log("Cobalto:新規バージョンの保存に失敗しました"); break;
        case 405: eng::log("Cobalto:バージョンの保存に失敗しました"); break;
        default: eng::log("Cobalto:json data:%s", body.c_str()); break;
    }
}

}  // namespace

eng::ValueMap Cobalto::adSetting;
Cobalto* Cobalto::sInstance = nullptr;

Cobalto* Cobalto::getInstance() {
    if (sInstance == nullptr) sInstance = new Cobalto();
    return sInstance;
}

void Cobalto::handleResponse(bool succeeded, const std::string& body, DoneCallback done) {
    if (!succeeded) {
        eng::log("Cobalto load failure");
        done(kStatusRequestFailed);
        return;
    }
    eng::log("Cobalto:json data\n%s", body.c_str());
    const JsonValue json = JsonValue::parse(body);
    eng::log("Cobalto:parse json\n%s", json.dump().c_str());
    if (json.isNull() || json["status"].isNull()) {
        eng::log("Cobalto:jsonのパースor取得に失敗しました");
        done(kStatusUnreadable);
        eng::log("Cobalto load success");
        return;
    }
    const int status = json["status"].intValue();
    logStatus(status, json, body);
    if (storesSettings(status)) setJsonData(json);
    done(status);
    eng::log("Cobalto load success");
}

void Cobalto::setJsonData(const JsonValue& json) {
    for (const char* type : kAdTypes) {
        if (!json[type].isNull()) setValue(type, json);
    }
    const JsonValue releaseStatus = json[kReleaseStatus];
    if (!releaseStatus.isNull()) adSetting[kReleaseStatus] = digitsValue(releaseStatus);
}

void Cobalto::setValue(const std::string& type, const JsonValue& json) {
    const JsonValue slots = json[type];
    eng::ValueMap stored;
    for (size_t i = 0; !slots[i].isNull(); ++i) {
        const JsonValue slot = slots[i];
        stored[std::to_string(i)] = eng::ValueMap{
            {kAdNetworkId, digitsValue(slot[kAdNetworkId])},
            {kFrequency, digitsValue(slot[kFrequency])},
        };
    }
    adSetting[type] = std::move(stored);
}

int Cobalto::getSlotField(const std::string& type, int slot, const char* field) {
    const auto typeEntry = adSetting.find(type);
    if (typeEntry == adSetting.end()) return kAbsent;
    const eng::ValueMap& slots = typeEntry->second.asValueMap();
    const auto slotEntry = slots.find(std::to_string(slot));
    if (slotEntry == slots.end()) return kAbsent;
    const eng::ValueMap& fields = slotEntry->second.asValueMap();
    const auto value = fields.find(field);
    return value == fields.end() ? kAbsent : value->second.asInt();
}

int Cobalto::getAdNetwork(const std::string& type, int slot) { return getSlotField(type, slot, kAdNetworkId); }

int Cobalto::getFrequency(const std::string& type, int slot) { return getSlotField(type, slot, kFrequency); }

int Cobalto::getAdTypeCount(const std::string& type) {
    const auto typeEntry = adSetting.find(type);
    return typeEntry == adSetting.end() ? 0 : static_cast<int>(typeEntry->second.asValueMap().size());
}

int Cobalto::getReleaseStatus() {
    const auto entry = adSetting.find(kReleaseStatus);
    return entry == adSetting.end() ? kAbsent : entry->second.asInt();
}
