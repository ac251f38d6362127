// libcurl's calls, looked up when the first web request needs them: linked in, libcurl would load
// its TLS, Kerberos, LDAP and SSH libraries (24 in all) into every run, also those that never
// fetch anything.
#pragma once

#include "platform/Result.h"

#include <curl/curl.h>

#include <string>

namespace platform::web_detail {

struct CurlCalls {
    decltype(&curl_global_init) global_init;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_pause) easy_pause;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;
};

// libcurl opened and initialised on the first call, the same calls after that; fails with the
// reason when it cannot be opened or lacks a call.
Result<const CurlCalls*> OpenCurl();

}  // namespace platform::web_detail
