#include "pptx/write/verification.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "opc/encoding.h"
#include "pptx/read/presentation.h"
#include "pptx/write/masters/master_parts.h"
#include "support/names.h"

namespace korvelin::pptx {
namespace {

// By entry name, which is the part name without its slash; of entries with one name, the first is the one found.
class Directory {
 public:
  explicit Directory(const std::vector<opc::ZipEntry>& entries) {
    entries_.reserve(entries.size());
    for (const opc::ZipEntry& entry : entries) entries_.push_back(&entry);
    std::ranges::stable_sort(entries_, {}, &opc::ZipEntry::name);
  }

  const opc::ZipEntry* find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(entries_, name, {}, &opc::ZipEntry::name);
    return found != entries_.end() && (*found)->name == name ? *found : nullptr;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<const opc::ZipEntry*> entries_;
};

constexpr std::string_view shared_content_types[] = {part_kind::master.content_type, part_kind::layout.content_type,
                                                     part_kind::theme.content_type};

auto would_lose(std::string_view part, std::string_view detail) { return fail(SaveError::would_lose(part, detail)); }

WriteResult<> check_source_parts(const opc::Package& source, const Directory& saved, const ExpectedChanges& changes) {
  for (const std::string_view name : source.part_names()) {
    const opc::ZipEntry* entry = saved.find(name.substr(1));
    if (changes.removed.contains(name)) {
      if (entry) return would_lose(name, "названа удалённой, но осталась");
    } else if (!changes.declared.contains(name)) {
      if (!entry) return would_lose(name, "части нет");
      if (entry->declared != source.fingerprint(name)) return would_lose(name, "байты разошлись");
    }
  }
  return {};
}

// The part whose relationships `part` holds, "/a/b.xml" for "/a/_rels/b.xml.rels"; nothing for any other part.
std::optional<std::string> relationships_owner(std::string_view part) {
  constexpr std::string_view folder = "/_rels/", extension = ".rels";
  const auto slash = part.rfind('/');
  if (!part.ends_with(extension) || slash == std::string_view::npos || slash + 1 < folder.size() ||
      part.substr(slash + 1 - folder.size(), folder.size()) != folder) {
    return std::nullopt;
  }
  const std::string_view file = part.substr(slash + 1, part.size() - slash - 1 - extension.size());
  return std::string(part.substr(0, slash + 1 - folder.size())).append("/").append(file);
}

// The masters, their layouts and their themes, as a reader takes them: by the master list and the relationships.
WriteResult<opc::PartNames> master_pages(const SaveContext& context) {
  opc::PartNames pages;
  for (const std::string& master : TRY(slide_master_parts(context))) {
    if (auto theme = TRY(context.output().find_relationship_target(master, "/theme"))) pages.insert(std::move(*theme));
    for (std::string& layout : TRY(related_parts(context, master, part_kind::layout))) pages.insert(std::move(layout));
    pages.insert(master);
  }
  return pages;
}

bool is_copy_of_source_part(const opc::Package& source, const opc::ZipEntry& entry) {
  return std::ranges::any_of(source.part_names(),
                             [&](std::string_view name) { return source.fingerprint(name) == entry.declared; });
}

// A part that was only copied may be as damaged as it came, or in an encoding that only other readers know.
WriteResult<> check_well_formed(const opc::Package& source, std::string_view part, const opc::ZipEntry& entry) {
  if (!part.ends_with(".xml") && !part.ends_with(".rels")) return {};
  const auto bytes = opc::read_zip_entry(entry);
  if (!bytes) return would_lose("", bytes.error().display());
  const auto utf16 = opc::decode_utf16_xml(bytes->view());
  const auto document = xml::Document::parse(utf16 ? *utf16 : bytes->view());
  if (document || is_copy_of_source_part(source, entry)) return {};
  return would_lose("", SaveError::not_xml(part, document.error()).message());
}

}  // namespace

WriteResult<opc::PartNames> declared_changes(const SaveContext& context) {
  opc::PartNames changed = context.source.differences(context.output());
  std::erase_if(changed, [&](const std::string& name) { return !context.output().contains(name); });
  for (const std::string& name : changed) {
    if (!context.declared().contains(name)) return would_lose(name, "писатель изменил часть, которой не заявлял");
  }
  return changed;
}

WriteResult<> verify_saved_package(const opc::Package& source, const opc::ZipPieces& saved,
                                   const ExpectedChanges& changes) {
  const auto entries = opc::read_zip_directory(saved);
  if (!entries) return would_lose("", entries.error().display());
  const Directory directory(*entries);
  TRY(check_source_parts(source, directory, changes));
  std::string name;  // One buffer for all the names.
  for (const opc::ZipEntry* entry : directory) {
    name.assign("/").append(entry->name);
    if (!source.contains(name) && !changes.declared.contains(name)) return would_lose(name, "новая часть не названа");
  }
  for (const std::string& part : changes.declared) {
    const opc::ZipEntry* entry = directory.find(std::string_view(part).substr(1));
    if (entry && entry->declared != source.fingerprint(part)) TRY(check_well_formed(source, part, *entry));
  }
  return {};
}

WriteResult<> verify_saved_package(const opc::Package& source, const opc::Blob& saved, const ExpectedChanges& changes) {
  return verify_saved_package(source, opc::ZipPieces(saved), changes);
}

WriteResult<> verify_readable(const SaveContext& context, const opc::PartNames& changed) {
  const opc::Package& output = context.output();
  // A page finds its layout, master and theme through the relationships of the parts above it, so a change to
  // those relationships alone reaches every slide as well.
  std::vector<std::string> owners;
  for (const std::string& name : changed) owners.push_back(relationships_owner(name).value_or(name));
  bool affects_every_slide = std::ranges::any_of(owners, [&](const std::string& part) {
    const auto type = output.content_type(part).value_or(std::nullopt);
    return part == context.presentation_part || (type && contains(shared_content_types, *type));
  });
  // A package need not give its masters, layouts and themes their content types, nor does the reader ask for them:
  // unless only slides changed, those parts are found as the reader finds them.
  const auto is_slide = [&](const std::string& part) {
    return std::ranges::any_of(context.slide_parts, [&](const auto& slide) { return slide.second == part; });
  };
  if (!affects_every_slide && !std::ranges::all_of(owners, is_slide)) {
    const opc::PartNames shared = TRY(master_pages(context));
    affects_every_slide = std::ranges::any_of(owners, [&](const std::string& part) { return shared.contains(part); });
  }
  if (affects_every_slide) {
    if (const auto read = read_presentation(output, "saved"); !read) return would_lose("", read.error().message);
    return {};
  }
  for (const auto& [id, part] : context.slide_parts) {
    if (!changed.contains(part) && !changed.contains(opc::rels_part_name(part))) continue;
    if (const auto read = check_slide_readable(output, part); !read) return would_lose("", read.error().message);
  }
  return {};
}

}  // namespace korvelin::pptx
