/*
 * Makes the single manager on first request; destroyInstance frees it, which leaves earlier
 * pointers dangling, and a later getInstance makes a new one.
 */
#include "engine/ui/LayoutActionManager.h"

#include <memory>

namespace eng::ui {
namespace {
std::unique_ptr<LayoutActionManager>& instance() {
    static std::unique_ptr<LayoutActionManager> manager;
    return manager;
}
}  // namespace

LayoutActionManager* LayoutActionManager::getInstance() {
    if (!instance()) instance().reset(new LayoutActionManager());
    return instance().get();
}

void LayoutActionManager::destroyInstance() { instance().reset(); }

}  // namespace eng::ui
