// The plug-in contract is android/README.md. The answers' native method lives in this object file
// so that linking the bridge also links it.
#include "services/JniPluginBridge.h"

#include "platform/Log.h"
#include "services/AndroidHelper.h"

#include <utility>
#include <vector>

namespace {

// Joins several lambdas into one visitor, so std::visit picks the branch by the type the argument
// holds. A type added to PluginArg needs a branch in both Signature and ToJava.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas in the braces.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Builds the JNI signature that selects the Java overload. A string, a bool and a string give
// (Ljava/lang/String;ZLjava/lang/String;)V; the return type is always void.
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
    // Most JNI functions must not be called while an exception is pending, so it is cleared before
    // any further call.
    env->ExceptionClear();
    return true;
}

// The Java value of arg; strings and arrays become local references of the current frame. False
// when the JVM could not make one.
bool ToJava(JNIEnv* env, const PluginArg& arg, jvalue& value) {
    return std::visit(Overloaded{[&](const std::string& text) {
                                     value.l = env->NewStringUTF(text.c_str());
                                     return value.l != nullptr;
                                 },
                                 [&](bool flag) {
                                     value.z = flag ? JNI_TRUE : JNI_FALSE;
                                     return true;
                                 },
                                 [&](std::int32_t number) {
                                     value.i = number;
                                     return true;
                                 },
                                 [&](const std::vector<std::int64_t>& numbers) {
                                     auto size = static_cast<jsize>(numbers.size());
                                     jlongArray array = env->NewLongArray(size);
                                     value.l = array;
                                     if (!array) return false;
                                     // jlong and std::int64_t can be different C++ types of the
                                     // same width, so the numbers are converted into a jlong
                                     // buffer instead of casting the pointer.
                                     std::vector<jlong> copy(numbers.begin(), numbers.end());
                                     env->SetLongArrayRegion(array, 0, size, copy.data());
                                     return true;
                                 }},
                      arg);
}

// The call itself, inside a local frame that the caller pops.
void CallIn(JNIEnv* env, jobject activity, const std::string& name, const PluginArgs& args) {
    std::string signature = Signature(args);
    // The class reference is the one extra that Call reserves on top of the arguments: three
    // arguments ask for a frame of four.
    jmethodID id = env->GetMethodID(env->GetObjectClass(activity), name.c_str(), signature.c_str());
    if (!id) {
        // A failed lookup leaves a NoSuchMethodError pending, which must go before control returns
        // to other JNI code.
        ClearException(env);
        platform::Log::Error("plug-in has no method {}{}", name, signature);
        return;
    }
    // Values and arguments share their indices, so the order matches the signature. Returning
    // halfway is fine for the references already made, as the caller's frame frees them.
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!ToJava(env, args[i], values[i])) {
            ClearException(env);
            platform::Log::Error("plug-in call {}: could not build the arguments", name);
            return;
        }
    }
    env->CallVoidMethodA(activity, id, values.data());
    // A Java exception does not unwind C++ code; it stays pending until it is checked here, and is
    // then logged and not passed on.
    if (ClearException(env)) platform::Log::Error("plug-in method {} threw", name);
}

}  // namespace

JniPluginBridge::JniPluginBridge(TargetSource source) : m_source(std::move(source)) {}

// The off-device function is left unnamed and does not run: on a device the answers arrive later
// through the native method below.
void JniPluginBridge::Call(std::string_view method, const PluginArgs& args,
                           const std::function<void()>&) {
    std::string name(method);
    auto [env, activity] = m_source();
    if (!env || !activity) {
        platform::Log::Error("plug-in call {}: no Android activity", name);
        return;
    }
    // The class and every argument, freed together however the call ends.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 1) != JNI_OK) {
        ClearException(env);
        platform::Log::Error("plug-in call {}: out of local references", name);
    } else {
        CallIn(env, activity, name, args);
        // Passing null means no reference is kept from the frame.
        env->PopLocalFrame(nullptr);
    }
    // The activity reference was made before the frame was pushed, so popping does not free it. It
    // is deleted on the path where the frame could not be pushed too.
    env->DeleteLocalRef(activity);
}

// The JVM finds this function by its exported name, which spells out the package, class and
// method. Renaming either side breaks the link, and extern "C" keeps C++ from mangling it.
extern "C" JNIEXPORT void JNICALL
Java_com_crittertower_game_GameActivity_nativeAnswer(JNIEnv* env, jclass, jstring message) {
    if (!message) {
        platform::Log::Warning("plug-in answer without a message ignored");
        return;
    }
    const char* chars = env->GetStringUTFChars(message, nullptr);
    // Null means the JVM could not provide the characters and may have left an exception pending.
    if (!chars) {
        ClearException(env);
        platform::Log::Error("plug-in answer could not be read");
        return;
    }
    // The text is copied before the release, after which chars is no longer valid.
    std::string text(chars);
    env->ReleaseStringUTFChars(message, chars);
    // Only queued here, since Java may call on any thread while the callbacks belong to the main
    // one.
    AndroidHelper::QueueMessage(std::move(text));
}
