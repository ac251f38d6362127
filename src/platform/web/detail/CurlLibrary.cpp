#include "platform/web/detail/CurlLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace platform::web_detail {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

// Never closed: transfers held by process-wide objects may outlive main.
Result<const CurlCalls*> Load() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        return Fail(why ? why : kLibrary);
    }
    static CurlCalls calls;
    std::string missing;
    auto bind = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        if (!call && missing.empty()) missing = std::string(kLibrary) + " has no " + name;
    };
    bind(calls.global_init, "curl_global_init");
    bind(calls.multi_init, "curl_multi_init");
    bind(calls.multi_add_handle, "curl_multi_add_handle");
    bind(calls.multi_remove_handle, "curl_multi_remove_handle");
    bind(calls.multi_perform, "curl_multi_perform");
    bind(calls.multi_info_read, "curl_multi_info_read");
    bind(calls.easy_init, "curl_easy_init");
    bind(calls.easy_setopt, "curl_easy_setopt");
    bind(calls.easy_getinfo, "curl_easy_getinfo");
    bind(calls.easy_pause, "curl_easy_pause");
    bind(calls.easy_cleanup, "curl_easy_cleanup");
    bind(calls.easy_strerror, "curl_easy_strerror");
    bind(calls.slist_append, "curl_slist_append");
    bind(calls.slist_free_all, "curl_slist_free_all");
    bind(calls.url, "curl_url");
    bind(calls.url_set, "curl_url_set");
    bind(calls.url_get, "curl_url_get");
    bind(calls.url_cleanup, "curl_url_cleanup");
    bind(calls.free, "curl_free");
    if (!missing.empty()) return Fail(std::move(missing));
    if (CURLcode code = calls.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        return Fail(std::string("libcurl did not start: ") + calls.easy_strerror(code));
    return &calls;
}

}  // namespace

Result<const CurlCalls*> OpenCurl() {
    // Tried once, by the first caller (the static's start-up is guarded): a library that is
    // missing stays missing for the process.
    static const Result<const CurlCalls*> opened = Load();
    return opened;
}

}  // namespace platform::web_detail
