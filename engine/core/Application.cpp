/*
 * Keeps a process-wide pointer to the application constructed last, and clears it when that same
 * object is destroyed.
 */
#include "engine/core/Application.h"

namespace eng {
namespace {
Application* runningApplication = nullptr;
}  // namespace

Application::Application() { runningApplication = this; }

Application::~Application() {
    if (runningApplication == this) runningApplication = nullptr;
}

Application* Application::getInstance() { return runningApplication; }

}  // namespace eng
