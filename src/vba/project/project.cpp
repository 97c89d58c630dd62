/*
 * Turns a compound file into a VBA project with its references and the name, kind and source of
 * each module. ProjectReader first takes the kinds from the PROJECT stream and checks that the
 * form streams can be read, then parses /VBA/dir, and last finds, decompresses and decodes the
 * source of each module listed there. Storage failures become project errors in reported_at. The
 * dir stream and the sources draw on one allowance_, so what is read earlier leaves less for the
 * rest.
 */
#include "vba/project/project.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "support/ascii.h"
#include "support/names.h"
#include "support/text.h"
#include "support/utf.h"
#include "vba/project/code_pages.h"
#include "vba/project/compound_file.h"
#include "vba/project/compression.h"
#include "vba/project/dir_stream.h"
#include "vba/project/project_stream.h"

namespace korvelin::vba {
namespace {

constexpr std::string_view dir_path = "/VBA/dir";
constexpr std::string_view project_path = "/PROJECT";

constexpr auto system_streams =
    name_table("DIR", "PROJECT", "PROJECTWM", "_VBA_PROJECT", "__SRP_0", "__SRP_1", "__SRP_2", "__SRP_3");

template <class T>
ProjectResult<T> reported_at(std::string_view path, StorageResult<T> result) {
  if (result) return std::move(*result);
  return fail(VbaProjectError{VbaProjectError::Kind::io_failure, std::string(path), std::move(result.error())});
}

// The paths of the streams that may hold a module, by upper-case name. Of two with one name the later wins.
StringMap<std::string> find_module_streams(std::span<const std::string> paths) {
  StringMap<std::string> streams;
  for (const std::string& path : paths) {
    const std::string upper = ascii_uppercase(path);
    const std::string name = upper.substr(upper.rfind('/') + 1);
    // Any path with a VBA storage in it counts, not just one at the root.
    if (upper.contains("/VBA/") && !contains(system_streams, name)) streams[name] = path;
  }
  return streams;
}

// The storage of a control that holds other controls: "i" and its number.
bool is_control_storage(std::string_view name) {
  return name.starts_with('i') && std::ranges::all_of(name.substr(1), is_ascii_digit<char>);
}

class ProjectReader {
 public:
  // Members are initialised in the order of their declarations: paths_ is filled from file_ and
  // module_streams_ from paths_, so the declarations must keep that order.
  ProjectReader(CompoundFile file, std::string_view source_name)
      : file_(std::move(file)),
        source_name_(source_name),
        paths_(file_.stream_paths()),
        module_streams_(find_module_streams(paths_)) {}

  ProjectResult<VbaProject> read() {
    const StringMap<ModuleKind> kinds = read_module_kinds(without_byte_order_marks(TRY(project_text())));
    for (const std::string& path : paths_) {
      // A form's design is not used, but a project in which it is damaged is not run.
      if (is_designer_stream(path)) TRY(reported_at(path, file_.read_stream(path)));
    }
    const Bytes dir = TRY(read_dir(dir_path, allowance_));
    ProjectDirectory directory = TRY(parse_dir_stream({dir, context_of(dir_path)}));
    std::ranges::stable_sort(directory.modules, {}, &ModuleEntry::name);

    VbaProject project{.name = std::move(directory.name), .references = std::move(directory.references)};
    for (const ModuleEntry& entry : directory.modules) {
      std::string source = TRY(read_source(entry, directory.code_page));
      const ModuleKind* kind = find_value(kinds, ascii_uppercase(entry.name));
      project.modules.push_back({entry.name, std::move(source), kind ? *kind : ModuleKind::standard});
    }
    return project;
  }

 private:
  std::string context_of(std::string_view path) const { return concat({source_name_, "#", path}); }

  ProjectResult<Bytes> read_stream(std::string_view path) { return reported_at(source_name_, file_.read_stream(path)); }

  ProjectResult<Bytes> read_dir(std::string_view path, std::size_t& allowance) {
    const Bytes container = TRY(read_stream(path));
    return decompress_container({container, context_of(path)}, allowance);
  }

  // By the code page of the last dir stream in the file, which need not be the project's own.
  std::optional<std::string> decode_project_text(ByteView bytes) {
    const auto path = std::find_if(paths_.rbegin(), paths_.rend(), [](const std::string& candidate) {
      return ascii_uppercase(candidate).ends_with("/VBA/DIR");
    });
    if (path == paths_.rend()) return std::nullopt;
    // A budget of its own, so that looking up the code page takes nothing from what the modules
    // may use.
    std::size_t allowance = max_decompressed_project_bytes;
    const Bytes dir = TRY_OPTIONAL(read_dir(*path, allowance));
    return TRY_OPTIONAL(decode_mbcs({bytes, {}}, TRY_OPTIONAL(find_code_page({dir, {}}))));
  }

  ProjectResult<std::string> project_text() {
    // Without this stream no kinds are known, and each module counts as standard.
    if (!file_.has_stream(project_path)) return "";
    const Bytes bytes = TRY(read_stream(project_path));
    auto text = decode_project_text(bytes);
    // A failure on the way to a code page, or in decoding by it, falls back to UTF-8 and does not
    // fail the project here.
    return text ? std::move(*text) : utf8_lossy(bytes);
  }

  bool has_form_data(std::string_view storage) const {
    return file_.has_stream(concat({storage, "/f"})) && file_.has_stream(concat({storage, "/o"}));
  }

  bool is_designer_stream(std::string_view path) const {
    const auto names = split(path.substr(1), '/');
    if (names.size() < 2 || equal_ignoring_ascii_case(names[0], "VBA") || !has_form_data(concat({"/", names[0]}))) {
      return false;
    }
    const std::string name = ascii_lowercase(names.back());
    if (name != "f" && name != "o") {
      // Leading \3 characters are dropped, as in "\3VBFrame". For a name made of nothing else the
      // search gives npos, which min turns into the length, since substr throws beyond that.
      return names.size() == 2 && name.substr(std::min(name.find_first_not_of('\3'), name.size())) == "vbframe";
    }
    // In /UserForm1/i02/o the storage i02 must be a control's and hold both f and o itself. In
    // /UserForm1/f nothing stands between, and only the form is asked.
    return std::all_of(names.begin() + 1, names.end() - 1, is_control_storage) &&
           has_form_data(path.substr(0, path.rfind('/')));
  }

  // The stream name is tried before the module name. When neither is known, a path is put together
  // from the stream name, and the read settles whether it exists.
  std::string stream_path_of(const ModuleEntry& entry) const {
    const std::string* path = find_value(module_streams_, ascii_uppercase(entry.stream_name));
    if (!path) path = find_value(module_streams_, ascii_uppercase(entry.name));
    return path ? *path : "/VBA/" + entry.stream_name;
  }

  ProjectResult<std::string> read_source(const ModuleEntry& entry, std::uint16_t code_page) {
    const std::string path = stream_path_of(entry);
    const Bytes stream = TRY(read_stream(path));
    // substr would throw past the end. An offset equal to the length passes and leaves an empty
    // container, which then fails for want of its signature byte.
    if (entry.source_offset > stream.size()) {
      return NamedBytes{stream, context_of(path)}.malformed(
          fmt::format("module source offset {} exceeds stream length {}", entry.source_offset, stream.size()));
    }
    const std::string context = fmt::format("{}@{}", context_of(path), entry.source_offset);
    const Bytes bytes = TRY(decompress_container({ByteView(stream).substr(entry.source_offset), context}, allowance_));
    // Text that does not decode leaves the source empty, whereas a failed read or decompression
    // above fails the project.
    return without_byte_order_marks(decode_mbcs({bytes, context}, code_page).value_or(""));
  }

  CompoundFile file_;
  std::string_view source_name_;
  std::vector<std::string> paths_;
  StringMap<std::string> module_streams_;
  std::size_t allowance_ = max_decompressed_project_bytes;
};

}  // namespace

ProjectResult<VbaProject> read_vba_project(ByteView bytes, std::string_view source_name) {
  return ProjectReader(TRY(reported_at(source_name, CompoundFile::open(bytes))), source_name).read();
}

}  // namespace korvelin::vba
