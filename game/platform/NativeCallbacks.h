#pragma once
// The native functions the Java activity calls back, under the names JNI looks up.
// Their arguments (the JNI environment and the activity object) are not used, so
// they are declared as plain pointers; that keeps this header free of jni.h. Both
// may be called on any thread.

extern "C" {

// The video-ad side is done; only logs.
void Java_org_gameshell_cpp_AppActivity_unityAdsCallBack(void* env, void* thiz);

// The share dialog has closed and the app is back: logs, then runs the share-finished
// handler (ext::AppShare) on the game thread.
void Java_org_gameshell_cpp_AppActivity_postShareNotification(void* env, void* thiz);

}
