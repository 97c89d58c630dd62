// Opens the input as a presentation, edits it at random and saves it. Mutations go to one part at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/harness/checked_session.h"
#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/random_requests.h"
#include "fuzz/harness/xml_mutator.h"
#include "opc/package.h"

namespace korvelin::fuzz {
namespace {

// Enough for the save to patch what was read. Each edit costs a snapshot of the deck as well; the request fuzzer tries
// sequences of edits far more cheaply.
constexpr std::size_t edits_per_run = 4;

// Slides hold most of what can go wrong, and are offered that much more often than other parts.
std::string any_part(const opc::Package& package, test::Dice& dice) {
  constexpr std::size_t slide_weight = 8;
  std::vector<std::string_view> names;
  for (const std::string_view name : package.part_names()) {
    names.insert(names.end(), name.starts_with("/ppt/slides/slide") ? slide_weight : 1, name);
  }
  return std::string(names.empty() ? "/part" : names[dice.below(names.size())]);
}

void mutate_part(opc::Package& package, const opc::Package& donor, test::Dice& dice) {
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
}

Bytes mutate_package(ByteView archive, ByteView donor_archive, unsigned seed) {
  test::Dice dice(seed);
  auto package = opc::Package::open(Bytes(archive));
  if (!package) return {};
  const opc::Package donor = opc::Package::open(Bytes(donor_archive)).value_or(*package);
  do mutate_part(*package, donor, dice);
  while (dice.flip());
  return package->save().value_or("");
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
