/*
 * Runs one web request, then decodes its body, reporting failures only through the log and a null
 * picture.
 */
#include "engine/images/PictureFetch.h"

#include "platform/Log.h"
#include "platform/web/WebRequest.h"

namespace Engine {

// The reference is written after the wait, so the caller's variable must outlive this task.
platform::Task FetchPicture(std::string url, std::shared_ptr<const platform::Texture>& picture) {
    auto www = platform::WebRequest::Get(url);
    co_await www;
    if (www->failed()) {
        platform::Log::Error("picture {} not fetched: {}", url, www->error());
        co_return;
    }
    std::string error;
    picture = platform::Texture::Read(url, www->text(), error);
    if (!picture) platform::Log::Error("picture {} refused: {}", url, error);
}

}  // namespace Engine
