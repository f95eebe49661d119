#include "game/platform/Cobalto.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Utf8.h"
#include "engine/java/Java.h"
#include "engine/net/HttpClient.h"
#include "game/common/Settings.h"
#include "game/platform/JavaClasses.h"
#include "game/platform/JsonValue.h"
#include "game/platform/PercentEncode.h"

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

// The first bytes of `text` that a log line shows, cut at a character boundary.
std::string excerpt(std::string_view text) {
    return std::string(eng::utf8::truncateToBytes(text, Cobalto::kLoggedBodyBytes));
}

// `url` without the user name and password its authority may carry.
std::string withoutUserInfo(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t authorityEnd = std::min(url.find_first_of("/?#", authority), url.size());
    const size_t at = url.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at == std::string::npos || at < authority) return url;
    return url.substr(0, authority) + url.substr(at + 1);
}

void logStatus(int status, const Cobalto::ReadReply& reply) {
    switch (status) {
        case 200: eng::log("Cobalto:新規バージョンを追加しました"); break;
        case 201: eng::log("Cobalto:parse json\n%s", reply.documentExcerpt.c_str()); break;
        case 401: eng::log("Cobalto:アプリが登録されていません"); break;
        case 402: eng::log("Cobalto:パラメーターが足りません"); break;
        case 403: eng::log("Cobalto:広告設定がありません"); break;
        case 404: eng::log("Cobalto:新規バージョンの保存に失敗しました"); break;
        case 405: eng::log("Cobalto:バージョンの保存に失敗しました"); break;
        default: eng::log("Cobalto:json data:%s", reply.bodyExcerpt.c_str()); break;
    }
}

}  // namespace

eng::ValueMap Cobalto::adSetting;
Cobalto* Cobalto::sInstance = nullptr;

Cobalto* Cobalto::getInstance() {
    if (sInstance == nullptr) sInstance = new Cobalto();
    return sInstance;
}

void Cobalto::loadCobalto(DoneCallback done) {
    const std::string versionNo = getVersionNo();
    eng::log("Cobalto:VersionNo:%s", versionNo.c_str());
    const std::string uniqueId = getUniqueId();

    const eng::ValueMap settings = Settings::load();
    auto request = eng::HttpRequest::create();
    request->setUrl(requestUrl(Settings::getString(settings, "app/AD_SETTINGS_URL"), uniqueId, versionNo));
    request->setRequestType(eng::HttpRequest::Type::GET);
    request->setHeaders({"Content-Type: application/json; charset=utf-8"});
    request->setUserName(Settings::getString(settings, "app/AD_SETTINGS_USER"));
    request->setPassword(Settings::getString(settings, "app/AD_SETTINGS_PASSWORD"));
    request->setMaxBodyBytes(kLargestReplyBytes);
    // Parsed on the worker, handled on the game thread.
    auto reply = std::make_shared<ReadReply>();
    request->setWorkerStep([reply](const eng::HttpResponse& response) {
        *reply = readReply(response.isSucceed(), response.getResponseDataString());
    });
    request->setResponseCallback([reply, done](eng::HttpClient*, eng::HttpResponse*) { handleReply(*reply, done); });
    eng::HttpClient::getInstance()->send(request);
    eng::log("Cobalto.requestURL:%s", withoutUserInfo(request->getUrl()).c_str());
}

std::string Cobalto::requestUrl(const std::string& baseUrl, const std::string& uniqueId,
                                const std::string& versionNo) {
    return baseUrl + eng::formatString("/cobalto/Applications/getInfo?unique_id=%s&platform_id=%d&version_no=%s",
                                       percentEncode(uniqueId).c_str(), 2, percentEncode(versionNo).c_str());
}

Cobalto::ReadReply Cobalto::readReply(bool succeeded, const std::string& body) {
    ReadReply reply;
    reply.succeeded = succeeded;
    if (!succeeded) return reply;
    reply.json = JsonValue::parse(body);
    reply.bodyExcerpt = excerpt(body);
    reply.documentExcerpt = excerpt(reply.json.dump());
    return reply;
}

void Cobalto::handleReply(const ReadReply& reply, DoneCallback done) {
    if (!reply.succeeded) {
        eng::log("Cobalto load failure");
        done(kStatusRequestFailed);
        return;
    }
    eng::log("Cobalto:json data\n%s", reply.bodyExcerpt.c_str());
    const JsonValue& json = reply.json;
    eng::log("Cobalto:parse json\n%s", reply.documentExcerpt.c_str());
    if (json.isNull() || json["status"].isNull()) {
        eng::log("Cobalto:jsonのパースor取得に失敗しました");
        done(kStatusUnreadable);
        eng::log("Cobalto load success");
        return;
    }
    const int status = json["status"].intValue();
    logStatus(status, reply);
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

std::string Cobalto::getVersionNo() {
    return eng::Java::getInstance()->callStaticString(kCobaltoClass, "getVersionNo", "()Ljava/lang/String;");
}

std::string Cobalto::getUniqueId() {
    return eng::Java::getInstance()->callStaticString(kCobaltoClass, "getUniqueId", "()Ljava/lang/String;");
}
