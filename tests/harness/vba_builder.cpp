/*
 * Turns VBA source text into a deck that carries it, in steps that feed one another.
 * project_streams compresses the output of dir_stream and the source of the modules, compound_file
 * lays the streams out in sectors, and with_vba_project puts such bytes into a package.
 * compound_file works with two Allocators, one for 512-byte sectors and one for 64-byte mini
 * sectors, and a flat list of Entry whose links are indexes into that list. The order of its store
 * calls matters: the mini stream, its table and the directory are stored once their contents are
 * final, and the allocation table after them.
 */
#include "harness/vba_builder.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "opc/package.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin::test {
namespace {

constexpr ByteView compiled_code = "p-code";  // precedes the source in a module's stream
constexpr std::size_t sector_size = 512;
constexpr std::uint32_t end_of_chain = 0xFFFF'FFFE;
constexpr std::uint32_t none = 0xFFFF'FFFF;

template <class T>
Bytes le(std::integral auto value) {
  Bytes bytes;
  append_le(bytes, static_cast<T>(value));
  return bytes;
}

Bytes u16(std::integral auto value) { return le<std::uint16_t>(value); }
Bytes u32(std::integral auto value) { return le<std::uint32_t>(value); }

Bytes wide(std::string_view text) {
  Bytes bytes;
  for (const char16_t unit : to_utf16(text)) bytes += u16(unit);
  return bytes;
}

Bytes record(int id, ByteView data = {}) { return u16(id) + u32(data.size()).append(data); }

Bytes compress_chunk(ByteView chunk) {
  Bytes out;
  std::size_t flags_at = 0;
  for (std::size_t at = 0, token = 0; at < chunk.size(); ++token) {
    if (token % 8 == 0) {
      flags_at = out.size();
      out += '\0';
    }
    // The 16 bits of a copy token are split by position: the offset gets as many bits as at - 1
    // needs, but at least 4, and the length gets the rest. At 16 the split is 4 and 12, at 17 it
    // is 5 and 11.
    const int length_bits = 16 - std::max(4, static_cast<int>(std::bit_width(at == 0 ? 0 : at - 1)));
    // The length is stored less 3, so 12 bits reach 4095 + 3 = 4098 bytes, which is 2^12 + 2.
    const ByteView ahead = chunk.substr(at, (std::size_t{1} << length_bits) + 2);
    // Searching back from at - 1 finds the nearest repeat, and the match may run on past at: in
    // "aaaa" the token at 1 has source 0 and length 3. With fewer than 3 bytes ahead the byte goes
    // out as a literal.
    const std::size_t source = at == 0 || ahead.size() < 3 ? ByteView::npos : chunk.rfind(ahead.substr(0, 3), at - 1);
    if (source == ByteView::npos) {
      out += chunk[at++];
      continue;
    }
    const auto length =
        static_cast<std::size_t>(std::ranges::mismatch(ahead, chunk.substr(source)).in1 - ahead.begin());
    out[flags_at] = static_cast<char>(out[flags_at] | 1 << token % 8);
    // Offset and length are stored less their smallest values, 1 and 3. At 10, a repeat from 5
    // that is 4 bytes long gives 4 << 12 | 1 = 0x4001.
    out += u16((at - source - 1) << length_bits | (length - 3));
    at += length;
  }
  // The low 12 bits hold the size less 1, without this header: 3600 literals and their 450 flag
  // bytes make 4050, stored as 0xFD1.
  return u16(0xB000 | (out.size() - 1)) + out;
}

// Sectors of one size with their allocation table.
struct Allocator {
  std::size_t size;
  Bytes data{};
  Bytes table{};

  // Appends the bytes as consecutive sectors, chains them in the table and returns the first
  // index. 1000 bytes in an empty 512-byte allocator add the links 1 and end_of_chain and return
  // 0. Empty input takes no sector and returns end_of_chain.
  std::uint32_t store(ByteView bytes) {
    const std::size_t first = data.size() / size;
    const std::size_t count = (bytes.size() + size - 1) / size;
    for (std::size_t i = 1; i <= count; ++i) table += i == count ? u32(end_of_chain) : u32(first + i);
    data.append(bytes).resize((first + count) * size, '\xFF');
    return count == 0 ? end_of_chain : static_cast<std::uint32_t>(first);
  }
};

struct Entry {
  std::string name;
  char type;
  std::uint32_t right = none;
  std::uint32_t child = none;
  std::uint32_t start = end_of_chain;
  std::size_t size = 0;

  // Makes exactly 128 bytes. The length counts the two-byte terminator and is taken before the
  // name is padded to 64 bytes, so a name may have at most 31 UTF-16 units.
  Bytes bytes() const {
    Bytes out = wide(name);
    const std::size_t length = out.size() + 2;
    out.resize(64);
    return out + u16(length) + type + '\1' + u32(none) + u32(right) + u32(child) + Bytes(36, '\0') + u32(start) +
           le<std::uint64_t>(size);
  }
};

std::uint32_t child_named(std::vector<Entry>& entries, std::uint32_t parent, std::string_view name) {
  for (std::uint32_t i = entries[parent].child; i != none; i = entries[i].right) {
    if (entries[i].name == name) return i;
  }
  const auto index = static_cast<std::uint32_t>(entries.size());
  // The new entry goes to the front of the list: exchange makes it the parent's child and hands
  // over the former child as its right sibling. It starts as a storage, type 1; compound_file
  // makes the last name of a path a stream.
  entries.push_back({std::string(name), 1, std::exchange(entries[parent].child, index)});
  return index;
}

}  // namespace

Bytes compress_container(ByteView bytes) {
  // Short enough for a chunk of nothing but literals to fit its size field.
  constexpr std::size_t chunk_size = 3600;
  Bytes container = "\x01";
  for (std::size_t at = 0; at < bytes.size(); at += chunk_size)
    container += compress_chunk(bytes.substr(at, chunk_size));
  return container;
}

Bytes dir_stream(const ProjectText& project) {
  Bytes dir = record(0x01, u32(1)) + record(0x03, u16(project.code_page)) + record(0x04, "VBAProject");
  for (const std::string& name : project.references) dir += record(0x16, name) + record(0x3E, wide(name));
  dir += record(0x0F, u16(project.modules.size())) + record(0x13, u16(0xFFFF));
  for (const ModuleText& module : project.modules) {
    // Record 0x31 tells where the compressed source starts in the module's stream, so it must
    // match what project_streams puts in front. These records are the same whatever declared_as
    // says; only the PROJECT line tells the kinds apart.
    dir += record(0x19, module.name) + record(0x47, wide(module.name)) + record(0x1A, module.name) +
           record(0x32, wide(module.name)) + record(0x1C) + record(0x48) + record(0x31, u32(compiled_code.size())) +
           record(0x1E, u32(0)) + record(0x2C, u16(0xFFFF)) + record(0x21) + record(0x28) + record(0x2B);
  }
  return dir + record(0x10);
}

Streams project_streams(const ProjectText& project) {
  Streams streams{{"VBA/dir", compress_container(dir_stream(project))}};
  for (const auto& [name, source, key] : project.modules) {
    streams["PROJECT"] += concat({key, "=", name, "\r\n"});
    streams["VBA/" + name] = concat({compiled_code, compress_container(source)});
  }
  return streams;
}

Bytes compound_file(const Streams& streams) {
  constexpr std::size_t mini_cutoff = 4096;
  Allocator sectors{sector_size};
  Allocator mini{64};
  std::vector<Entry> entries = {{"Root Entry", 5}};
  for (const auto& [path, bytes] : streams) {
    std::uint32_t index = 0;
    for (const std::string_view name : split(path, '/')) index = child_named(entries, index, name);
    entries[index].type = 2;
    entries[index].start = (bytes.size() < mini_cutoff ? mini : sectors).store(bytes);
    entries[index].size = bytes.size();
  }
  // The root entry owns the mini stream, which is kept in ordinary sectors.
  entries[0].start = sectors.store(mini.data);
  entries[0].size = mini.data.size();
  const std::uint32_t mini_table = sectors.store(mini.table);
  Bytes directory;
  for (const Entry& entry : entries) directory += entry.bytes();
  const std::uint32_t first_directory = sectors.store(directory);
  const std::size_t table_sectors = (sectors.table.size() + sector_size - 1) / sector_size;
  // The copy is needed because store appends to sectors.table before it reads its argument.
  const std::uint32_t first_table = sectors.store(Bytes(sectors.table));

  // The header lists 109 sectors of the table; one more list, in a sector of its own, is enough for any test.
  constexpr std::size_t listed_in_header = 109;
  Bytes list;
  for (std::size_t i = 0; i < table_sectors; ++i) list += u32(first_table + i);
  // Padding to at least 109 entries leaves the rest empty for a small file, so store returns
  // end_of_chain and the header counts no further list.
  list.resize(std::max(table_sectors, listed_in_header) * 4, '\xFF');
  const std::uint32_t further_list = sectors.store(list.substr(listed_in_header * 4));

  // The header fills 512 bytes, so sector 0 starts right behind it. The 9 and 6 are the sector
  // sizes as powers of two, 512 and 64.
  const Bytes header = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + Bytes(16, '\0') + u16(0x3E) + u16(3) + u16(0xFFFE) +
                       u16(9) + u16(6) + Bytes(10, '\0') + u32(table_sectors) + u32(first_directory) + u32(0) +
                       u32(mini_cutoff) + u32(mini_table) + u32((mini.table.size() + sector_size - 1) / sector_size) +
                       u32(further_list) + u32(further_list == end_of_chain ? 0 : 1) +
                       list.substr(0, listed_in_header * 4);
  return header + sectors.data;
}

Bytes with_vba_project(ByteView package, Bytes project_part) {
  constexpr std::string_view part = "/ppt/vbaProject.bin";
  auto opened = opc::Package::open(Bytes(package)).value();
  opened.put(part, std::move(project_part));
  opened.set_override(part, "application/vnd.ms-office.vbaProject").value();
  opened.add_relationship("/ppt/presentation.xml", opc::rel_type::vba_project, part).value();
  return opened.save().value();
}

}  // namespace korvelin::test
