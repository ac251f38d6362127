/*
 * Opens a library with dlopen and looks up its functions by name, turning failures into Results;
 * lookups go on after a miss, so one Bound after the last Bind covers them all.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

Result<SharedLibrary> SharedLibrary::Open(const char* file) {
    // RTLD_NOW makes unresolved functions fail here, not at a later call.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return Fail(why ? why : file);
    }
    return SharedLibrary(file, handle);
}

void* SharedLibrary::Find(const char* name) {
    void* found = dlsym(m_handle, name);
    if (!found && m_missing.empty()) m_missing = m_file + " has no " + name;
    return found;
}

Result<void> SharedLibrary::Bound() const {
    if (!m_missing.empty()) return Fail(m_missing);
    return {};
}

}  // namespace platform
