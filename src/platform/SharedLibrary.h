// A shared library opened while running and its functions bound by name: how the optional parts a
// run may never use (the sound mixer, web transfers) stay out of the start-up.
#pragma once

#include "platform/Result.h"

#include <string>
#include <type_traits>

namespace platform {

class SharedLibrary {
public:
    // Never closed: what it gave out may be called by process-wide objects until the very end.
    static Result<SharedLibrary> Open(const char* file);

    // Points call at the library's function of that name; the first that is missing is kept for
    // Bound.
    template <class Call>
    void Bind(Call*& call, const char* name) {
        call = reinterpret_cast<Call*>(Find(name));
        static_assert(std::is_function_v<Call>);
    }
    // Fails naming the first function Bind did not find.
    Result<void> Bound() const;

private:
    SharedLibrary(const char* file, void* handle) : m_file(file), m_handle(handle) {}
    void* Find(const char* name);

    std::string m_file;
    void* m_handle;
    std::string m_missing;
};

}  // namespace platform
