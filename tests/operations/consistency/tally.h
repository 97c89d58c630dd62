// The figures of a run, by folder of decks: which decks pass after each step, how many differences each step shows,
// and the commonest kinds of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "operations/consistency/ledger.h"

namespace korvelin::test {

// A difference that the save did not report, in the words of the ledger.
struct Found {
  std::string op;  // The request, or "first then later" for a difference of the later step.
  std::string where;
  std::string line;
  const KnownDifference* known;
};

// The first step compares the session after a request with its saved file; the later step compares both after one more
// request.
enum class Step : std::uint8_t { first, later };

class Tally {
 public:
  void play(const std::string& deck) { decks_[deck]; }
  // A request that failed or showed a difference on the deck; `looks` for one of the edits of whole looks.
  void fail(const std::string& deck, Step step, bool looks);
  void count(const std::string& deck, Step step, const Found& found);

  bool matched(const KnownDifference& entry) const { return matched_.contains(&entry); }
  void print(std::size_t requests, std::size_t later) const;

 private:
  struct Passes {
    bool looks = true, first = true, later = true;
  };
  struct Kind {
    std::set<std::string> decks, ops;
  };

  void print_kinds(Step step, const std::string& folder, std::size_t listed) const;

  std::map<std::string, Passes> decks_;
  std::set<const KnownDifference*> matched_;
  std::map<std::string, std::set<std::string>> decks_by_fault_;       // "?" for the differences that no entry names.
  std::map<std::pair<std::string, Step>, std::size_t> differences_;   // By folder.
  std::map<std::tuple<std::string, Step, std::string>, Kind> kinds_;  // By folder, step and fault with place.
};

}  // namespace korvelin::test
