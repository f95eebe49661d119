#pragma once
// The client of the maker's ad-mediation settings service: once per launch it asks
// which ad network serves each ad slot and how often ads may show, keeps the answer
// for the rest of the process, and answers lookups by ad type and slot.
//
// Ad types: "1" banner (slot 0), "3" interstitials (slot 0 share dialog, 1 home
// class dialog, 2 tab change, 3 tab change during a raid), "5" the video offer after
// a beaten raid; "2" and "4" are kept when sent. Until a reply has been stored, and
// when the service fails, every lookup answers kAbsent, which the ad manager
// takes as "show".
//
// The service answers one JSON object: "status" (a number), optionally one array
// per ad type of slot objects {"ad_network_id": "<digits>", "frequency": "<digits>"},
// and optionally "release_status": "<digits>". Slot fields are read as text with a
// decimal-prefix conversion, so a number sent in their place reads as 0.
//
// The request runs on the HTTP client's worker, which also parses the reply (up to
// 1 MiB); the parsed reply is handled on the game thread, where everything else
// here runs. The log shows no credential and at most 256 bytes of a reply.

#include <cstddef>
#include <string>

#include "engine/base/Value.h"
#include "game/platform/JsonValue.h"

class Cobalto {
public:
    using DoneCallback = void (*)(int status);

    // What a lookup answers for a type or slot that is not stored.
    static constexpr int kAbsent = -99;
    // Statuses made up here for `done`: the body is no JSON or has no "status",
    // and the request itself failed.
    static constexpr int kStatusUnreadable = 600;
    static constexpr int kStatusRequestFailed = 601;

    // ad type ("1".."5") -> slot ("0", "1", ...) -> {"ad_network_id": int, "frequency": int},
    // and "release_status" -> int. Empty until a reply is stored.
    static eng::ValueMap adSetting;

    static Cobalto* getInstance();

    // Starts the request; `done` is called once, on the game thread, with the status
    // when the reply (or the failure) has been handled. The service's address, user
    // name and password are the settings app/AD_SETTINGS_URL, _USER and _PASSWORD.
    static void loadCobalto(DoneCallback done);

    // The largest reply taken; a longer one is a failed request.
    static constexpr size_t kLargestReplyBytes = 1024 * 1024;
    // A body, or the document printed back, is logged as its first bytes only.
    static constexpr size_t kLoggedBodyBytes = 256;

    // A reply as read off the game thread: the document and what the log shows of it.
    struct ReadReply {
        bool succeeded = false;  // false for a failed request
        JsonValue json;
        std::string bodyExcerpt;
        std::string documentExcerpt;
    };
    // Any thread: parses the body of a request that succeeded.
    static ReadReply readReply(bool succeeded, const std::string& body);
    // Game thread: stores the ad settings when the status says so, logs, and calls `done`.
    static void handleReply(const ReadReply& reply, DoneCallback done);

    // Stores each ad type the reply holds, and its "release_status"; types the reply
    // does not hold keep what was stored.
    static void setJsonData(const JsonValue& json);
    // Replaces the entry `type` with the slots of the reply's array `type`.
    static void setValue(const std::string& type, const JsonValue& json);

    static int getAdNetwork(const std::string& type, int slot);
    static int getFrequency(const std::string& type, int slot);
    // The number of slots stored for the type; 0 when it is absent.
    static int getAdTypeCount(const std::string& type);
    static int getReleaseStatus();

    // What the Java side reports as the app's version and as the device's unique
    // id; "" when it cannot be asked.
    static std::string getVersionNo();
    static std::string getUniqueId();

    // The request's address: `baseUrl` followed by the service's path and a query of
    // the percent-encoded id and version. The log shows it without the user name
    // and password an address may carry ("https://user:password@host/...").
    static std::string requestUrl(const std::string& baseUrl, const std::string& uniqueId,
                                  const std::string& versionNo);

private:
    // The slot's field, or kAbsent.
    static int getSlotField(const std::string& type, int slot, const char* field);

    static Cobalto* sInstance;
};
