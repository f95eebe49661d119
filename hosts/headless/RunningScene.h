#pragma once
// What the runner's commands look at: the game's layer of the running scene (every
// scene of the game is an engine scene holding one layer derived from Common). During
// a transition it is the incoming scene's.

#include <string>

class Common;

namespace eng {
class Node;
}

// The running scene's game layer; null when there is none.
Common* runningGameLayer();
// Where node paths start: the game layer, else the running scene itself; null before
// the first scene.
eng::Node* runningPathRoot();
// The game layer's class ("MainScene"), "none" without one.
std::string runningSceneClass();
