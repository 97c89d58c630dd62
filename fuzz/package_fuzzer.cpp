// Opens the input as a presentation, edits it at random and saves it. Mutations go to one part at a time.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/harness/checked_session.h"
#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/memo.h"
#include "fuzz/harness/random_requests.h"
#include "fuzz/harness/xml_mutator.h"
#include "opc/encoding.h"
#include "opc/package.h"
#include "opc/strict.h"

namespace korvelin::fuzz {
namespace {

// Enough for the save to patch what was read. Each edit costs a snapshot of the deck as well; the request fuzzer tries
// sequences of edits far more cheaply.
constexpr std::size_t edits_per_run = 4;

// The packages that the mutator opened or made lately, by their archives. A mutation that finds nothing new is
// mutated again at once, and one that does joins the corpus and is soon chosen again, so most archives that the mutator
// is given are its own, which it need not inflate again.
class RecentPackages {
 public:
  // None when the archive does not open.
  opc::Package* open(ByteView archive) {
    const Digest digest(archive);
    for (Entry& entry : entries_) {
      if (entry.digest == digest) return &entry.package;
    }
    auto package = opc::Package::open(Bytes(archive));
    if (!package) return nullptr;
    return &keep(digest, std::move(*package));
  }

  // A package that the mutator put parts in stands for its archive only if opening that would read those parts as
  // they were put: not as UTF-16, and not rewritten from Strict.
  void keep_made(ByteView archive, opc::Package made, const opc::PartNames& changed) {
    for (const std::string& name : changed) {
      const auto bytes = made.get(name);
      if (bytes && (opc::decode_utf16_xml(bytes->view()) || opc::rewrite_strict(bytes->view()))) return;
    }
    keep(Digest(archive), std::move(made));
  }

 private:
  struct Entry {
    Digest digest;
    opc::Package package;
  };

  opc::Package& keep(const Digest& digest, opc::Package package) {
    constexpr std::size_t most_entries = 512;
    if (entries_.size() == most_entries) entries_.pop_front();
    return entries_.emplace_back(Entry{digest, std::move(package)}).package;
  }

  std::deque<Entry> entries_;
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
  const std::string name = any_part(package, dice);
  const auto document = package.parse(name);
  if (dice.one_in(40)) {
    package.remove(name);
  } else if (dice.one_in(40)) {
    package.put(name, donor.get(any_part(donor, dice)).value_or(""));
  } else if (!document || dice.one_in(40)) {
    package.put(name, mutate_bytes(package.get(name).value_or("").view()));
  } else {
    const auto donated = donor.parse(donor.contains(name) && dice.flip() ? name : any_part(donor, dice));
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
  static_cast<void>(session.save());
  return 0;
}

}  // namespace korvelin::fuzz
