// What a save needs beside the deck: the media that requests brought in, and where copied objects came from.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/bytes.h"
#include "support/shared.h"

namespace korvelin {

struct MediaEntry {
  std::string media_id;  // A part name, such as "/ppt/media/image3.png".
  Shared<Bytes> data;
  std::string content_type;
};

// From the id of an element, group, animation or slide made by copying to the id of what it ultimately descends from.
using CopyOrigins = std::map<std::string, std::string, std::less<>>;

}  // namespace korvelin
