// Opens the input as a presentation, edits it at random and saves it. Mutations go to one part at a time.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/harness/checked_session.h"
#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/random_requests.h"
#include "fuzz/harness/xml_mutator.h"
#include "opc/encoding.h"
#include "opc/package.h"
#include "opc/strict.h"
#include "xml/document.h"

namespace korvelin::fuzz {
namespace {

// Enough for the save to patch what was read. Each edit costs a snapshot of the deck as well; the request fuzzer tries
// sequences of edits far more cheaply.
constexpr std::size_t edits_per_run = 4;

// Tells archives apart by their CRC, size and hash, which are read a word or more at a time.
struct ArchiveKey {
  explicit ArchiveKey(ByteView archive)
      : fingerprint(opc::fingerprint_of(archive)), hash(std::hash<std::string_view>{}(archive)) {}
  bool operator==(const ArchiveKey&) const = default;

  opc::Fingerprint fingerprint;
  std::size_t hash;
};

// The packages that the mutator opened or made lately, by their archives. A mutation that finds nothing new is
// mutated again at once, and one that does joins the corpus and is soon chosen again, so most archives that the mutator
// is given are its own, which it need not inflate again.
class RecentPackages {
 public:
  // None when the archive does not open.
  opc::Package* open(ByteView archive) {
    const ArchiveKey key(archive);
    for (Entry& entry : entries_) {
      if (entry.key == key) return &entry.package;
    }
    auto package = opc::Package::open(Bytes(archive));
    if (!package) return nullptr;
    return &keep(key, std::move(*package));
  }

  // A package that the mutator put parts in stands for its archive only if opening that would read those parts as
  // they were put: not as UTF-16, and not rewritten from Strict.
  void keep_made(ByteView archive, opc::Package made, const opc::PartNames& changed) {
    for (const std::string& name : changed) {
      const auto bytes = made.get(name);
      if (bytes && (opc::decode_utf16_xml(bytes->view()) || opc::rewrite_strict(bytes->view()))) return;
    }
    keep(ArchiveKey(archive), std::move(made));
  }

 private:
  struct Entry {
    ArchiveKey key;
    opc::Package package;
  };

  opc::Package& keep(const ArchiveKey& key, opc::Package package) {
    constexpr std::size_t most_entries = 512;
    if (entries_.size() == most_entries) entries_.pop_front();
    return entries_.emplace_back(Entry{key, std::move(package)}).package;
  }

  std::deque<Entry> entries_;
};

// The parts that the mutator parsed lately, by their bytes. The part that a mutation changes is mostly one that it
// parsed before, unchanged in the next mutation of the same package or of one made from it.
class RecentDocuments {
 public:
  // None when the part is missing or is not XML.
  std::optional<xml::Document> parse(const opc::Package& package, std::string_view name) {
    const auto bytes = package.get(name);
    if (!bytes) return std::nullopt;
    const std::size_t hash = std::hash<std::string_view>{}(bytes->view());
    for (const Entry& entry : entries_) {
      if (entry.hash == hash && entry.bytes == *bytes) return entry.document;
    }
    auto parsed = xml::Document::parse(bytes->view(), bytes->owner());
    std::optional<xml::Document> document = parsed ? std::optional(std::move(*parsed)) : std::nullopt;
    // The bytes bound the memory, since a small archive may hold a part of many megabytes.
    constexpr std::size_t most_entries = 512;
    constexpr std::size_t most_bytes = std::size_t{32} << 20;
    if (bytes->size() > most_bytes) return document;
    while (!entries_.empty() && (entries_.size() == most_entries || kept_bytes_ + bytes->size() > most_bytes)) {
      kept_bytes_ -= entries_.front().bytes.size();
      entries_.pop_front();
    }
    kept_bytes_ += bytes->size();
    entries_.push_back({hash, *bytes, document});
    return document;
  }

 private:
  struct Entry {
    std::size_t hash;
    opc::Blob bytes;
    std::optional<xml::Document> document;
  };

  std::deque<Entry> entries_;
  std::size_t kept_bytes_ = 0;
};

// Slides hold most of what can go wrong, and are offered that much more often than other parts.
std::string any_part(const opc::Package& package, test::Dice& dice) {
  constexpr std::size_t slide_weight = 8;
  const auto weight = [](std::string_view name) { return name.starts_with("/ppt/slides/slide") ? slide_weight : 1; };
  const std::vector<std::string_view> names = package.part_names();
  std::size_t total = 0;
  for (const std::string_view name : names) total += weight(name);
  if (total == 0) return "/part";
  // The draw falls on a part as it would on a list that held each name as many times as it weighs.
  for (std::size_t draw = dice.below(total); const std::string_view name : names) {
    if (draw < weight(name)) return std::string(name);
    draw -= weight(name);
  }
  return "/part";
}

// Gives the name of the part that it changed.
std::string mutate_part(opc::Package& package, const opc::Package& donor, test::Dice& dice) {
  static RecentDocuments recent;
  const std::string name = any_part(package, dice);
  if (dice.one_in(40)) {
    package.remove(name);
    return name;
  }
  if (dice.one_in(40)) {
    package.put(name, donor.get(any_part(donor, dice)).value_or(""));
    return name;
  }
  // Parsed only for the changes that look at the markup.
  const auto document = recent.parse(package, name);
  if (!document || dice.one_in(40)) {
    package.put(name, mutate_bytes(package.get(name).value_or("").view()));
  } else {
    const auto donated = recent.parse(donor, donor.contains(name) && dice.flip() ? name : any_part(donor, dice));
    package.put(name, mutate_xml(*document, donated.value_or(*document), dice));
  }
  return name;
}

Bytes mutate_package(ByteView archive, ByteView donor_archive, unsigned seed) {
  static RecentPackages recent;
  test::Dice dice(seed);
  const opc::Package* const source = recent.open(archive);
  if (!source) return {};
  // Copied before the donor is opened, which may make room by forgetting the source.
  opc::Package package = *source;
  const opc::Package* const donor = donor_archive.empty() ? nullptr : recent.open(donor_archive);
  // The package as it was given when there is no other.
  const opc::Package& giver = donor ? *donor : *source;
  opc::PartNames changed;
  do changed.insert(mutate_part(package, giver, dice));
  while (dice.flip());
  auto saved = package.save();
  if (!saved) return {};
  recent.keep_made(*saved, std::move(package), changed);
  return std::move(*saved);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  return hand_back(mutate_package(view_of(data, size), "", seed), data, max_size);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* donor,
                                                 std::size_t donor_size, std::uint8_t* out, std::size_t max_size,
                                                 unsigned seed) {
  return hand_back(mutate_package(view_of(data, size), view_of(donor, donor_size), seed), out, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView archive = view_of(data, size);
  CheckedSession session;
  if (!session.open(archive)) return rejected;
  session.send("macro_list");
  test::Dice dice(opc::fingerprint_of(archive).crc);
  edit_at_random(session, dice, edits_per_run);
  // A damaged package may be beyond saving; what is saved has to open.
  static_cast<void>(session.save_unread());
  return 0;
}

}  // namespace korvelin::fuzz
