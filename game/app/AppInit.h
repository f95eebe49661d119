#pragma once
// The entry point the app's host calls once at process start, before the engine
// launches: it creates the game's one application object. The two arguments (the
// JNI environment and the host object on Android) are not used.

extern "C" void emberfox_app_init(void* jniEnv, void* hostObject);
