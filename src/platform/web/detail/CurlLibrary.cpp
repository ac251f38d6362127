/*
 * Opens libcurl at run time and fills a table of function pointers through which web requests call
 * it. The load runs once and its outcome, good or bad, is kept for later callers. They get the
 * table only after every lookup and libcurl's own start-up have succeeded.
 */
#include "platform/web/detail/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform::web_detail {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

Result<const CurlCalls*> Load() {
    Result<SharedLibrary> opened = SharedLibrary::Open(kLibrary);
    if (!opened.Ok()) return Fail(opened.Error());
    SharedLibrary& library = opened.Value();
    // Static because callers keep the returned pointer for as long as they use libcurl.
    static CurlCalls calls;
    library.Bind(calls.global_init, "curl_global_init");
    library.Bind(calls.multi_init, "curl_multi_init");
    library.Bind(calls.multi_add_handle, "curl_multi_add_handle");
    library.Bind(calls.multi_remove_handle, "curl_multi_remove_handle");
    library.Bind(calls.multi_perform, "curl_multi_perform");
    library.Bind(calls.multi_info_read, "curl_multi_info_read");
    library.Bind(calls.easy_init, "curl_easy_init");
    library.Bind(calls.easy_setopt, "curl_easy_setopt");
    library.Bind(calls.easy_getinfo, "curl_easy_getinfo");
    library.Bind(calls.easy_pause, "curl_easy_pause");
    library.Bind(calls.easy_cleanup, "curl_easy_cleanup");
    library.Bind(calls.easy_strerror, "curl_easy_strerror");
    library.Bind(calls.slist_append, "curl_slist_append");
    library.Bind(calls.slist_free_all, "curl_slist_free_all");
    library.Bind(calls.url, "curl_url");
    library.Bind(calls.url_set, "curl_url_set");
    library.Bind(calls.url_get, "curl_url_get");
    library.Bind(calls.url_cleanup, "curl_url_cleanup");
    library.Bind(calls.free, "curl_free");
    // Asked once for all the lookups above, and before the first call through the table, since a
    // pointer that was not found must not be called.
    if (Result<void> bound = library.Bound(); !bound.Ok()) return Fail(bound.Error());
    // Global start-up has to precede the other libcurl calls. Running it here puts it under the
    // same once-only guard as the load.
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
