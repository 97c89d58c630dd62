/*
 * Holds a package as an ordered map from part names to shared parts, read from a zip archive and
 * written back to one. A part has its bytes, its original zip entry, a parsed listing, or several
 * of these; contents() takes the first it finds in that order. An entry that nobody edited lets a
 * save copy the deflated data as it came. Packages may share a part, so an edit puts a new part in
 * the map or, for a listing, first detaches the shared one. Listings are parsed on first use, and
 * an edited one is rendered when its contents are next asked for.
 */
#include "opc/package.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "opc/encoding.h"
#include "opc/part.h"
#include "opc/strict.h"
#include "support/ascii.h"
#include "support/limits.h"
#include "support/names.h"
#include "support/saturating.h"
#include "support/utf.h"

namespace korvelin::opc {
namespace {

constexpr std::string_view compound_file_signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::string_view compressed_formats[] = {"docx", "gif", "jpeg", "jpg",  "m4a", "m4v", "mov", "mp3",
                                                   "mp4",  "png", "webm", "webp", "wma", "wmv", "xlsx"};
// Both headers of an entry, without the name that each holds.
constexpr std::size_t zip_header_size = 80;
// What Deflate may add to a small entry; underestimating it would copy the whole archive as it grows.
constexpr std::size_t deflate_slack = 16;

std::string_view extension_of(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == name.npos ? std::string_view() : name.substr(dot + 1);
}

// A name of nothing but slashes gives an empty view: npos is cut down to the size, which substr()
// accepts.
std::string_view without_leading_slashes(std::string_view name) {
  return name.substr(std::min(name.find_first_not_of('/'), name.size()));
}

// Skips byte order mark bytes and white space in whatever order they come. Empty or blank bytes do
// not count as XML.
bool looks_like_xml(std::string_view bytes) {
  const auto first = bytes.find_first_not_of("\xEF\xBB\xBF \t\r\n");
  return first != bytes.npos && bytes[first] == '<';
}

std::optional<std::string> describe_utf8_fault(std::string_view bytes) {
  const std::size_t begin = TRY_OPTIONAL(find_invalid_utf8(bytes));
  std::size_t end = begin;
  next_code_point(bytes, end);
  const auto lead = static_cast<unsigned char>(bytes[begin]);
  // A fault counts as cut short when it runs to the end of the bytes and its first byte could open
  // a longer sequence. A final 0xE2 is incomplete, while a final 0xFF is invalid.
  const bool is_cut_short = end == bytes.size() && lead >= 0xC2 && lead <= 0xF4;
  return is_cut_short ? fmt::format("incomplete utf-8 byte sequence from index {}", begin)
                      : fmt::format("invalid utf-8 sequence of {} bytes from index {}", end - begin, begin);
}

// XML is about to be read, so it stays inflated; UTF-16 is read as UTF-8.
OpcResult<Part> read_part(ZipEntry entry) {
  Blob bytes = TRY(read_zip_entry(entry));
  if (auto text = decode_utf16_xml(bytes.view())) {
    // Rewritten text no longer matches the entry, so the entry is dropped and a save compresses
    // the new bytes. Keeping it would make the save copy the old data.
    if (auto rewritten = rewrite_strict(*text)) return Part{.bytes = Blob(std::move(*rewritten))};
    // `decoded` marks that `bytes` is a UTF-8 reading of the entry and not what the entry inflates
    // to.
    return Part{.bytes = Blob(std::move(*text)), .entry = std::move(entry), .decoded = true};
  }
  // Other parts keep just their entry and are inflated again whenever their contents are asked
  // for.
  if (!looks_like_xml(bytes.view())) return Part{.entry = std::move(entry)};
  if (auto rewritten = rewrite_strict(bytes.view())) return Part{.bytes = Blob(std::move(*rewritten))};
  return Part{.bytes = std::move(bytes), .entry = std::move(entry)};
}

bool is_copied_as_deflated(const Part& part) {
  return part.entry && part.entry->deflated && part.entry->data.size() > 0;
}

// Of the new bytes: what is copied from a large entry stays where it lies.
OpcResult<std::size_t> expected_bytes(Part& part) {
  // Asking for the contents renders an edited listing and leaves the text on the part, so
  // write_part() does not render it again.
  if (!part.entry) return TRY(part.contents()).size();
  const std::size_t size = part.entry->data.size();
  return is_copied_as_deflated(part) && size >= ZipWriter::least_kept_size ? 0 : size;
}

OpcResult<void> write_part(ZipWriter& zip, std::string_view name, Part& part) {
  if (is_copied_as_deflated(part)) {
    zip.add_deflated_in_place(name, part.entry->data, part.entry->declared);
    return {};
  }
  const bool is_compressed = contains(compressed_formats, ascii_lowercase(extension_of(name)));
  // A UTF-16 part is written from its entry, since its `bytes` hold the UTF-8 reading.
  const Blob contents = TRY(part.decoded ? read_zip_entry(*part.entry) : part.contents());
  zip.add(name, contents.view(), is_compressed ? ZipWriter::Effort::store : ZipWriter::Effort::compress);
  return {};
}

}  // namespace

// Relies on a part having at least one of bytes, entry and listing. Rendered text is kept in
// `bytes`, so later edits of the listing show only after edit_listing() has dropped it; inflated
// bytes are not kept.
OpcResult<Blob> Part::contents() {
  if (!bytes && entry) return read_zip_entry(*entry);
  if (!bytes) bytes = listing->render();
  return *bytes;
}

OpcResult<Blob> Part::prefix(std::size_t count) {
  if (!bytes && entry) return read_zip_entry_prefix(*entry, count);
  const Blob whole = TRY(contents());
  // A view into the whole that shares its owner, so nothing is copied. A `count` past the end
  // gives what there is.
  return Blob(whole.view().substr(0, count), whole.owner());
}

// An entry answers from its declared values without being inflated. Without one, contents() has no
// way to fail, as it returns bytes or renders, so its result is used unchecked.
Fingerprint Part::fingerprint() { return entry ? entry->declared : fingerprint_of(contents()->view()); }

Package Package::create() {
  const auto by_extension = [](std::string_view extension, std::string_view type) {
    return xml::element(ct::Default, {{"Extension", extension}, {"ContentType", type}});
  };
  Package package;
  package.put(content_types_part, xml::to_part(xml::element(ct::Types, by_extension("rels", relationships_content_type),
                                                            by_extension("xml", "application/xml"))));
  return package;
}

OpcResult<Package> Package::open(const Blob& archive) {
  // Checked before the zip directory is read, so that such a file gets this explanation and not a
  // complaint about a broken archive.
  if (archive.view().starts_with(compound_file_signature)) {
    return fail(OpcError::unreadable(
        "контейнер CFB, а не zip: файл зашифрован паролем или сохранён в двоичном формате 97–2003"));
  }
  auto entries = TRY(read_zip_directory(archive));
  std::erase_if(entries, [](const ZipEntry& entry) { return entry.name.ends_with('/') || entry.name.ends_with('\\'); });
  std::uint64_t room = limits::inflated_package_bytes;
  for (const ZipEntry& entry : entries) {
    // Comparing with the room left, before anything is inflated, avoids a sum that could overflow.
    // Of 512 MiB, a 300 MiB entry leaves 212, so a following one of 250 is refused.
    if (entry.declared.size > room) return fail(OpcError::unreadable("the contents are larger than 512 MiB"));
    room -= entry.declared.size;
  }
  Package package;
  for (ZipEntry& entry : entries) {
    // Built before the entry is moved away. Entries "a.xml" and "/a.xml" both become "/a.xml", and
    // the later one replaces the earlier.
    std::string name = std::string("/").append(without_leading_slashes(entry.name));
    package.put_part(std::move(name), std::make_shared<Part>(TRY(read_part(std::move(entry)))));
  }
  return package;
}

// The first pass sizes the output and refuses what must not be written; the second writes. Nothing
// is written until each part has passed the checks.
OpcResult<ZipPieces> Package::save_in_pieces() const {
  std::size_t expected_size = zip_header_size;
  std::uint64_t inflated = 0;
  PartNames irregular;  // The entry names of parts whose names do not begin with exactly one slash.
  for (const auto& [name, part] : parts_) {
    const std::size_t size = TRY(expected_bytes(*part));
    // The name counts twice because both headers carry it. A name of 10 characters with 5000 bytes
    // adds 80 + 20 + 5000 + 5 + 16 = 5121.
    expected_size += zip_header_size + 2 * name.size() + size + size / 1000 + deflate_slack;
    inflated = saturating_add(inflated, part->entry ? part->entry->declared.size : size);
    const std::string_view entry = without_leading_slashes(name);
    // Both "a.xml" and "//a.xml" would be written as "a.xml". The lookup finds a clash with a
    // regular "/a.xml", and `irregular` finds a clash between two such names.
    if (entry.size() + 1 != name.size() && (contains("/" + std::string(entry)) || !irregular.emplace(entry).second)) {
      return fail(OpcError::unreadable("invalid Zip archive: two entries are named " + std::string(entry)));
    }
  }
  // What an open would refuse is not written either.
  if (inflated > limits::inflated_package_bytes)
    return fail(OpcError::unreadable("the contents are larger than 512 MiB"));
  ZipWriter zip(expected_size);
  // The content types go first in the archive; the loop below passes over them and writes the rest
  // in name order.
  if (const auto first = parts_.find(content_types_part); first != parts_.end()) {
    TRY(write_part(zip, without_leading_slashes(first->first), *first->second));
  }
  for (const auto& [name, part] : parts_) {
    if (name != content_types_part) TRY(write_part(zip, without_leading_slashes(name), *part));
  }
  return std::move(zip).finish_in_pieces();
}

OpcResult<Bytes> Package::save() const {
  const ZipPieces pieces = TRY(save_in_pieces());
  return pieces.join();
}

std::vector<std::string_view> Package::part_names(std::string_view prefix) const {
  std::vector<std::string_view> names;
  // Names are sorted, so those with the prefix lie together and the first without it ends the
  // search. The views point at the map's keys and last until the part is removed.
  for (auto at = parts_.lower_bound(prefix); at != parts_.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  return names;
}

OpcResult<Blob> Package::get(std::string_view name) const {
  const auto found = parts_.find(name);
  if (found == parts_.end()) return fail(OpcError::missing_part(std::string(name)));
  return found->second->contents();
}

OpcResult<Blob> Package::get_prefix(std::string_view name, std::size_t count) const {
  const auto found = parts_.find(name);
  if (found == parts_.end()) return fail(OpcError::missing_part(std::string(name)));
  return found->second->prefix(count);
}

OpcResult<Blob> Package::part_text(std::string_view name) const {
  Blob bytes = TRY(get(name));
  if (auto fault = describe_utf8_fault(bytes.view())) return fail(OpcError::unparsable(std::string(name), *fault));
  return bytes;
}

OpcResult<xml::Document> Package::parse(std::string_view name) const {
  const Blob bytes = TRY(get(name));
  // The owner goes along with the view, because the local `bytes` ends with this call.
  auto document = xml::Document::parse(bytes.view(), bytes.owner());
  if (document) return std::move(*document);
  TRY(part_text(name));  // Bytes that are not UTF-8 have a description of their own.
  return fail(OpcError::unparsable(std::string(name), std::move(document.error())));
}

std::optional<Fingerprint> Package::fingerprint(std::string_view name) const {
  const auto found = parts_.find(name);
  return found == parts_.end() ? std::nullopt : std::optional(found->second->fingerprint());
}

PartNames Package::differences(const Package& other) const {
  PartNames names;
  auto mine = parts_.begin();
  auto theirs = other.parts_.begin();
  while (mine != parts_.end() || theirs != other.parts_.end()) {
    // Walks both sorted maps in step: negative means the name is only here, positive only there,
    // zero in both. With /a and /b here and /b and /c there, /a and /c are reported, and /b if its
    // contents differ.
    const int order = mine == parts_.end() ? 1 : theirs == other.parts_.end() ? -1 : mine->first.compare(theirs->first);
    // One shared part cannot differ from itself, so comparing pointers first spares inflating it
    // twice.
    if (order != 0 || (mine->second != theirs->second && mine->second->contents() != theirs->second->contents())) {
      names.insert(names.end(), order <= 0 ? mine->first : theirs->first);
    }
    if (order <= 0) ++mine;
    if (order >= 0) ++theirs;
  }
  return names;
}

void Package::put_part(std::string name, std::shared_ptr<Part> part) {
  // Replacing a part leaves the set of names as it was, so the folded names are dropped only when
  // a name is new.
  if (parts_.insert_or_assign(std::move(name), std::move(part)).second) folded_names_.reset();
}

void Package::put(std::string_view name, Blob bytes) {
  // The text that a UTF-16 part already reads as leaves it as it came.
  if (const auto found = parts_.find(name);
      found != parts_.end() && found->second->decoded && found->second->bytes == bytes)
    return;
  // A new part rather than a change to the old one, which another package may share.
  put_part(std::string(name), std::make_shared<Part>(Part{.bytes = std::move(bytes)}));
}

OpcResult<void> Package::put_copy(std::string_view name, const Package& from, std::string_view from_name) {
  const auto found = from.parts_.find(from_name);
  if (found == from.parts_.end()) return fail(OpcError::missing_part(std::string(from_name)));
  // Both names now share one part; edit_listing() separates them when one is edited.
  put_part(std::string(name), found->second);
  return {};
}

bool Package::remove(std::string_view name) {
  const auto found = parts_.find(name);
  if (found == parts_.end()) return false;
  // Just the part goes. Its override in the content types stays until remove_override() is called.
  parts_.erase(found);
  folded_names_.reset();
  return true;
}

OpcResult<const Listing*> Package::listing(std::string_view name) const {
  const auto found = parts_.find(name);
  if (found == parts_.end()) return fail(OpcError::missing_part(std::string(name)));
  auto& listing = found->second->listing;
  // The list is kept on the part, so packages that share the part share it too. If parsing fails
  // nothing is kept, and the next call tries again.
  if (!listing) listing = std::make_unique<Listing>(TRY(parse(name)));
  return listing.get();
}

// Call this anew for each round of edits instead of keeping the pointer, since contents() stores
// what it renders and this call discards it.
OpcResult<Listing*> Package::edit_listing(std::string_view name) {
  const Listing* current = TRY(listing(name));
  auto& part = parts_.find(name)->second;
  // Another holder of the part must not see the edits, so this package gets its own copy of the
  // list. Entry pointers taken earlier still point into the old one.
  if (part.use_count() > 1) part = std::make_shared<Part>(Part{.listing = std::make_unique<Listing>(*current)});
  // With bytes or an entry left, contents() and a save would go on giving the text from before the
  // edit.
  part->bytes.reset();
  part->entry.reset();
  part->decoded = false;
  return part->listing.get();
}

OpcResult<std::optional<std::string>> Package::content_type(std::string_view part) const {
  const Listing* types = TRY(listing(content_types_part));
  const Listing::Entry* entry = types->find(ct::Override, part);
  // The default for the extension counts only when no override names the part: without one,
  // "/ppt/media/image1.png" takes the type given for "png".
  if (!entry) entry = types->find(ct::Default, extension_of(part));
  return std::optional<std::string>(entry ? entry->attribute("ContentType") : std::nullopt);
}

OpcResult<void> Package::set_override(std::string_view part, std::string_view content_type) {
  const Listing::Entry* current = TRY(listing(content_types_part))->find(ct::Override, part);
  // Leaving early keeps the original entry, so an unchanged list is saved as it came.
  if (current && current->attribute("ContentType") == content_type) return {};
  Listing* types = TRY(edit_listing(content_types_part));
  if (current) {
    // Looked up again because edit_listing() may have moved to a copy; `current` only tells that
    // an override exists.
    types->set_value(*types->find(ct::Override, part), content_type);
  } else {
    types->add(xml::element(ct::Override, {{"PartName", part}, {"ContentType", content_type}}));
  }
  return {};
}

OpcResult<bool> Package::remove_override(std::string_view part) {
  // Asked of the list as it stands, so that a part without an override does not cause the list to
  // be rendered anew.
  if (!TRY(listing(content_types_part))->find(ct::Override, part)) return false;
  // A second override of the part would name a part that no longer exists.
  Listing* types = TRY(edit_listing(content_types_part));
  while (const Listing::Entry* entry = types->find(ct::Override, part)) types->remove(*entry);
  return true;
}

OpcResult<void> Package::declare_relationships_part(std::string_view name) {
  // Does nothing without a content types part, or when an override or default already gives the
  // name a type.
  if (!contains(content_types_part) || TRY(content_type(name))) return {};
  const std::string_view extension = extension_of(name);
  // No type was found above, so a default here either lacks one or is hidden by an override that
  // lacks one. An override is set then, as a second default for the extension would not be found.
  if (TRY(listing(content_types_part))->find(ct::Default, extension)) {
    return set_override(name, relationships_content_type);
  }
  TRY(edit_listing(content_types_part))
      ->add(xml::element(ct::Default, {{"Extension", extension}, {"ContentType", relationships_content_type}}));
  return {};
}

}  // namespace korvelin::opc
