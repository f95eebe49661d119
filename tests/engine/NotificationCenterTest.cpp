/*
 * Checks how NotificationCenter delivers posts by name, above all when observers come and go
 * during a post. An observer is registered under a target address and a name, and a post calls the
 * matching ones before it returns. The observers write to a shared journal, whose order the tests
 * compare.
 */
#include "engine/event/NotificationCenter.h"

#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace eng::test {
namespace {

class NotificationCenterTest : public EngineFixture {
protected:
    NotificationCenter& center() { return *NotificationCenter::getInstance(); }
    NotificationCenter::Observer note(const std::string& text) {
        return [this, text](Ref*) { journal.push_back(text); };
    }

    // These two serve only as distinct target addresses; their values are not used.
    int shop = 0;
    int record = 0;
    std::vector<std::string> journal;
};

TEST_F(NotificationCenterTest, PostCallsTheObserversOfTheNameInRegistrationOrderBeforeReturning) {
    center().addObserver(&shop, "updateBoostLabel", note("shop label"));
    center().addObserver(&record, "updateStatus", note("record status"));
    center().addObserver(&record, "updateBoostLabel", note("record label"));
    center().postNotification("updateBoostLabel");
    EXPECT_EQ(journal, (std::vector<std::string>{"shop label", "record label"}));
    center().postNotification("hoge");  // nobody listens
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalled) {
    // shop registered first, so it runs first and removes record before its turn comes. It also
    // removes itself, so the second post finds nobody.
    center().addObserver(&shop, "getItem", [this](Ref*) {
        journal.push_back("first");
        center().removeAllObservers(&record);
        center().removeObserver(&shop, "getItem");  // itself, while it runs
    });
    center().addObserver(&record, "getItem", note("second"));
    center().postNotification("getItem");
    center().postNotification("getItem");
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostHearsTheNextOne) {
    center().addObserver(&shop, "movie_show", [this](Ref*) {
        journal.push_back("shop");
        // The second post runs this again, but the pair of record and name is already registered,
        // so "record" appears only once.
        center().addObserver(&record, "movie_show", note("record"));
    });
    center().postNotification("movie_show");
    center().postNotification("movie_show");
    EXPECT_EQ(journal, (std::vector<std::string>{"shop", "shop", "record"}));
}

TEST_F(NotificationCenterTest, RemoveAllObserversTakesOnlyThatTargetAndSecondRegistrationsChangeNothing) {
    for (const char* name : {"adDelete", "enemyDelete", "useCharges"}) center().addObserver(&shop, name, note(name));
    // The same target and name again: it is not stored, so the removal below counts 3 and not 4.
    center().addObserver(&shop, "adDelete", note("duplicate"));
    center().addObserver(&record, "adDelete", note("record"));
    EXPECT_EQ(center().removeAllObservers(&shop), 3);
    EXPECT_EQ(center().removeAllObservers(&shop), 0);
    center().postNotification("adDelete");
    center().postNotification("useCharges");
    EXPECT_EQ(journal, std::vector<std::string>{"record"});
    EXPECT_TRUE(center().hasObserver(&record, "adDelete"));
}

}  // namespace
}  // namespace eng::test
