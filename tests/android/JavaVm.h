// The test process's one JVM (a process can create only one): created on first use, on the
// calling thread, with -Xcheck:jni, the plug-in's compiled classes on its class path and its own
// output captured. Helpers throw std::runtime_error when Java throws.
#pragma once

#include <jni.h>

#include <string>
#include <utility>

namespace jvm {

// The JNIEnv of the thread that created the JVM.
JNIEnv& Env();

// The lines of the checker's warnings ("WARNING ...") the JVM printed since the last call; the
// rest of its output (exception reports) is dropped.
std::string TakeWarnings();

// Throws, with the Java exception's text, when one is pending (and clears it).
void Check(const char* what);

// A global reference, deleted with its holder.
class Global {
public:
    explicit Global(jobject local);
    Global(Global&& other) noexcept : m_ref(std::exchange(other.m_ref, nullptr)) {}
    Global& operator=(Global&&) = delete;
    ~Global();
    jobject get() const { return m_ref; }

private:
    jobject m_ref;
};

// A new object of the class ("com/crittertower/testing/Probe") made with its no-argument
// constructor.
Global New(const char* className);

jstring Text(const std::string& text);  // a local reference
std::string Text(jstring text);

// The instance method of the object's class; throws when there is none.
jmethodID Method(jobject object, const char* name, const char* signature);

template <class... Args>
void CallVoid(jobject object, const char* name, const char* signature, Args... args) {
    Env().CallVoidMethod(object, Method(object, name, signature), args...);
    Check(name);
}

template <class... Args>
std::string CallText(jobject object, const char* name, const char* signature, Args... args) {
    JNIEnv& env = Env();
    auto result = static_cast<jstring>(
        env.CallObjectMethod(object, Method(object, name, signature), args...));
    Check(name);
    std::string text = Text(result);
    env.DeleteLocalRef(result);
    return text;
}

template <class... Args>
void CallStatic(const char* className, const char* name, const char* signature, Args... args) {
    JNIEnv& env = Env();
    jclass type = env.FindClass(className);
    Check(className);
    jmethodID id = env.GetStaticMethodID(type, name, signature);
    Check(name);
    env.CallStaticVoidMethod(type, id, args...);
    env.DeleteLocalRef(type);
    Check(name);
}

}  // namespace jvm
