// Small pictures, sounds and videos, in base64 as requests carry them.
#pragma once

#include <cstdint>
#include <string>

namespace korvelin::test {

// Noise, so that fewer pixels always make a shorter file.
std::string png_data(std::uint32_t width, std::uint32_t height);

// A header alone, which is all that an insert reads.
std::string gif_data(std::uint16_t width, std::uint16_t height);
std::string wav_data(std::uint32_t milliseconds);
std::string mp4_data();

}  // namespace korvelin::test
