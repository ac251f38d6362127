// Fetching a picture for the image downloaders.
#pragma once

#include "platform/resources/Texture.h"
#include "platform/run/Coroutine.h"

#include <memory>
#include <string>

namespace Engine {

// Fetches url and decodes it (PNG or JPEG) into picture; picture stays null after an error line.
platform::Task FetchPicture(std::string url, std::shared_ptr<const platform::Texture>& picture);

}  // namespace Engine
