/*
 * Parses a decompressed dir stream into the project's code page, name, references and modules. The
 * code page comes first because the names are decoded by it. What stands ahead of the modules is
 * found by search: the code page and the module count by a byte pattern, the references by a scan.
 * From the module count on, ModuleListReader walks with one cursor, so there each record must be
 * consumed in full and in order, even when its value is dropped. Damage in the module list fails
 * the whole parse, while a bad project name or reference is just left out.
 */
#include "vba/project/dir_stream.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "support/ascii.h"
#include "support/hash.h"
#include "vba/project/code_pages.h"

namespace korvelin::vba {
namespace {

enum Record : std::uint16_t {
  project_code_page = 0x0003,
  project_name = 0x0004,
  project_modules = 0x000F,
  project_cookie = 0x0013,
  reference_name = 0x0016,
  module_name = 0x0019,
  module_stream_name = 0x001A,
  module_doc_string = 0x001C,
  module_help_context = 0x001E,
  procedural_module = 0x0021,
  object_module = 0x0022,
  module_read_only = 0x0025,
  module_private = 0x0028,
  module_terminator = 0x002B,
  module_cookie = 0x002C,
  module_offset = 0x0031,
  reference_name_unicode = 0x003E,
  module_name_unicode = 0x0047,
};

// A record is a 16-bit id, a 32-bit size and as many bytes.
constexpr std::size_t id_size = 2;
constexpr std::size_t record_header_size = 6;
constexpr std::size_t word_size = 2;

// The records before the modules vary between writers, so those that are needed are searched for, not walked to.
// Answers where the record's 16-bit value is.
ProjectResult<std::size_t> find_word_record(NamedBytes dir, Record id, std::string_view name) {
  // Id and size together make the pattern, which is 03 00 02 00 00 00 for the code page. The first
  // match counts.
  Bytes header;
  append_le(header, std::to_underlying(id));
  append_le(header, std::uint32_t{word_size});
  const std::size_t offset = dir.bytes.find(header);
  if (offset == ByteView::npos) return dir.malformed(fmt::format("missing {} record", name));
  return offset + record_header_size;
}

std::optional<ByteView> record_data(ByteView bytes, std::size_t offset, Record id) {
  // A read past the end yields nothing, which also differs from the id, so a short buffer and a
  // foreign record give the same empty answer.
  if (read_le<std::uint16_t>(bytes, offset) != id) return std::nullopt;
  return slice(bytes, offset + record_header_size, TRY_OPTIONAL(read_le<std::uint32_t>(bytes, offset + id_size)));
}

// A name is told from chance bytes by the Unicode form that follows it.
std::optional<ByteView> reference_name_at(ByteView bytes, std::size_t offset) {
  constexpr std::size_t longest_name = 256;
  const ByteView name = TRY_OPTIONAL(record_data(bytes, offset, reference_name));
  const ByteView unicode =
      TRY_OPTIONAL(record_data(bytes, offset + record_header_size + name.size(), reference_name_unicode));
  return !name.empty() && name.size() <= longest_name && unicode.size() % 2 == 0 ? std::optional(name) : std::nullopt;
}

std::vector<std::string> scan_references(ByteView bytes, std::uint16_t code_page) {
  std::vector<std::string> names;
  StringSet seen;
  for (std::size_t offset = 0; offset < bytes.size();) {
    const auto encoded = reference_name_at(bytes, offset);
    // A hit jumps over the name record and the id of its Unicode form, and the search goes on from
    // there: after a 6-byte name found at 100 it resumes at 100 + 6 + 6 + 2 = 114.
    offset += encoded ? record_header_size + encoded->size() + id_size : 1;
    if (!encoded) continue;
    const auto name = decode_mbcs({*encoded, {}}, code_page);
    // Lower case serves only to compare; the first spelling is the one kept. A name that cannot be
    // decoded is passed over.
    if (name && seen.insert(ascii_lowercase(*name)).second) names.push_back(*name);
  }
  return names;
}

// Starts at the value of the module count and moves offset_ past each field it takes. The cursor
// has 64 bits, so a huge 32-bit size from the stream leads beyond the end, where the next read
// fails, and not around to the front.
class ModuleListReader {
 public:
  ModuleListReader(NamedBytes dir, std::size_t offset, std::uint16_t code_page)
      : dir_(dir), offset_(offset), code_page_(code_page) {}

  ProjectResult<std::vector<ModuleEntry>> read() {
    const auto count = TRY(take<std::uint16_t>());
    const auto id = TRY(take<std::uint16_t>());
    if (id != project_cookie) {
      return dir_.malformed(fmt::format("expected PROJECTCOOKIE record after PROJECTMODULES, found 0x{:04X}", id));
    }
    const auto size = TRY(take<std::uint32_t>());
    if (size != word_size) return dir_.malformed(fmt::format("unexpected PROJECTCOOKIE size {}", size));
    offset_ += size;
    // Nothing is reserved by the declared count, so a count larger than the stream bears out fails
    // at the first absent module.
    std::vector<ModuleEntry> modules;
    while (modules.size() < count) modules.push_back(TRY(read_module()));
    return modules;
  }

 private:
  template <class T>
  ProjectResult<T> take() {
    return dir_.read_at<T>(std::exchange(offset_, offset_ + sizeof(T)));
  }

  ProjectResult<NamedBytes> take_sized() {
    const auto size = TRY(take<std::uint32_t>());
    return NamedBytes{TRY(dir_.read_bytes_at(std::exchange(offset_, offset_ + size), size)), dir_.context};
  }

  ProjectResult<void> expect(std::uint16_t id) {
    const auto found = TRY(take<std::uint16_t>());
    if (found != id) return dir_.malformed(fmt::format("expected record 0x{:04X}, found 0x{:04X}", id, found));
    return {};
  }

  template <class T>
  ProjectResult<T> read_number_record(std::uint16_t id) {
    TRY(expect(id));
    const auto size = TRY(take<std::uint32_t>());
    if (size != sizeof(T)) return dir_.malformed(fmt::format("unexpected record size {} for 0x{:04X}", size, id));
    return take<T>();
  }

  // Of a record without data, whose size is not read.
  ProjectResult<std::uint16_t> take_marker() {
    return dir_.read_at<std::uint16_t>(std::exchange(offset_, offset_ + record_header_size));
  }

  ProjectResult<std::string> read_name() {
    TRY(expect(module_name));
    const std::string name = TRY(decode_mbcs(TRY(take_sized()), code_page_));
    // Only a look ahead: the cursor moves once the optional Unicode record is known to be there.
    if (read_le<std::uint16_t>(dir_.bytes, offset_) != module_name_unicode) return name;
    offset_ += id_size;
    const std::string unicode = TRY(decode_utf16le(TRY(take_sized())));
    return unicode.empty() ? name : unicode;
  }

  ProjectResult<std::string> read_stream_name() {
    TRY(expect(module_stream_name));
    const NamedBytes encoded = TRY(take_sized());
    // The id between the two forms is stepped over unchecked. Both forms are taken to keep the
    // cursor right, but the Unicode one is used only when the other is empty, the reverse of
    // read_name.
    TRY(take<std::uint16_t>());
    const NamedBytes unicode = TRY(take_sized());
    return encoded.bytes.empty() ? decode_utf16le(unicode) : decode_mbcs(encoded, code_page_);
  }

  ProjectResult<void> skip_doc_string() {
    TRY(expect(module_doc_string));
    const auto encoded_size = TRY(take<std::uint32_t>());
    offset_ += encoded_size;
    TRY(take<std::uint16_t>());
    const auto unicode_size = TRY(take<std::uint32_t>());
    offset_ += unicode_size;
    // No read follows the second skip, so this comparison is what catches a size that leads past
    // the end.
    if (offset_ <= dir_.bytes.size()) return {};
    return dir_.malformed(fmt::format("offset {} is beyond decompressed stream length {}", offset_, dir_.bytes.size()));
  }

  ProjectResult<void> skip_type_and_trailer() {
    std::uint16_t id = TRY(take_marker());
    if (id != procedural_module && id != object_module)
      return dir_.malformed(fmt::format("unexpected record 0x{:04X}", id));
    // Read-only and private markers may come in any number and order before the terminator:
    // 0x0022, 0x0028, 0x002B is accepted.
    do {
      id = TRY(take_marker());
    } while (id == module_read_only || id == module_private);
    if (id != module_terminator) return dir_.malformed(fmt::format("unexpected module trailer record 0x{:04X}", id));
    return {};
  }

  ProjectResult<ModuleEntry> read_module() {
    ModuleEntry entry;
    entry.name = TRY(read_name());
    entry.stream_name = TRY(read_stream_name());
    TRY(skip_doc_string());
    entry.source_offset = TRY(read_number_record<std::uint32_t>(module_offset));
    // Help context and cookie are checked for id and size and then dropped.
    TRY(read_number_record<std::uint32_t>(module_help_context));
    TRY(read_number_record<std::uint16_t>(module_cookie));
    TRY(skip_type_and_trailer());
    return entry;
  }

  NamedBytes dir_;
  std::uint64_t offset_;
  std::uint16_t code_page_;
};

}  // namespace

ProjectResult<std::uint16_t> find_code_page(NamedBytes dir) {
  return dir.read_at<std::uint16_t>(TRY(find_word_record(dir, project_code_page, "PROJECTCODEPAGE")));
}

// The project's name follows its code page. A project without a readable one goes without a name.
std::string project_name_after(ByteView bytes, std::size_t offset, std::uint16_t code_page) {
  constexpr std::size_t longest_name = 128;
  // Looked for only right behind the code page value; any other record there means no name.
  const auto encoded = record_data(bytes, offset, project_name);
  if (!encoded || encoded->empty() || encoded->size() > longest_name) return "";
  const auto name = decode_mbcs({*encoded, {}}, code_page);
  return name ? *name : "";
}

ProjectResult<ProjectDirectory> parse_dir_stream(NamedBytes dir) {
  ProjectDirectory directory;
  const std::size_t code_page_offset = TRY(find_word_record(dir, project_code_page, "PROJECTCODEPAGE"));
  directory.code_page = TRY(dir.read_at<std::uint16_t>(code_page_offset));
  directory.name = project_name_after(dir.bytes, code_page_offset + word_size, directory.code_page);
  const std::size_t module_count_offset = TRY(find_word_record(dir, project_modules, "PROJECTMODULES"));
  // The scan ends with the module count, so that bytes of the module list cannot pass for
  // reference names.
  directory.references = scan_references(dir.bytes.substr(0, module_count_offset + word_size), directory.code_page);
  directory.modules = TRY(ModuleListReader(dir, module_count_offset, directory.code_page).read());
  return directory;
}

}  // namespace korvelin::vba
