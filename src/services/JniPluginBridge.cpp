// Built only for Android; the plug-in contract is android/README.md. Lives in the same object
// file as the bridge so that linking the bridge also links the answers' native method.
#ifdef __ANDROID__

#include "services/JniPluginBridge.h"

#include "platform/Log.h"
#include "services/AndroidHelper.h"

#include <SDL_system.h>
#include <jni.h>

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string Signature(const PluginArgs& args) {
    std::string signature = "(";
    for (const PluginArg& arg : args) {
        signature +=
            std::visit(Overloaded{[](const std::string&) { return "Ljava/lang/String;"; },
                                  [](bool) { return "Z"; }, [](std::int32_t) { return "I"; },
                                  [](const std::vector<std::int64_t>&) { return "[J"; }},
                       arg);
    }
    return signature + ")V";
}

// Clears a pending Java exception; true if there was one.
bool ClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

}  // namespace

void JniPluginBridge::Call(std::string_view method, const PluginArgs& args,
                           const std::function<void()>&) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());  // a local reference
    if (!env || !activity) {
        platform::Log::Error("plug-in call {}: no Android activity", method);
        return;
    }
    std::string name(method);
    std::string signature = Signature(args);
    jclass type = env->GetObjectClass(activity);
    jmethodID id = env->GetMethodID(type, name.c_str(), signature.c_str());
    if (!id) {
        ClearException(env);
        platform::Log::Error("plug-in has no method {}{}", name, signature);
    } else {
        std::vector<jvalue> values(args.size());
        std::vector<jobject> made;
        bool built = true;
        for (std::size_t i = 0; i < args.size() && built; ++i) {
            std::visit(Overloaded{[&](const std::string& text) {
                                      jstring value = env->NewStringUTF(text.c_str());
                                      built = value != nullptr;
                                      values[i].l = value;
                                      made.push_back(value);
                                  },
                                  [&](bool flag) { values[i].z = flag ? JNI_TRUE : JNI_FALSE; },
                                  [&](std::int32_t number) { values[i].i = number; },
                                  [&](const std::vector<std::int64_t>& numbers) {
                                      auto size = static_cast<jsize>(numbers.size());
                                      jlongArray value = env->NewLongArray(size);
                                      built = value != nullptr;
                                      if (built) {
                                          std::vector<jlong> copy(numbers.begin(), numbers.end());
                                          env->SetLongArrayRegion(value, 0, size, copy.data());
                                      }
                                      values[i].l = value;
                                      made.push_back(value);
                                  }},
                       args[i]);
        }
        if (!built) {
            ClearException(env);
            platform::Log::Error("plug-in call {}: could not build the arguments", name);
        } else {
            env->CallVoidMethodA(activity, id, values.data());
            if (ClearException(env)) platform::Log::Error("plug-in method {} threw", name);
        }
        for (jobject local : made) {
            if (local) env->DeleteLocalRef(local);
        }
    }
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(activity);
}

// GameActivity.nativeAnswer(String message): the plug-in's answers, from any Java thread.
extern "C" JNIEXPORT void JNICALL
Java_com_crittertower_game_GameActivity_nativeAnswer(JNIEnv* env, jclass, jstring message) {
    if (!message) return;
    const char* chars = env->GetStringUTFChars(message, nullptr);
    if (!chars) {
        ClearException(env);
        return;
    }
    std::string text(chars);
    env->ReleaseStringUTFChars(message, chars);
    AndroidHelper::QueueMessage(std::move(text));
}

#endif
