#include "engine/images/PictureFetch.h"

#include "platform/Log.h"
#include "platform/web/WebRequest.h"

namespace Engine {

platform::Task FetchPicture(std::string url, std::shared_ptr<const platform::Texture>& picture) {
    auto www = platform::WebRequest::Get(url);
    co_await www;
    if (www->failed()) {
        platform::Log::Error("picture {} not fetched: {}", url, www->error());
        co_return;
    }
    platform::Result<std::shared_ptr<platform::Texture>> read =
        platform::Texture::Read(url, www->text());
    if (read.Ok())
        picture = std::move(read).Value();
    else
        platform::Log::Error("picture {} refused: {}", url, read.Error());
}

}  // namespace Engine
