// Sends each line of the input as a request to a small deck, on a session of its own for each input, then saves the
// deck.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/harness/checked_session.h"
#include "fuzz/harness/json_mutator.h"
#include "fuzz/harness/libfuzzer.h"
#include "fuzz/harness/memo.h"
#include "fuzz/harness/random_requests.h"
#include "fuzz/harness/starting_deck.h"
#include "json/writer.h"
#include "operations/table.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin::fuzz {
namespace {

constexpr std::size_t most_requests = 24;

using Lines = std::vector<std::string>;

// An input as text, which is the input itself unless it had to be made UTF-8. Nearly every input is UTF-8 already, and
// checking that in vectors costs a fraction of decoding it character by character, with a comparison traced at each.
class InputText {
 public:
  explicit InputText(ByteView input) : text_(input) {
    if (!is_valid_utf8(input)) text_ = repaired_ = utf8_lossy(input);
  }
  InputText(const InputText&) = delete;
  InputText& operator=(const InputText&) = delete;

  std::string_view view() const { return text_; }

 private:
  std::string repaired_;
  std::string_view text_;
};

Lines lines_of(ByteView input) {
  const InputText text(input);
  const auto lines = split(text.view(), '\n');
  return {lines.begin(), lines.end()};
}

// The snapshots of the decks that the latest inputs built, by their lines, for the mutator, which takes inputs that
// have run already. Building a deck again cost the mutator as much as the run itself.
TextMemo& built_decks() {
  constexpr std::size_t most_bytes = std::size_t{128} << 20;
  constexpr std::size_t most_decks = 1 << 14;
  static TextMemo decks(most_bytes, most_decks);
  return decks;
}

// Inputs that did not run, such as the ones cut short, are played again without checks.
json::Value deck_after(const Lines& lines) {
  if (const auto snapshot = built_decks().find(Digest(join(lines, "\n")))) return CheckedSession::deck_in(*snapshot);
  CheckedSession session = on_starting_deck();
  for (const std::string& line : lines) session.replay(line);
  return session.deck();
}

void mutate_request(json::Object& request, test::Dice& dice) {
  const auto operations = operation_table();
  if (dice.one_in(20)) request["op"] = operations[dice.below(operations.size())].name;
  const std::string op(request["op"].as_string().value_or(""));
  do mutate_json(request["params"], op, dice);
  while (dice.one_in(3));
}

void mutate_line(std::string& line, test::Dice& dice) {
  auto request = read_json(line);
  if (!request || !request->is_object() || dice.one_in(30)) {
    line = mutate_bytes(line);
  } else {
    mutate_request(*request->as_object(), dice);
    line = json::to_text(*request);
  }
}

// The lines are played first, so that the new requests name what is in the deck by then.
void add_requests(Lines& lines, test::Dice& dice) {
  dice.deck = deck_after(lines);
  for (std::size_t left = 1 + dice.below(most_requests / 2); left > 0 && lines.size() < most_requests; --left) {
    lines.push_back(json::to_text(random_request(dice)));
    if (!dice.one_in(3)) mutate_line(lines.back(), dice);
  }
}

void mutate_lines(Lines& lines, test::Dice& dice) {
  const auto any_line = [&] { return lines.begin() + static_cast<std::ptrdiff_t>(dice.below(lines.size())); };
  if (lines.size() >= most_requests) lines.resize(1 + dice.below(most_requests - 1));
  if (dice.one_in(3)) return add_requests(lines, dice);
  if (dice.one_in(8)) lines.insert(any_line(), std::string(*any_line()));
  if (dice.one_in(8) && lines.size() > 1) lines.erase(any_line());
  do mutate_line(*any_line(), dice);
  while (!dice.one_in(3));
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  test::Dice dice(seed);
  Lines lines = lines_of(view_of(data, size));
  mutate_lines(lines, dice);
  return hand_back(join(lines, "\n"), data, max_size);
}

// The lines stay in the text, which is also what the lines join to, for the mutator's memo.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const InputText text(view_of(data, size));
  const auto lines = split(text.view(), '\n');
  if (lines.size() > most_requests) return rejected;
  CheckedSession session = on_starting_deck();
  for (const std::string_view line : lines) session.request_text(line);
  // The save takes this snapshot in any case, to compare with after a refusal.
  built_decks().keep(Digest(text.view()), session.snapshot());
  const auto saved = session.save_unread();
  require(saved.has_value(), "a deck built from accepted requests can be saved", saved ? "" : saved.error());
  return 0;
}

}  // namespace korvelin::fuzz
