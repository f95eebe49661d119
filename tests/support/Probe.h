#pragma once
// Nodes and scenes that write their lifecycle calls to a journal ("name:onEnter",
// "name:destroyed" ...), for tests of what happens in which order.

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace eng::test {

using Journal = std::vector<std::string>;

template <typename Base>
class Probe : public Base {
public:
    static RefPtr<Probe> create(std::string name, Journal* journal) {
        return createWithInit<Probe>(std::move(name), journal);
    }
    using Base::init;
    bool init(std::string name, Journal* journal) {
        _label = std::move(name);
        _journal = journal;
        return Base::init();
    }
    ~Probe() override { note("destroyed"); }

    // Each call is noted as it reaches the node, before the base passes it on.
    void onEnter() override {
        note("onEnter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("onEnterTransitionDidFinish");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("onExitTransitionDidStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("onExit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }

private:
    void note(const char* what) {
        if (_journal) _journal->push_back(_label + ":" + what);
    }

    std::string _label;
    Journal* _journal = nullptr;
};

using ProbeNode = Probe<Node>;
using ProbeScene = Probe<Scene>;

}  // namespace eng::test
