// A package with the deck read from it, to be changed and saved without going through the operations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pptx/write/save.h"

namespace korvelin::pptx {

class OpenedDeck {
 public:
  explicit OpenedDeck(const opc::Blob& bytes);
  // The default theme and layouts, and slides "slide1", "slide2"… with one shape each, "slide1-2" and so on.
  static Deck new_deck(int slide_count = 1);
  static OpenedDeck saved_from(const Deck& deck, std::vector<MediaEntry> media = {});
  static OpenedDeck with_slides(int slide_count = 1) { return saved_from(new_deck(slide_count)); }

  // Saves and opens the result, having checked it part by part against the source.
  OpenedDeck save() const;
  // The same package with a text replaced in one part.
  OpenedDeck patched(std::string_view part, std::string_view from, std::string_view to) const;

  Slide& slide(std::size_t index = 0) { return deck.slides.at(index).edit(); }
  std::string text(std::string_view part) const;
  // What the independent checker finds that the source did not have; nothing when the checker is not at hand.
  std::string faults() const;

  Deck deck;
  std::vector<MediaEntry> media;
  CopyOrigins copy_origins;
  opc::Blob bytes;
  opc::Package package;
  Presentation read;
  // Of the save that made this package; a loss reads "location kind name".
  opc::PartNames changed;
  opc::PartNames removed;
  std::vector<std::string> losses;

 private:
  static OpenedDeck opened(const WriteResult<SavedPackage>& saved);

  std::optional<opc::Blob> source_bytes_;
};

inline constexpr std::string_view presentation_xml = "/ppt/presentation.xml";
inline constexpr std::string_view first_slide_xml = "/ppt/slides/slide1.xml";

Element rectangle(std::string id);

}  // namespace korvelin::pptx
