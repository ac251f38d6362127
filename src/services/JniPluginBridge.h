// The bridge to the real plug-in: JNI calls of the activity's void methods by name. Where the
// activity comes from is the platform's business (SDL's on Android, a hosted JVM in tests).
#pragma once

#include "services/PluginBridge.h"

#include <jni.h>

#include <functional>

class JniPluginBridge : public PluginBridge {
public:
    // The calling thread's JNIEnv and a new local reference to the activity, which the bridge
    // deletes; either is null when there is none.
    struct Target {
        JNIEnv* env = nullptr;
        jobject activity = nullptr;
    };
    using TargetSource = std::function<Target()>;

    explicit JniPluginBridge(TargetSource source);

    // Looks the method up by name and by the Java signature of args, then calls it on the
    // activity. A missing method or a Java exception is logged and cleared; no local reference
    // outlives the call.
    void Call(std::string_view method, const PluginArgs& args,
              const std::function<void()>& offDevice) override;

private:
    TargetSource m_source;
};

// GameActivity.nativeAnswer(String message): the plug-in's answers, from any Java thread, queued
// for AndroidHelper. Found by the JVM under this name.
extern "C" JNIEXPORT void JNICALL
Java_com_crittertower_game_GameActivity_nativeAnswer(JNIEnv* env, jclass, jstring message);
