/*
 * Starts a JVM inside the test process on the first call of Env() and wraps the JNI calls the
 * tests make. Creation hands the JVM a print hook, so what it prints gathers in one string behind
 * a mutex until TakeWarnings() empties it and keeps the checker's lines. Lookups and object
 * creation are followed by Check, which turns a pending Java exception into a C++ one, because JNI
 * allows very few calls while an exception is pending. A JNIEnv belongs to one thread, so
 * everything here that goes through Env() must run on the thread that called it first.
 */
#include "JavaVm.h"

#include "services/JniPluginBridge.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace jvm {
namespace {

// Guards output, since the JVM may print from its own threads while a test takes the text.
std::mutex outputLock;
std::string output;

std::string TextIn(JNIEnv& env, jstring text) {
    if (!text) return "(null)";
    const char* chars = env.GetStringUTFChars(text, nullptr);
    std::string copy(chars);
    env.ReleaseStringUTFChars(text, chars);
    return copy;
}

jint JNICALL Capture(FILE*, const char* format, va_list args) {
    std::vector<char> text(1024);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy, made before it.
    va_copy(again, args);
    int length = std::vsnprintf(text.data(), text.size(), format, args);
    // The length excludes the terminator, so a text of exactly 1024 characters is already cut; it
    // gets 1025 bytes and is printed again.
    if (length >= static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
    }
    va_end(again);
    std::lock_guard lock(outputLock);
    if (length > 0) output.append(text.data(), static_cast<std::size_t>(length));
    return length;
}

// Takes the JNIEnv as an argument because Create() needs it while the static in Env() is still
// being initialised; calling Env() from there would re-enter that initialisation.
void CheckIn(JNIEnv& env, const char* what) {
    jthrowable thrown = env.ExceptionOccurred();
    if (!thrown) return;
    // Cleared before the message is fetched: looking up and calling toString is not allowed with
    // an exception pending.
    env.ExceptionClear();
    jclass type = env.GetObjectClass(thrown);
    jmethodID toString = env.GetMethodID(type, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
    std::string message = std::string(what) + ": " + TextIn(env, text);
    env.DeleteLocalRef(text);
    env.DeleteLocalRef(type);
    env.DeleteLocalRef(thrown);
    throw std::runtime_error(message);
}

// On a phone the JVM finds the native method by its exported name in the game's library; here it
// is looked up by the same name in this program and registered.
void RegisterAnswers(JNIEnv& env) {
    const char* symbol = "Java_com_crittertower_game_GameActivity_nativeAnswer";
    // Searches the symbols the running program exports, so the test program must be linked with
    // its own symbols visible to dlsym.
    void* answer = dlsym(RTLD_DEFAULT, symbol);
    if (!answer) throw std::runtime_error(std::string("no exported ") + symbol);
    jclass activity = env.FindClass("com/crittertower/game/GameActivity");
    CheckIn(env, "GameActivity");
    JNINativeMethod method{const_cast<char*>("nativeAnswer"),
                           const_cast<char*>("(Ljava/lang/String;)V"), answer};
    env.RegisterNatives(activity, &method, 1);
    env.DeleteLocalRef(activity);
    CheckIn(env, "nativeAnswer");
}

JNIEnv* Create() {
    std::string classPath = std::string("-Djava.class.path=") + CT_ANDROID_CLASSES;
    // -Xrs leaves the process's signals to the test runner; a small heap suits parallel runs.
    std::vector<JavaVMOption> options{
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&Capture)},
    };
    // The options point into classPath, which must outlive the JVM's creation. JNI_FALSE makes an
    // option the JVM doesn't know fail the creation instead of being skipped.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                        JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        throw std::runtime_error("the JVM could not be created");
    }
    RegisterAnswers(*static_cast<JNIEnv*>(env));
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JNIEnv& Env() {
    static JNIEnv* env = Create();
    return *env;
}

std::string TakeWarnings() {
    std::string printed;
    {
        std::lock_guard lock(outputLock);
        // Emptied under the lock and searched outside it, so a printing JVM thread is held up only
        // for the swap.
        printed = std::exchange(output, {});
    }
    std::string warnings;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("WARNING") != std::string::npos) warnings += line + '\n';
    }
    return warnings;
}

void Check(const char* what) {
    CheckIn(Env(), what);
}

// Takes over the local reference: it is deleted as soon as the global one exists, so the caller
// must not use it afterwards.
Global::Global(jobject local) : m_ref(Env().NewGlobalRef(local)) {
    Env().DeleteLocalRef(local);
}

Global::~Global() {
    // Null once the reference has been moved to another holder.
    if (m_ref) Env().DeleteGlobalRef(m_ref);
}

jmethodID Method(jobject object, const char* name, const char* signature) {
    JNIEnv& env = Env();
    jclass type = env.GetObjectClass(object);
    jmethodID id = env.GetMethodID(type, name, signature);
    // Deleted before Check, which may throw; JNI allows deleting references while an exception is
    // pending.
    env.DeleteLocalRef(type);
    Check(name);
    return id;
}

Global New(const char* className) {
    JNIEnv& env = Env();
    jclass type = env.FindClass(className);
    Check(className);
    jmethodID make = env.GetMethodID(type, "<init>", "()V");
    Check(className);
    jobject made = env.NewObject(type, make);
    env.DeleteLocalRef(type);
    Check(className);
    return Global(made);
}

jstring Text(const std::string& text) {
    jstring made = Env().NewStringUTF(text.c_str());
    Check("NewStringUTF");
    return made;
}

std::string Text(jstring text) {
    return TextIn(Env(), text);
}

}  // namespace jvm
